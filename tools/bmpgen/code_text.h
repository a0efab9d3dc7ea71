#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "glyph_font.h"
#include "theme.h"

namespace bmpgen {

struct CodeTextStyle {
  int line_height = 0;
  int caret_width = 0;
  std::vector<std::string> keywords;
};

// The editor's text in `area`, one line every `line_height` pixels from its top:
// keywords coloured, a caret before the first character, and a separator under every
// procedure's closing line but the last. Text past the area's right edge is cut.
void DrawCodeText(Canvas& canvas, const Rect& area, const std::vector<std::string>& lines, const GlyphFont& font,
                  const CodeTextStyle& style, const Theme& theme);

}  // namespace bmpgen
