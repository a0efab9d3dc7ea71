/*
 * Keeps part of the screen as one flat list of pixels, row by row, and answers questions about it
 * in screen coordinates. Count and Pixels clip the requested part to the shot first, so their
 * calls of At stay in range, while At throws for a point outside.
 */
#include "screenshot.h"

#include <algorithm>
#include <stdexcept>

namespace e2e {

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
  // Without int{} the 8-bit channels would print as characters.
  return out << "(" << int{colour.r} << "," << int{colour.g} << "," << int{colour.b} << ")";
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.width << "x" << rect.height << " at " << rect.x << "," << rect.y;
}

Rect Rect::Intersection(const Rect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int right = std::min(Right(), other.Right());
  const int bottom = std::min(Bottom(), other.Bottom());
  // Without this, rectangles apart in both directions would get two negative sizes, whose product
  // is a positive area.
  if (right <= left || bottom <= top)
    return {left, top, 0, 0};
  return {left, top, right - left, bottom - top};
}

Screenshot::Screenshot(Rect area, std::vector<Rgb> pixels) : area_(area), pixels_(std::move(pixels)) {
  if (pixels_.size() != static_cast<std::size_t>(area_.Area()))
    throw std::invalid_argument("Screenshot: pixel count does not match the area");
}

Rgb Screenshot::At(int x, int y) const {
  if (!area_.Contains(x, y))
    throw std::out_of_range("Screenshot: pixel outside the shot");
  // In a shot at 148,131 that is 301 wide, the point 150,132 has index 1 * 301 + 2 = 303.
  return pixels_[static_cast<std::size_t>((y - area_.y) * area_.width + (x - area_.x))];
}

int Screenshot::Count(const Rect& part, const std::function<bool(Rgb)>& test) const {
  const Rect clipped = part.Intersection(area_);
  int count = 0;
  for (int y = clipped.y; y < clipped.Bottom(); ++y)
    for (int x = clipped.x; x < clipped.Right(); ++x)
      if (test(At(x, y)))
        ++count;
  return count;
}

int Screenshot::Count(const Rect& part, Rgb colour) const {
  return Count(part, [colour](Rgb pixel) { return pixel == colour; });
}

std::vector<Rgb> Screenshot::Pixels(const Rect& part) const {
  const Rect clipped = part.Intersection(area_);
  std::vector<Rgb> result;
  result.reserve(static_cast<std::size_t>(clipped.Area()));
  for (int y = clipped.y; y < clipped.Bottom(); ++y)
    for (int x = clipped.x; x < clipped.Right(); ++x)
      result.push_back(At(x, y));
  return result;
}

}  // namespace e2e
