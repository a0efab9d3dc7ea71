#pragma once

#include "control.h"

namespace rt {

// Shows its stored picture unscaled at its top-left corner; takes the focus while visible.
class PictureBox : public Control {
 public:
  using Control::Control;
  std::string_view Interface() const override { return "PictureBox"; }
};

}  // namespace rt
