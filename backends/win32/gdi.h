#pragma once

#include <windows.h>

#include "color.h"
#include "font.h"
#include "unique_handle.h"

namespace win32_backend {

inline COLORREF ToColorRef(rt::Color color) {
  return RGB(rt::Red(color), rt::Green(color), rt::Blue(color));
}

// The device context of one WM_PAINT, ended when it goes.
class PaintDc {
 public:
  explicit PaintDc(HWND window) : window_(window) { dc_ = BeginPaint(window_, &paint_); }
  ~PaintDc() { EndPaint(window_, &paint_); }
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// Dots per inch of the screen that `window` is on; 96 when the window system cannot tell.
int DotsPerInch(HWND window);

void FillSolid(HDC dc, const RECT& rect, COLORREF color);

// The stored font at the given resolution: its height is its size in points at `dpi`.
UniqueFont CreateStoredFont(const rt::Font& font, int dpi);

}  // namespace win32_backend
