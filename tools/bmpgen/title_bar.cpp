/*
 * Paints the title bar back to front: ground, window icon, title text, then three raised caption
 * buttons. The button rectangles are worked out from the right edge leftwards before the text is
 * drawn, because the leftmost one limits how far the title may run.
 */
#include "title_bar.h"

#include "widgets.h"

namespace bmpgen {
namespace {

void DrawCaptionButton(Canvas& canvas, const Rect& button, const std::string& glyph, const IconSet& icons,
                       const Theme& theme) {
  DrawRaised(canvas, button, theme);
  // Centres the glyph. The division drops an odd spare pixel, so a glyph 9 wide on a button 16
  // wide gets 3 pixels on its left and 4 on its right.
  icons.Draw(canvas, glyph, button.x + (button.width - icons.Width(glyph)) / 2,
             button.y + (button.height - icons.Height(glyph)) / 2);
}

}  // namespace

void DrawTitleBar(Canvas& canvas, const Rect& bar, const Description& description, const Theme& theme) {
  const Layout& layout = description.layout;
  canvas.Fill(bar, theme.title);
  description.icons.Draw(canvas, "window", bar.x + layout.Int("title_icon_left"), bar.y + layout.Int("title_icon_top"));

  const int width = layout.Int("caption_button_width");
  const int height = layout.Int("caption_button_height");
  const int top = bar.y + layout.Int("caption_button_top");
  const Rect close{bar.Right() - layout.Int("caption_button_right") - width, top, width, height};
  const Rect maximise{close.x - layout.Int("caption_button_gap") - width, top, width, height};
  // Touches the maximise button; the gap from the layout separates only maximise and close.
  const Rect minimise{maximise.x - width, top, width, height};

  const int text_left = bar.x + layout.Int("title_text_left");
  // The clip ends where the minimise button begins.
  const Rect text_clip{text_left, bar.y, minimise.x - text_left, bar.height};
  description.font.Draw(canvas, layout.Text("window_title"), text_left, bar.y + layout.Int("title_text_top"),
                        theme.title_text, text_clip);

  DrawCaptionButton(canvas, minimise, "minimise", description.icons, theme);
  DrawCaptionButton(canvas, maximise, "maximise", description.icons, theme);
  DrawCaptionButton(canvas, close, "close", description.icons, theme);
}

}  // namespace bmpgen
