#pragma once

#include "canvas.h"
#include "description.h"
#include "theme.h"

namespace bmpgen {

// The code pane inside its sunken edge: margin strip, text area, vertical scroll bar with
// split box, and the bottom bar with the view buttons, horizontal scroll bar and size grip.
void DrawCodePane(Canvas& canvas, const Rect& pane, const Description& description, const Theme& theme);

}  // namespace bmpgen
