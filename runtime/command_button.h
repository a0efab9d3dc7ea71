#pragma once

#include <string>

#include "codepage1252.h"
#include "control.h"

namespace rt {

// A push button in the standard style: it draws only its caption, so a stored picture is
// kept with the control and never drawn.
class CommandButton : public Control {
 public:
  CommandButton(Form& parent, const ControlDescription& description)
      : Control(parent, description), caption_(FromCodePage1252(description.caption)) {}

  std::string_view Interface() const override { return "CommandButton"; }
  std::u16string_view Caption() const { return caption_; }

 private:
  std::u16string caption_;
};

}  // namespace rt
