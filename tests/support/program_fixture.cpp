/*
 * Runs the program against the recording back end and lets a test find controls, close windows and
 * read reference counts. Start hands main_ to the runtime, and the lookups and counts dereference
 * it, so Start comes first. Run-time errors are collected in errors_.
 */
#include "program_fixture.h"

#include "fault_injector.h"
#include "release_recorder.h"
#include "slot.h"

namespace test {

// errors_ and backend_ are declared before runtime_, so both are destroyed after it.
ProgramTest::ProgramTest() : runtime_(backend_, [this](const rt::RunTimeError& error) { errors_.push_back(error); }) {}

// This body runs before the members are destroyed, so the program-wide slots are emptied while
// runtime_ still exists.
ProgramTest::~ProgramTest() {
  rt::FaultInjector::Clear();
  rt::ReleaseRecorder::Stop();
  Quelltext.ClearForTests();
  rt::Global.ClearForTests();
}

void ProgramTest::Start() {
  rt::OpenStartupForm(runtime_, kKlavutProject, main_);
}

rt::Control& ProgramTest::ControlNamed(std::string_view name) const {
  for (std::size_t i = 0; i < main_->ControlCount(); ++i) {
    if (main_->ControlAt(i).Name() == name)
      return main_->ControlAt(i);
  }
  throw std::out_of_range(std::string(name));
}

rt::Label& ProgramTest::Label1() const {
  return static_cast<rt::Label&>(ControlNamed("Label1"));
}

rt::PictureBox& ProgramTest::Picture(std::string_view name) const {
  return static_cast<rt::PictureBox&>(ControlNamed(name));
}

void ProgramTest::CloseSource() {
  if (QuelltextForm* source = Quelltext.Peek())
    backend_.Close(*source);
}

std::vector<int> ProgramTest::References() const {
  // The form's count comes first, so control i is at index i + 1.
  std::vector<int> counts{main_->References()};
  for (std::size_t i = 0; i < main_->ControlCount(); ++i)
    counts.push_back(main_->ControlAt(i).References());
  return counts;
}

}  // namespace test
