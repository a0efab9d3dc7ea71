#pragma once

#include "canvas.h"
#include "description.h"
#include "theme.h"

namespace bmpgen {

// Window icon, title and the minimise, maximise and close buttons.
void DrawTitleBar(Canvas& canvas, const Rect& bar, const Description& description, const Theme& theme);

}  // namespace bmpgen
