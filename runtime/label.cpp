/*
 * Keeps a label's caption and font in the model and hands changes to its native peer through Set.
 */
#include "label.h"

#include "codepage1252.h"

namespace rt {

Label::Label(Form& parent, const ControlDescription& description)
    : Control(parent, description),
      caption_(FromCodePage1252(description.caption)),
      font_(description.font ? *description.font : Font{}) {}

Status Label::SetCaption(std::u16string_view caption) {
  // The second callable sends the stored caption, so it depends on the first having run.
  return Set(
      "Caption", [&] { caption_ = String(caption); }, [&](ControlPeer& peer) { return peer.SetText(caption_.View()); });
}

Status Label::SetFontUnderline(Boolean underline) {
  return Set(
      "FontUnderline", [&] { font_.underline = underline != False; },
      [&](ControlPeer& peer) { return peer.SetFont(font_); });
}

}  // namespace rt
