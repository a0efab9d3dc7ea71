#include "control_peer.h"

#include "gdi.h"

namespace win32_backend {

ControlPeer::ControlPeer(HWND window, rt::Control& model) : window_(window), model_(model) {
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ControlPeer::~ControlPeer() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

ControlPeer* ControlPeer::From(HWND window) {
  return reinterpret_cast<ControlPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

rt::Status ControlPeer::SetVisible(bool visible) {
  // A child that loses the focus by hiding hands it to the form, which passes it on.
  ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
  return rt::kOk;
}

LRESULT CALLBACK ControlPeer::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // Paint covers the whole control
    case WM_PAINT: {
      PaintDc dc(window);
      if (ControlPeer* peer = From(window))
        peer->Paint(dc.Get());
      return 0;
    }
    case WM_LBUTTONDOWN:
      if (GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP)
        SetFocus(window);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace win32_backend
