/*
 * Holds the picture in one row-major vector and draws through Set, which drops points outside it
 * and picks the paint's colour by canvas position, so a checkerboard does not restart at each
 * shape.
 */
#include "canvas.h"

#include <algorithm>

namespace bmpgen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

// Unlike Set it checks no bounds: the caller keeps x and y inside the picture.
Rgb Canvas::At(int x, int y) const {
  return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void Canvas::Set(int x, int y, const Paint& paint) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return;
  }
  pixels_[static_cast<std::size_t>(y * width_ + x)] = paint.At(x, y);
}

void Canvas::Fill(const Rect& rect, const Paint& paint) {
  FillClipped(rect, Rect{0, 0, width_, height_}, paint);
}

void Canvas::FillClipped(const Rect& rect, const Rect& clip, const Paint& paint) {
  const int left = std::max(rect.x, clip.x);
  const int right = std::min(rect.Right(), clip.Right());
  const int top = std::max(rect.y, clip.y);
  const int bottom = std::min(rect.Bottom(), clip.Bottom());
  // Without an overlap left >= right or top >= bottom, and nothing is drawn.
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      Set(x, y, paint);
    }
  }
}

}  // namespace bmpgen
