#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "canvas.h"
#include "text_source.h"

namespace bmpgen {

// A fixed-pitch bitmap font of 8 x 16 cells, read from blocks such as
//   [a]
//   ........   (16 rows of 8: '#' ink, '.' blank)
class GlyphFont {
 public:
  static constexpr int kCellWidth = 8;
  static constexpr int kCellHeight = 16;

  static GlyphFont Parse(const TextSource& source);

  // Draws `text` with its first cell at (x, y), only inside `clip`.
  void Draw(Canvas& canvas, std::string_view text, int x, int y, const Paint& ink, const Rect& clip) const;
  // Characters the file defines that no drawing asked for.
  std::string Unused() const;

 private:
  using Bitmap = std::array<std::string, kCellHeight>;
  std::map<char, Bitmap> glyphs_;
  mutable std::map<char, bool> used_;
};

}  // namespace bmpgen
