/*
 * Paints the background first and the picture over it, so the background shows through wherever
 * the picture leaves pixels untouched.
 */
#include "picture_box_peer.h"

#include "gdi.h"

namespace win32_backend {

PictureBoxPeer::PictureBoxPeer(HWND window, rt::Control& model)
    : ControlPeer(window, model), picture_(model.Description().picture) {}

void PictureBoxPeer::Paint(HDC dc) {
  RECT area;
  GetClientRect(Window(), &area);
  FillSolid(dc, area, ToColorRef(rt::kDefaultControlBackground));
  picture_.Draw(dc);
}

}  // namespace win32_backend
