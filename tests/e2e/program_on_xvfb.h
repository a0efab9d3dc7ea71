#pragma once

#include "child_process.h"
#include "x_session.h"
#include "xvfb.h"

namespace e2e {

// A program alone on an X server of its own, with our connection to that server.
// Built in the order server, connection, program and torn down the other way round,
// also when a test fails half-way or a step of the start throws.
class ProgramOnXvfb {
 public:
  // DISPLAY is set for the program; the command's own variables come on top.
  explicit ProgramOnXvfb(Command program);

  Xvfb& server() { return server_; }
  XSession& x() { return x_; }
  ChildProcess& program() { return program_; }

 private:
  static Command WithDisplay(Command program, const std::string& display);

  Xvfb server_;
  XSession x_;
  ChildProcess program_;
};

}  // namespace e2e
