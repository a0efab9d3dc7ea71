/*
 * Draws the editor's lines on a fixed grid of character cells. DrawCodeText first finds the last
 * closing line, then draws line by line, asking KeywordMask which characters take the keyword
 * colour.
 */
#include "code_text.h"

#include <algorithm>
#include <cctype>

namespace bmpgen {
namespace {

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Which characters of `line` belong to a keyword standing as a whole word.
std::vector<bool> KeywordMask(const std::string& line, const std::vector<std::string>& keywords) {
  std::vector<bool> mask(line.size(), false);
  std::size_t i = 0;
  while (i < line.size()) {
    if (!IsWordChar(line[i])) {
      ++i;
      continue;
    }
    // Takes the longest run of word characters before comparing, so the keyword "int" is marked in
    // "int x" but not inside "printf". The comparison is case-sensitive.
    std::size_t end = i;
    while (end < line.size() && IsWordChar(line[end])) {
      ++end;
    }
    if (std::ranges::find(keywords, line.substr(i, end - i)) != keywords.end()) {
      std::fill(mask.begin() + static_cast<std::ptrdiff_t>(i), mask.begin() + static_cast<std::ptrdiff_t>(end), true);
    }
    i = end;
  }
  return mask;
}

// Only a brace alone in the first column counts; an indented "}" or a "};" gets no separator.
bool ClosesProcedure(const std::string& line) {
  return line == "}";
}

}  // namespace

void DrawCodeText(Canvas& canvas, const Rect& area, const std::vector<std::string>& lines, const GlyphFont& font,
                  const CodeTextStyle& style, const Theme& theme) {
  // lines.size() stands for "no closing line", an index the drawing loop never reaches.
  std::size_t last_close = lines.size();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (ClosesProcedure(lines[n])) {
      last_close = n;
    }
  }
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    const int top = area.y + static_cast<int>(n) * style.line_height;
    const std::vector<bool> mask = KeywordMask(line, style.keywords);
    for (std::size_t c = 0; c < line.size(); ++c) {
      const int x = area.x + static_cast<int>(c) * GlyphFont::kCellWidth;
      // One character per call, because the ink can change within a line.
      font.Draw(canvas, std::string_view(line).substr(c, 1), x, top, mask[c] ? theme.keyword : theme.text, area);
    }
    if (ClosesProcedure(line) && n != last_close) {
      // The separator takes the top pixel row of the next line, whose glyphs are drawn over it
      // afterwards.
      canvas.FillClipped({area.x, top + style.line_height, area.width, 1}, area, theme.shadow);
    }
  }
  canvas.FillClipped({area.x, area.y, style.caret_width, style.line_height}, area, theme.text);
}

}  // namespace bmpgen
