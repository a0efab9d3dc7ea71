#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace e2e {

// One image of a window's _NET_WM_ICON: row by row from the top, each pixel 0xAARRGGBB.
struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
  friend bool operator==(const IconImage&, const IconImage&) = default;
};

// The images of a _NET_WM_ICON list (width, height, then width × height pixels, again for each
// image) in the order stored; nothing when the list does not split into whole, non-empty images.
// Xlib hands 32-bit items over as longs.
std::optional<std::vector<IconImage>> SplitNetWmIcon(std::span<const unsigned long> items);

}  // namespace e2e
