#pragma once

#include <windows.h>

#include <vector>

#include "form.h"
#include "native_picture.h"
#include "peer.h"
#include "tab_order.h"
#include "unique_handle.h"

namespace win32_backend {

// The top-level window of a loaded form. Destroying the peer hides the window at once and
// destroys it once the message loop has it back: it may be inside its own button's click.
class FormPeer : public rt::FormPeer {
 public:
  FormPeer(rt::Form& form, rt::PeerEvents& events);
  ~FormPeer() override;
  FormPeer(const FormPeer&) = delete;
  FormPeer& operator=(const FormPeer&) = delete;

  HWND Window() const { return window_.Get(); }

  std::unique_ptr<rt::ControlPeer> CreateControl(rt::Control& control) override;
  rt::Status Show() override;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void OnCommand(WPARAM wparam, LPARAM lparam);
  HWND CreateChild(const wchar_t* window_class, const wchar_t* text, DWORD style, const rt::Control& control);
  // Where the focus goes when the window gets it: back to the control that last had it.
  HWND FocusTarget() const;

  rt::Form& form_;
  rt::PeerEvents& events_;
  COLORREF background_;
  Picture picture_;
  UniqueIcon big_icon_;
  UniqueIcon small_icon_;
  int dpi_;
  UniqueWindow window_;
  std::vector<TabStop> tab_stops_;
  HWND last_focus_ = nullptr;
  bool shown_ = false;
};

}  // namespace win32_backend
