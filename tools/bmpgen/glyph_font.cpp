/*
 * Parses the bitmap font and draws text with it cell by cell. Parse fills the glyph and used maps
 * together, Draw marks the characters it draws, and Unused reads those marks. The code after each
 * source.Fail call relies on that call not returning.
 */
#include "glyph_font.h"

namespace bmpgen {

GlyphFont GlyphFont::Parse(const TextSource& source) {
  GlyphFont font;
  std::size_t i = 0;
  while (i < source.lines.size()) {
    const std::string& line = source.lines[i];
    if (IsComment(line)) {
      ++i;
      continue;
    }
    if (line.size() != 3 || line[0] != '[' || line[2] != ']') {
      source.Fail(i, "expected a glyph header such as [a]");
    }
    const char c = line[1];
    if (font.glyphs_.contains(c)) {
      source.Fail(i, std::string("glyph '") + c + "' is defined twice");
    }
    Bitmap bitmap;
    // The 16 rows must follow the header directly: they are not tested for comments, and
    // "########" here is a full row of ink.
    for (int row = 0; row < kCellHeight; ++row) {
      const std::size_t at = i + 1 + static_cast<std::size_t>(row);
      if (at >= source.lines.size()) {
        source.Fail(i, "glyph ends early");
      }
      const std::string& bits = source.lines[at];
      if (bits.size() != kCellWidth || bits.find_first_not_of(".#") != std::string::npos) {
        source.Fail(at, "a glyph row is 8 of '.' or '#'");
      }
      bitmap[static_cast<std::size_t>(row)] = bits;
    }
    font.glyphs_[c] = bitmap;
    font.used_[c] = false;
    // Header and rows together, 17 lines, to the next block.
    i += 1 + kCellHeight;
  }
  return font;
}

void GlyphFont::Draw(Canvas& canvas, std::string_view text, int x, int y, const Paint& ink, const Rect& clip) const {
  for (std::size_t n = 0; n < text.size(); ++n) {
    const int left = x + static_cast<int>(n) * kCellWidth;
    // A cell wholly outside the clip is not drawn, so characters past the edge need no glyph.
    if (left >= clip.Right() || left + kCellWidth <= clip.x) {
      continue;
    }
    const auto it = glyphs_.find(text[n]);
    // A space is no exception: inside the clip it needs a glyph of its own.
    if (it == glyphs_.end()) {
      throw DescriptionError(std::string("the font lacks the glyph '") + text[n] + "'");
    }
    used_[text[n]] = true;
    for (int row = 0; row < kCellHeight; ++row) {
      for (int col = 0; col < kCellWidth; ++col) {
        if (it->second[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '#') {
          canvas.FillClipped(Rect{left + col, y + row, 1, 1}, clip, ink);
        }
      }
    }
  }
}

std::string GlyphFont::Unused() const {
  std::string unused;
  for (const auto& [c, used] : used_) {
    if (!used) {
      unused += c;
    }
  }
  return unused;
}

}  // namespace bmpgen
