#pragma once

#include <windows.h>

#include "control.h"
#include "peer.h"

namespace win32_backend {

// Mirrors one control onto its child window. The form's window owns the child and destroys it
// with itself; the peer only lets go of it, so that a late message finds no peer.
class ControlPeer : public rt::ControlPeer {
 public:
  ControlPeer(HWND window, rt::Control& model);
  ~ControlPeer() override;
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  // The peer of one of our child windows; null for any other window.
  static ControlPeer* From(HWND window);
  // The window procedure of the controls that draw themselves.
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  rt::Control& Model() const { return model_; }
  HWND Window() const { return window_; }

  rt::Status SetVisible(bool visible) override;
  rt::Status SetText(std::u16string_view) override { return rt::kNotImplemented; }
  rt::Status SetFont(const rt::Font&) override { return rt::kNotImplemented; }

 protected:
  // Draws the whole control; only for the controls of our own window class.
  virtual void Paint(HDC) {}

 private:
  HWND window_;
  rt::Control& model_;
};

}  // namespace win32_backend
