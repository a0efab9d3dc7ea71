/*
 * Helpers that turn toolkit-neutral values into GDI calls: a window's resolution, a filled
 * rectangle and a font handle. The resolution feeds the font's height, so a caller asks for it
 * first and passes it on.
 */
#include "gdi.h"

#include <cmath>

#include "codepage1252.h"
#include "text.h"

namespace win32_backend {
namespace {

constexpr int kPointsPerInch = 72;

}  // namespace

int DotsPerInch(HWND window) {
  HDC dc = GetDC(window);
  if (dc == nullptr)
    return USER_DEFAULT_SCREEN_DPI;
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(window, dc);
  return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  const COLORREF previous = SetDCBrushColor(dc, color);
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  // The stock brush takes its colour from the device context, so the earlier colour goes back for
  // whoever draws next.
  SetDCBrushColor(dc, previous);
}

// At 96 dpi, 12 points give a height of -16 (12 * 96 / 72).
UniqueFont CreateStoredFont(const rt::Font& font, int dpi) {
  // A negative height asks for the character height, which is what a point size measures.
  const int height = -static_cast<int>(std::lround(font.Points() * dpi / kPointsPerInch));
  const std::wstring face = ToWide(rt::FromCodePage1252(font.face));
  return UniqueFont(CreateFontW(height, 0, 0, 0, font.weight, font.italic, font.underline, font.strikethrough,
                                font.charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
}

}  // namespace win32_backend
