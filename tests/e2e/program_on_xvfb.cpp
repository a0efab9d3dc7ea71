#include "program_on_xvfb.h"

namespace e2e {

ProgramOnXvfb::ProgramOnXvfb(Command program)
    : x_(server_.display()), program_(WithDisplay(std::move(program), server_.display())) {}

Command ProgramOnXvfb::WithDisplay(Command program, const std::string& display) {
  program.env.insert(program.env.begin(), {"DISPLAY", display});
  return program;
}

}  // namespace e2e
