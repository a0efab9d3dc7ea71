#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace e2e {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& colour);

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  int Area() const { return width * height; }
  bool Contains(int px, int py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }
  // This rectangle, given relative to `origin`'s top-left corner, in origin's own coordinates.
  Rect Within(const Rect& origin) const { return {origin.x + x, origin.y + y, width, height}; }
  Rect Intersection(const Rect& other) const;
  friend bool operator==(const Rect&, const Rect&) = default;
};
std::ostream& operator<<(std::ostream& out, const Rect& rect);

// Pixels of a part of the screen, addressed in screen coordinates.
class Screenshot {
 public:
  Screenshot() = default;
  Screenshot(Rect area, std::vector<Rgb> pixels);

  const Rect& area() const { return area_; }
  Rgb At(int x, int y) const;
  // Pixels of `part` (clipped to the shot) that pass the test.
  int Count(const Rect& part, const std::function<bool(Rgb)>& test) const;
  int Count(const Rect& part, Rgb colour) const;
  bool All(const Rect& part, Rgb colour) const { return Count(part, colour) == part.Intersection(area_).Area(); }
  // The pixels of `part`, row by row, for comparing a region between two shots.
  std::vector<Rgb> Pixels(const Rect& part) const;

 private:
  Rect area_;
  std::vector<Rgb> pixels_;
};

}  // namespace e2e
