#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "peer.h"

namespace qt_backend {

class LabelWidget;

// Mirrors one control's changes onto its widget. The widget belongs to the form's window,
// which deletes it; the peer only lets go of it.
class ControlPeer : public rt::ControlPeer {
 public:
  ControlPeer(QWidget* widget, LabelWidget* label, QMetaObject::Connection click);
  ~ControlPeer() override;

  rt::Status SetVisible(bool visible) override;
  rt::Status SetText(std::u16string_view text) override;
  rt::Status SetFont(const rt::Font& font) override;

 private:
  QPointer<QWidget> widget_;
  LabelWidget* label_;
  QMetaObject::Connection click_;
};

}  // namespace qt_backend
