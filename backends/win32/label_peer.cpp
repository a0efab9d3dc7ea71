/*
 * Keeps a label's text and font ready for drawing. The setters replace the stored state and
 * invalidate the window; Paint later draws whatever is stored then.
 */
#include "label_peer.h"

#include "gdi.h"
#include "text.h"

namespace win32_backend {

LabelPeer::LabelPeer(HWND window, rt::Label& model, COLORREF background)
    : ControlPeer(window, model), background_(background) {
  SetText(model.Caption());
  SetFont(model.GetFont());
}

rt::Status LabelPeer::SetText(std::u16string_view text) {
  lines_ = DrawableLines(text);
  InvalidateRect(Window(), nullptr, FALSE);
  return rt::kOk;
}

rt::Status LabelPeer::SetFont(const rt::Font& font) {
  // Created before the old font is let go, so a failure leaves the label with the font it had.
  UniqueFont created = CreateStoredFont(font, DotsPerInch(Window()));
  if (!created)
    return rt::kFail;
  font_ = std::move(created);
  InvalidateRect(Window(), nullptr, FALSE);
  return rt::kOk;
}

void LabelPeer::Paint(HDC dc) {
  RECT area;
  GetClientRect(Window(), &area);
  FillSolid(dc, area, background_);
  const HGDIOBJ previous = font_ ? SelectObject(dc, font_.Get()) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(rt::kDefaultText));
  DrawTextW(dc, lines_.c_str(), static_cast<int>(lines_.size()), &area, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
  // Takes the label's font out of the context, since a font must not be deleted while selected.
  if (previous)
    SelectObject(dc, previous);
}

}  // namespace win32_backend
