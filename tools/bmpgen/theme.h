#pragma once

#include "canvas.h"
#include "layout.h"

namespace bmpgen {

// The paints that the window's parts share, named by role.
struct Theme {
  Paint outline;    // the picture's outer border
  Paint face;       // frames, buttons, the margin strip
  Paint highlight;  // lit edges
  Paint shadow;     // shaded edges, the procedure separators
  Paint dark;       // outermost shaded edges, arrows, button glyphs
  Paint title;      // the title bar
  Paint title_text;
  Paint track;  // scroll bar tracks, the pressed button
  Paint paper;  // the text area and the boxes
  Paint text;
  Paint keyword;

  static Theme FromLayout(const Layout& layout);
};

}  // namespace bmpgen
