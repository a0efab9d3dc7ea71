#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench {

double Median(std::vector<double> values);

// One line comparing klavut against the bare Qt program with its goal, as in
// "start-up time klavut/bare 1.04   goal <= 1.10   met".
std::string RatioLine(std::string_view what, double klavut, double bare, double goal);

}  // namespace bench
