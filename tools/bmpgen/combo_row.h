#pragma once

#include "canvas.h"
#include "description.h"
#include "theme.h"

namespace bmpgen {

// The object box and the procedure box, side by side across `row`.
void DrawComboRow(Canvas& canvas, const Rect& row, const Description& description, const Theme& theme);

}  // namespace bmpgen
