#pragma once

#include "control_peer.h"
#include "native_picture.h"

namespace win32_backend {

// Fills itself with the default control background and draws its picture unscaled at its
// top-left corner.
class PictureBoxPeer : public ControlPeer {
 public:
  PictureBoxPeer(HWND window, rt::Control& model);

 protected:
  void Paint(HDC dc) override;

 private:
  Picture picture_;
};

}  // namespace win32_backend
