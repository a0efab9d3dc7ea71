/*
 * Draws two equally wide combo boxes, one against each end of the row, with the layout's gap
 * between them. DrawComboRow settles the sizes and DrawComboBox fills in edge, text and arrow
 * button.
 */
#include "combo_row.h"

#include "widgets.h"

namespace bmpgen {
namespace {

void DrawComboBox(Canvas& canvas, const Rect& box, const std::string& text, const Description& description,
                  const Theme& theme) {
  const Layout& layout = description.layout;
  constexpr int kEdge = 2;
  DrawSunkenEdge(canvas, box, theme, theme.paper);
  const int button_width = layout.Int("combo_button_width");
  const Rect button{box.Right() - kEdge - button_width, box.y + kEdge, button_width, box.height - 2 * kEdge};
  // The field ends where the button starts: for a box at x 0, 100 wide, with a button of 16, the
  // button starts at 82 and the field runs from 2 for 80 pixels. As the clip, it keeps long text
  // off the button.
  const Rect field{box.x + kEdge, box.y + kEdge, button.x - box.x - kEdge, box.height - 2 * kEdge};
  description.font.Draw(canvas, text, field.x + layout.Int("combo_text_left"), field.y + layout.Int("combo_text_top"),
                        theme.text, field);
  DrawScrollButton(canvas, button, Direction::kDown, theme);
}

}  // namespace

void DrawComboRow(Canvas& canvas, const Rect& row, const Description& description, const Theme& theme) {
  const Layout& layout = description.layout;
  const int gap = layout.Int("combo_gap");
  // An odd remainder would lose a pixel in the halving and widen the gap: 600 - 4 gives 298 each,
  // 601 - 4 is refused.
  if ((row.width - gap) % 2 != 0) {
    throw DescriptionError("the two boxes cannot share the row's width equally");
  }
  const int width = (row.width - gap) / 2;
  const int top = row.y + layout.Int("combo_top");
  const int height = layout.Int("combo_height");
  DrawComboBox(canvas, {row.x, top, width, height}, layout.Text("object_box"), description, theme);
  DrawComboBox(canvas, {row.Right() - width, top, width, height}, layout.Text("procedure_box"), description, theme);
}

}  // namespace bmpgen
