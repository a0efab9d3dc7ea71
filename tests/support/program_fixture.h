#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "klavut.h"
#include "klavut_project.h"
#include "quelltext.h"
#include "recording_backend.h"
#include "runtime.h"

namespace test {

// The program started on the recording back end, with run-time errors collected instead of
// shown. Every case starts from empty program-wide slots and an unarmed fault injector.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest();
  ~ProgramTest() override;

  // Starts the program as its entry does.
  void Start();

  KlavutForm& Main() const { return static_cast<KlavutForm&>(*main_); }
  rt::Label& Label1() const;
  rt::PictureBox& Picture(std::string_view name) const;
  rt::Control& ControlNamed(std::string_view name) const;

  // The user's side.
  void Click(std::string_view control) { backend_.Click(Main(), control); }
  void CloseMain() { backend_.Close(Main()); }
  void CloseSource();

  // The reference count of the main form and of each of its controls, in stored order.
  std::vector<int> References() const;

  RecordingBackend backend_;
  std::vector<rt::RunTimeError> errors_;
  rt::Runtime runtime_;
  rt::Ref<rt::Form> main_;
};

}  // namespace test
