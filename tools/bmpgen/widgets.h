#pragma once

#include "canvas.h"
#include "theme.h"

namespace bmpgen {

enum class Direction { kUp, kDown, kLeft, kRight };

// Two-pixel 3D edges round `rect`, inside filled: a raised button face, a held button's
// lighter ground, or `fill` in a sunken edge.
void DrawRaised(Canvas& canvas, const Rect& rect, const Theme& theme);
void DrawPressed(Canvas& canvas, const Rect& rect, const Theme& theme);
void DrawSunkenEdge(Canvas& canvas, const Rect& rect, const Theme& theme, const Paint& fill);

// A solid triangle `size` pixels along its base, centred in `rect`.
void DrawArrow(Canvas& canvas, const Rect& rect, Direction direction, int size, const Paint& paint);

void DrawScrollButton(Canvas& canvas, const Rect& rect, Direction direction, const Theme& theme);
void DrawSizeGrip(Canvas& canvas, const Rect& rect, const Theme& theme);

}  // namespace bmpgen
