#pragma once

#include "control.h"
#include "font.h"
#include "text_string.h"

namespace rt {

// Static text in a font of its own; a lone carriage return in the caption breaks the line.
class Label : public Control {
 public:
  Label(Form& parent, const ControlDescription& description);

  std::string_view Interface() const override { return "Label"; }

  std::u16string_view Caption() const { return caption_.View(); }
  // Copies the text.
  Status SetCaption(std::u16string_view caption);

  const Font& GetFont() const { return font_; }
  Status SetFontUnderline(Boolean underline);

 private:
  String caption_;
  Font font_;
};

}  // namespace rt
