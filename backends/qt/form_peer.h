#pragma once

#include <QPointer>

#include "form_window.h"
#include "peer.h"

namespace qt_backend {

// The window of a loaded form. Destroying the peer hides the window at once and deletes it
// once the event being handled is over: it may be inside its own button's click.
class FormPeer : public rt::FormPeer {
 public:
  FormPeer(rt::Form& form, rt::PeerEvents& events, const QIcon& default_icon);
  ~FormPeer() override;

  std::unique_ptr<rt::ControlPeer> CreateControl(rt::Control& control) override;
  rt::Status Show() override;

  FormWindow* Window() const { return window_; }

 private:
  void ArrangeTabOrder();

  rt::Form& form_;
  rt::PeerEvents& events_;
  QPointer<FormWindow> window_;
  bool shown_ = false;
};

}  // namespace qt_backend
