#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "klavut_look.h"
#include "program_on_xvfb.h"

namespace klavut_e2e {

using namespace std::chrono_literals;

inline constexpr std::chrono::milliseconds kWindowTimeout = 10s;
inline constexpr std::chrono::milliseconds kLookTimeout = 5s;
inline constexpr std::chrono::milliseconds kExitTimeout = 10s;
// Long enough for the answer to any input to have shown.
inline constexpr std::chrono::milliseconds kLookHold = 1s;

// For the suites whose cases a window manager changes: each runs on every desk.
inline constexpr e2e::Desk kEveryDesk[] = {e2e::Desk::kBareXvfb, e2e::Desk::kOpenbox};

// klavut on an X server of its own, its main window found and painted with the question.
class KlavutTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { run_.reset(); }

  // The program as the fixture starts it; a test may start it otherwise.
  virtual e2e::Command ProgramCommand() const;
  // What runs beside the program; a suite run on several desks takes it from its parameter.
  virtual e2e::Desk desk() const { return e2e::Desk::kBareXvfb; }

  e2e::XSession& x() { return run_->x(); }
  e2e::ChildProcess& program() { return run_->program(); }
  // As the desk's window manager closes a window; false when it cannot.
  bool CloseWindow(e2e::WindowId window) { return run_->CloseWindow(window, kWindowTimeout); }

  // `control` relative to the main window's client area.
  void Click(const Rect& control) { x().Click(control.Within(main_area_)); }
  // Into the main window, which is given the focus first.
  void PressKey(const std::string& key);
  // Polls shots of `area` until `check` has nothing to complain about; returns its last complaint.
  std::string WaitForLook(const Rect& area, const std::function<std::string(const Screenshot&)>& check);
  // Polls shots of `area` for kLookHold; returns the first complaint of `check`, "" when it had none.
  std::string KeepsLookFor(const Rect& area, const std::function<std::string(const Screenshot&)>& check);

  e2e::WindowId main_window_ = 0;
  Rect main_area_;

 private:
  // Polls until the check's complaint is empty (until_fine) or not; returns the last complaint.
  std::string PollLook(const Rect& area, const std::function<std::string(const Screenshot&)>& check,
                       std::chrono::milliseconds period, bool until_fine);

  std::unique_ptr<e2e::ProgramOnXvfb> run_;
};

}  // namespace klavut_e2e
