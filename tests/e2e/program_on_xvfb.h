#pragma once

#include <chrono>
#include <memory>

#include "child_process.h"
#include "desk.h"
#include "window_manager.h"
#include "x_session.h"
#include "xvfb.h"

namespace e2e {

// A program on an X server of its own, alone or with a window manager, with our connection to
// that server. Built in the order server, window manager, connection, program and torn down the
// other way round, also when a test fails half-way or a step of the start throws.
class ProgramOnXvfb {
 public:
  // DISPLAY is set for the program; the command's own variables come on top.
  explicit ProgramOnXvfb(Command program, Desk desk = Desk::kBareXvfb);

  Xvfb& server() { return server_; }
  XSession& x() { return x_; }
  ChildProcess& program() { return program_; }

  // The desk's close of a window: the window manager's own, else the WM_DELETE_WINDOW message a
  // window manager sends. False when the window takes neither.
  bool CloseWindow(WindowId window, std::chrono::milliseconds timeout);

 private:
  static Command WithDisplay(Command program, const std::string& display);
  static std::unique_ptr<WindowManager> StartWindowManager(Desk desk, const std::string& display);

  Xvfb server_;
  std::unique_ptr<WindowManager> window_manager_;  // none on a bare server
  XSession x_;
  ChildProcess program_;
};

}  // namespace e2e
