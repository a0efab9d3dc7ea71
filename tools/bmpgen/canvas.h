#pragma once

#include <cstdint>
#include <vector>

namespace bmpgen {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A solid colour, or a checkerboard of two: `even` where x + y is even, `odd` elsewhere.
// The checkerboard is tied to picture coordinates so neighbouring areas of one paint line up.
struct Paint {
  Rgb even;
  Rgb odd;
  Rgb At(int x, int y) const { return (x + y) % 2 == 0 ? even : odd; }
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
};

// Pixels top-down; drawing outside the picture is clipped.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const;

  void Set(int x, int y, const Paint& paint);
  void Fill(const Rect& rect, const Paint& paint);
  // Like Fill, but only inside `clip`.
  void FillClipped(const Rect& rect, const Rect& clip, const Paint& paint);

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace bmpgen
