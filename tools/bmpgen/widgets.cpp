/*
 * Draws the window's 3D parts from plain filled rectangles. The raised, pressed and sunken forms
 * share one scheme: fill the inside, then lay two nested one-pixel outlines whose four paints
 * decide whether the form seems to stand out or sink in. Scroll buttons add a centred triangle to
 * a raised face, while the size grip is built pixel by pixel from diagonals.
 */
#include "widgets.h"

namespace bmpgen {
namespace {

struct EdgePaints {
  Paint outer_lit;
  Paint inner_lit;
  Paint outer_shaded;
  Paint inner_shaded;
};

// The lit lines stop one pixel short, so the shaded lines own the top right and bottom left
// corners of both outlines. With a width of 16, the outer lit line covers columns 0 to 14 and the
// shaded one column 15; inside, they cover 1 to 13 and column 14.
void DrawEdges(Canvas& canvas, const Rect& r, const EdgePaints& p) {
  canvas.Fill({r.x, r.y, r.width - 1, 1}, p.outer_lit);
  canvas.Fill({r.x, r.y, 1, r.height - 1}, p.outer_lit);
  canvas.Fill({r.x, r.Bottom() - 1, r.width, 1}, p.outer_shaded);
  canvas.Fill({r.Right() - 1, r.y, 1, r.height}, p.outer_shaded);
  canvas.Fill({r.x + 1, r.y + 1, r.width - 3, 1}, p.inner_lit);
  canvas.Fill({r.x + 1, r.y + 1, 1, r.height - 3}, p.inner_lit);
  canvas.Fill({r.x + 1, r.Bottom() - 2, r.width - 2, 1}, p.inner_shaded);
  canvas.Fill({r.Right() - 2, r.y + 1, 1, r.height - 2}, p.inner_shaded);
}

// Leaves out the two-pixel edge on each side, so 16 by 14 becomes 12 by 10.
Rect Inside(const Rect& r) {
  return {r.x + 2, r.y + 2, r.width - 4, r.height - 4};
}

}  // namespace

void DrawRaised(Canvas& canvas, const Rect& rect, const Theme& theme) {
  canvas.Fill(Inside(rect), theme.face);
  DrawEdges(canvas, rect, {theme.face, theme.highlight, theme.dark, theme.shadow});
}

void DrawPressed(Canvas& canvas, const Rect& rect, const Theme& theme) {
  canvas.Fill(Inside(rect), theme.track);
  DrawEdges(canvas, rect, {theme.shadow, theme.dark, theme.highlight, theme.face});
}

void DrawSunkenEdge(Canvas& canvas, const Rect& rect, const Theme& theme, const Paint& fill) {
  canvas.Fill(Inside(rect), fill);
  DrawEdges(canvas, rect, {theme.shadow, theme.dark, theme.highlight, theme.face});
}

void DrawArrow(Canvas& canvas, const Rect& rect, Direction direction, int size, const Paint& paint) {
  // The triangle loses two pixels of length per line, so size 7 takes 4 lines of 1, 3, 5 and 7
  // pixels. An odd size gives a one-pixel tip; an even one starts with two.
  const int depth = (size + 1) / 2;
  const bool vertical = direction == Direction::kUp || direction == Direction::kDown;
  const int base_len = vertical ? rect.width : rect.height;
  const int depth_len = vertical ? rect.height : rect.width;
  const int base_start = (base_len - size) / 2;
  const int depth_start = (depth_len - depth) / 2;
  for (int step = 0; step < depth; ++step) {
    // step 0 is the tip; each step widens the triangle by one pixel on either side.
    const bool tip_first = direction == Direction::kUp || direction == Direction::kLeft;
    // For down and right the tip lies at the far end, so the lines are placed in reverse.
    const int along = depth_start + (tip_first ? step : depth - 1 - step);
    const int from = base_start + (depth - 1 - step);
    const int length = size - 2 * (depth - 1 - step);
    if (vertical) {
      canvas.Fill({rect.x + from, rect.y + along, length, 1}, paint);
    } else {
      canvas.Fill({rect.x + along, rect.y + from, 1, length}, paint);
    }
  }
}

void DrawScrollButton(Canvas& canvas, const Rect& rect, Direction direction, const Theme& theme) {
  DrawRaised(canvas, rect, theme);
  DrawArrow(canvas, rect, direction, 7, theme.dark);
}

void DrawSizeGrip(Canvas& canvas, const Rect& rect, const Theme& theme) {
  canvas.Fill(rect, theme.face);
  // Three ridges across the corner, each a lit line above two shaded ones.
  for (int ridge = 0; ridge < 3; ++ridge) {
    // Ridges start 4 pixels apart: one lit, two shaded and one left in the face colour.
    const int start = 3 + ridge * 4;
    for (int d = 0; d < rect.width - start; ++d) {
      const int x = rect.x + start + d;
      const int y = rect.Bottom() - 1 - d;
      canvas.FillClipped({x, y, 1, 1}, rect, theme.highlight);
      // Clipping matters at the upper end of each ridge, where the lit pixel is in the last column
      // and the shaded pair would fall outside the rectangle.
      canvas.FillClipped({x + 1, y, 2, 1}, rect, theme.shadow);
    }
  }
}

}  // namespace bmpgen
