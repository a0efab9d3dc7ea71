#pragma once

#include <cstdint>
#include <vector>

namespace rt {

// A decoded picture: pixels as 0xAARRGGBB, rows top-down. Alpha is 0 or 255 only:
// 0 marks a pixel that lets the background show through.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

}  // namespace rt
