/*
 * Draws the code pane from the outside in: sunken edge, margin strip, paper, the two scroll bars,
 * then the text. DrawCodePane derives its rectangles from one another and from the layout's sizes,
 * and Require throws a DescriptionError when the numbers do not fit together. Several checks
 * compare with visible_rows, which is a canvas y rather than an offset in the pane: the window
 * does not show the rows from there down. Checks and drawing alternate, so an error can leave the
 * canvas partly drawn.
 */
#include "code_pane.h"

#include <sstream>

#include "code_text.h"
#include "widgets.h"

namespace bmpgen {
namespace {

void Require(bool condition, const std::string& message) {
  if (!condition) {
    throw DescriptionError("layout: " + message);
  }
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

// Stacks split box, up arrow and thumb from the top and sets the down arrow against the bottom;
// the rest between thumb and down arrow is track. With y 50, width 16, height 300 and a split box
// of 6, the up arrow starts at 56, the thumb at 72, the track at 88 and the down arrow at 334.
void DrawVerticalScrollBar(Canvas& canvas, const Rect& bar, const Layout& layout, const Theme& theme) {
  const int size = bar.width;
  const Rect split{bar.x, bar.y, size, layout.Int("split_box_height")};
  const Rect up{bar.x, split.Bottom(), size, size};
  const Rect thumb{bar.x, up.Bottom(), size, size};
  const Rect down{bar.x, bar.Bottom() - size, size, size};
  Require(down.y >= layout.Int("visible_rows"), "the down arrow must lie in the rows the window does not show");
  canvas.Fill({bar.x, thumb.Bottom(), size, down.y - thumb.Bottom()}, theme.track);
  DrawRaised(canvas, split, theme);
  DrawScrollButton(canvas, up, Direction::kUp, theme);
  DrawRaised(canvas, thumb, theme);
  DrawScrollButton(canvas, down, Direction::kDown, theme);
}

// grip_x is the left edge of the vertical scroll bar above, so the right arrow ends there and the
// size grip fills the corner below that bar.
void DrawBottomBar(Canvas& canvas, const Rect& bar, int grip_x, const Description& description, const Theme& theme) {
  const Layout& layout = description.layout;
  const IconSet& icons = description.icons;
  const int view_width = layout.Int("view_button_width");
  const Rect procedure_view{bar.x, bar.y, view_width, bar.height};
  const Rect module_view{procedure_view.Right(), bar.y, view_width, bar.height};
  DrawRaised(canvas, procedure_view, theme);
  icons.Draw(canvas, "procedure_view", procedure_view.x + (view_width - icons.Width("procedure_view")) / 2,
             bar.y + (bar.height - icons.Height("procedure_view")) / 2);
  // The pressed button's picture sits one pixel down and right, as a held button's does.
  DrawPressed(canvas, module_view, theme);
  icons.Draw(canvas, "module_view", module_view.x + (view_width - icons.Width("module_view")) / 2 + 1,
             bar.y + (bar.height - icons.Height("module_view")) / 2 + 1);

  const int size = bar.height;
  const Rect left{module_view.Right(), bar.y, size, size};
  const Rect thumb{left.Right(), bar.y, size, size};
  const Rect right{grip_x - size, bar.y, size, size};
  canvas.Fill({thumb.Right(), bar.y, right.x - thumb.Right(), size}, theme.track);
  DrawScrollButton(canvas, left, Direction::kLeft, theme);
  DrawRaised(canvas, thumb, theme);
  DrawScrollButton(canvas, right, Direction::kRight, theme);
  DrawSizeGrip(canvas, {grip_x, bar.y, bar.Right() - grip_x, size}, theme);
}

}  // namespace

void DrawCodePane(Canvas& canvas, const Rect& pane, const Description& description, const Theme& theme) {
  const Layout& layout = description.layout;
  const int edge = layout.Int("pane_edge");
  const Rect inside{pane.x + edge, pane.y + edge, pane.width - 2 * edge, pane.height - 2 * edge};
  DrawSunkenEdge(canvas, pane, theme, theme.paper);

  const int bottom_bar_height = layout.Int("bottom_bar_height");
  const int upper_height = inside.height - bottom_bar_height;
  Require(upper_height > 0, "the bottom bar does not fit in the pane");
  Require(inside.y + upper_height >= layout.Int("visible_rows"),
          "the bottom bar must lie in the rows the window does not show");

  const Rect margin{inside.x, inside.y, layout.Int("margin_width"), upper_height};
  // GlyphFont advances by its own constant, so another value here would size the text area for a
  // column pitch the font does not draw.
  Require(layout.Int("column_width") == GlyphFont::kCellWidth, "column_width must be the font's cell width");
  const Rect text{margin.Right(), inside.y, layout.Int("text_columns") * layout.Int("column_width"), upper_height};
  const Rect scroll{text.Right(), inside.y, layout.Int("scroll_width"), upper_height};
  // The bottom bar spans the whole inside width and puts its grip at scroll.x, so the two bars
  // line up only without a gap or overlap here.
  Require(scroll.Right() == inside.Right(), "margin, text area and scroll bar must fill the pane's width exactly");

  canvas.Fill(margin, theme.face);
  canvas.Fill(text, theme.paper);
  DrawVerticalScrollBar(canvas, scroll, layout, theme);
  DrawBottomBar(canvas, {inside.x, text.Bottom(), inside.width, bottom_bar_height}, scroll.x, description, theme);

  const CodeTextStyle style{
      .line_height = layout.Int("line_height"),
      .caret_width = layout.Int("caret_width"),
      .keywords = Words(layout.Text("keywords")),
  };
  const Rect lines{text.x, text.y + layout.Int("text_top"), text.width,
                   text.Bottom() - text.y - layout.Int("text_top")};
  const int text_end = lines.y + static_cast<int>(description.code.size()) * style.line_height;
  // text_end is exclusive, so equality passes: 20 lines of 16 starting at 60 end at 380, and
  // visible_rows may be 380 but not 379.
  Require(text_end <= layout.Int("visible_rows"), "the text lines must end above the rows the window does not show");
  DrawCodeText(canvas, lines, description.code, description.font, style, theme);
}

}  // namespace bmpgen
