#pragma once

#include <utility>
#include <vector>

#include "raw_icon.h"

namespace icotest {

using Pixels = std::vector<std::pair<int, int>>;  // (x, y), sorted top to bottom, then left to right

// The opaque pixels of an image in connected groups, largest first. Diagonal neighbours
// connect only when `diagonal` is set.
std::vector<Pixels> OpaqueComponents(const RawImage& image, bool diagonal);

}  // namespace icotest
