/*
 * Forwards a control's changes to its widget while that exists, and cuts the click connection on
 * destruction, because the widget can outlive the peer.
 */
#include "control_peer.h"

#include "label_widget.h"
#include "qt_convert.h"

namespace qt_backend {

ControlPeer::ControlPeer(QWidget* widget, LabelWidget* label, QMetaObject::Connection click)
    : widget_(widget), label_(label), click_(click) {}

ControlPeer::~ControlPeer() {
  QObject::disconnect(click_);
}

rt::Status ControlPeer::SetVisible(bool visible) {
  if (!widget_)
    return rt::kFail;
  widget_->setVisible(visible);
  return rt::kOk;
}

rt::Status ControlPeer::SetText(std::u16string_view text) {
  // label_ is null for controls other than labels and, unlike widget_, does not clear itself when
  // the widget dies.
  if (!widget_ || label_ == nullptr)
    return rt::kNotImplemented;
  label_->SetText(ToQString(text));
  return rt::kOk;
}

rt::Status ControlPeer::SetFont(const rt::Font& font) {
  if (!widget_)
    return rt::kFail;
  widget_->setFont(ToQFont(font));
  return rt::kOk;
}

}  // namespace qt_backend
