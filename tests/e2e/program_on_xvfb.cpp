/*
 * Ties server, window manager, connection and program together by handing each the server's
 * display name, which is why server_ must be built first.
 */
#include "program_on_xvfb.h"

namespace e2e {

ProgramOnXvfb::ProgramOnXvfb(Command program, Desk desk)
    : window_manager_(StartWindowManager(desk, server_.display())),
      x_(server_.display()),
      program_(WithDisplay(std::move(program), server_.display())) {}

Command ProgramOnXvfb::WithDisplay(Command program, const std::string& display) {
  // Put in front, so that a DISPLAY the command brings itself comes later in the list.
  program.env.insert(program.env.begin(), {"DISPLAY", display});
  return program;
}

std::unique_ptr<WindowManager> ProgramOnXvfb::StartWindowManager(Desk desk, const std::string& display) {
  if (desk == Desk::kBareXvfb)
    return nullptr;
  return std::make_unique<WindowManager>(display);
}

bool ProgramOnXvfb::CloseWindow(WindowId window, std::chrono::milliseconds timeout) {
  if (window_manager_)
    return WindowManager::Close(x_, window, timeout);
  return x_.RequestClose(window);
}

}  // namespace e2e
