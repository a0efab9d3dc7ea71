#pragma once

#include <QApplication>
#include <QIcon>
#include <memory>

#include "application.h"
#include "peer.h"

namespace qt_backend {

// The Linux window system: Qt 6 Widgets.
class Backend : public rt::Backend {
 public:
  Backend();

  std::unique_ptr<rt::FormPeer> CreateFormWindow(rt::Form& form, rt::PeerEvents& events) override;
  int Run() override;
  void Quit(int exit_status) override;
  void ShowRunTimeError(const rt::RunTimeError& error) override;

 private:
  // Made only when no application exists yet, so that tests can bring their own.
  std::unique_ptr<Application> application_;
  QIcon default_icon_;
};

}  // namespace qt_backend
