/*
 * Fills the shared set of paints by looking up one layout colour per field under the field's own
 * name, which also marks those names as read.
 */
#include "theme.h"

namespace bmpgen {

Theme Theme::FromLayout(const Layout& layout) {
  // Designated initialisers must keep the order in which Theme declares its fields.
  return Theme{
      .outline = layout.Colour("outline"),
      .face = layout.Colour("face"),
      .highlight = layout.Colour("highlight"),
      .shadow = layout.Colour("shadow"),
      .dark = layout.Colour("dark"),
      .title = layout.Colour("title"),
      .title_text = layout.Colour("title_text"),
      .track = layout.Colour("track"),
      .paper = layout.Colour("paper"),
      .text = layout.Colour("text"),
      .keyword = layout.Colour("keyword"),
  };
}

}  // namespace bmpgen
