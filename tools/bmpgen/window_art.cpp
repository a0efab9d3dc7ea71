/*
 * Composes the whole picture on a new canvas. It lays down the outline and face, cuts the area
 * inside the frame into three full-width bands from top to bottom, and hands each band to its own
 * drawing function together with the same description and theme.
 */
#include "window_art.h"

#include "code_pane.h"
#include "combo_row.h"
#include "theme.h"
#include "title_bar.h"

namespace bmpgen {

Canvas DrawWindow(const Description& description) {
  const Layout& layout = description.layout;
  const Theme theme = Theme::FromLayout(layout);
  const int width = layout.Int("picture_width");
  const int height = layout.Int("picture_height");
  const int border = layout.Int("border");
  const int inset = border + layout.Int("frame");

  Canvas canvas(width, height);
  canvas.Fill({0, 0, width, height}, theme.outline);
  // Covers all but a ring `border` pixels wide, which stays visible as the outline.
  canvas.Fill({border, border, width - 2 * border, height - 2 * border}, theme.face);

  const Rect inside{inset, inset, width - 2 * inset, height - 2 * inset};
  const Rect title{inside.x, inside.y, inside.width, layout.Int("title_height")};
  const Rect combo_row{inside.x, title.Bottom(), inside.width, layout.Int("combo_row_height")};
  // Takes whatever height the two bands above leave, so changing either of their heights resizes
  // the pane.
  const Rect pane{inside.x, combo_row.Bottom(), inside.width, inside.Bottom() - combo_row.Bottom()};
  DrawTitleBar(canvas, title, description, theme);
  DrawComboRow(canvas, combo_row, description, theme);
  DrawCodePane(canvas, pane, description, theme);
  return canvas;
}

}  // namespace bmpgen
