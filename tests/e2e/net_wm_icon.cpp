/*
 * Takes the list apart from the front, moving the span past each header and its pixels until
 * nothing is left; an empty list gives an empty vector, not nullopt.
 */
#include "net_wm_icon.h"

namespace e2e {

std::optional<std::vector<IconImage>> SplitNetWmIcon(std::span<const unsigned long> items) {
  std::vector<IconImage> images;
  while (!items.empty()) {
    if (items.size() < 2)
      return std::nullopt;
    // Only the low 32 bits hold the item; where long has 64, the upper ones are dropped.
    const unsigned long width = items[0] & 0xFFFFFFFF;
    const unsigned long height = items[1] & 0xFFFFFFFF;
    items = items.subspan(2);
    // Divided rather than multiplied, so that a huge width and height cannot overflow.
    if (width == 0 || height == 0 || height > items.size() / width)
      return std::nullopt;
    const std::size_t pixels = width * height;
    IconImage image{static_cast<int>(width), static_cast<int>(height), {}};
    image.argb.reserve(pixels);
    for (const unsigned long pixel : items.first(pixels))
      image.argb.push_back(static_cast<std::uint32_t>(pixel));
    images.push_back(std::move(image));
    items = items.subspan(pixels);
  }
  return images;
}

}  // namespace e2e
