#pragma once

#include <memory>

#include "peer.h"

namespace win32_backend {

// The Windows window system: plain Win32, one GUI thread, one message loop.
class Backend : public rt::Backend {
 public:
  Backend();

  std::unique_ptr<rt::FormPeer> CreateFormWindow(rt::Form& form, rt::PeerEvents& events) override;
  int Run() override;
  void Quit(int exit_status) override;
  void ShowRunTimeError(const rt::RunTimeError& error) override;

 private:
  bool classes_registered_;
};

}  // namespace win32_backend
