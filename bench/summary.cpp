/*
 * Reduces timing or memory samples to a median and formats the comparison of two figures against a
 * goal.
 */
#include "summary.h"

#include <algorithm>
#include <cstdio>

namespace bench {

// Takes its own copy to sort. An even count averages the middle pair: {4, 1, 3, 2} gives (2 + 3) /
// 2 = 2.5.
double Median(std::vector<double> values) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string RatioLine(std::string_view what, double klavut, double bare, double goal) {
  const double ratio = klavut / bare;
  char line[160];
  // The explicit length is needed as a string_view may lack a terminating null; text beyond 159
  // characters is cut off.
  std::snprintf(line, sizeof line, "%.*s klavut/bare %.3f   goal <= %.2f   %s", static_cast<int>(what.size()),
                what.data(), ratio, goal, ratio <= goal ? "met" : "MISSED");
  return line;
}

}  // namespace bench
