#pragma once

#include <string>

#include "control_peer.h"
#include "label.h"
#include "unique_handle.h"

namespace win32_backend {

// Draws the label's text in its font from the top-left corner, wrapped at its width, on the
// form's background.
class LabelPeer : public ControlPeer {
 public:
  LabelPeer(HWND window, rt::Label& model, COLORREF background);

  rt::Status SetText(std::u16string_view text) override;
  rt::Status SetFont(const rt::Font& font) override;

 protected:
  void Paint(HDC dc) override;

 private:
  std::wstring lines_;
  UniqueFont font_;
  COLORREF background_;
};

}  // namespace win32_backend
