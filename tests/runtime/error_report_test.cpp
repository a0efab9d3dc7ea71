#include <gtest/gtest.h>

#include "error_message.h"
#include "fault_injector.h"
#include "klavut.h"
#include "klavut_project.h"
#include "quelltext.h"
#include "recording_backend.h"
#include "runtime.h"
#include "slot.h"

namespace test {
namespace {

TEST(ErrorReport, MessageNamesStatusInDecimalAndHexObjectInterfaceAndOperation) {
  const rt::RunTimeError error(static_cast<rt::Status>(0x80004005), "picsonne", "PictureBox", "Visible");
  const std::u16string message = rt::RunTimeErrorMessage(error);
  for (const char16_t* part : {u"Laufzeitfehler", u"-2147467259", u"0x80004005", u"Objekt: picsonne",
                               u"Schnittstelle: PictureBox", u"Vorgang: Visible"}) {
    EXPECT_NE(message.find(part), std::u16string::npos)
        << std::string(part, part + std::char_traits<char16_t>::length(part));
  }
}

// Without a reporter of the test's own, the user is told and the run ends with a failure status.
struct DefaultReport {
  const char* name;
  int failing_control;       // a control the back end cannot make at start-up, or 0
  const char* failing_step;  // a step that fails in the click of cmdsonne, or null
};

class DefaultReporter : public ::testing::TestWithParam<DefaultReport> {
 protected:
  ~DefaultReporter() override {
    rt::FaultInjector::Clear();
    rt::Global.ClearForTests();
    Quelltext.ClearForTests();
  }

  RecordingBackend backend_;
};

TEST_P(DefaultReporter, ShowsTheErrorThenEndsTheRunWithStatusOne) {
  backend_.fail_control_creation = GetParam().failing_control;
  rt::Runtime runtime(backend_);
  rt::Ref<rt::Form> main;
  rt::OpenStartupForm(runtime, kKlavutProject, main);
  if (GetParam().failing_step) {
    rt::FaultInjector::Fail(GetParam().failing_step, rt::kFail);
    backend_.Click(*main, "cmdsonne");
  }
  EXPECT_EQ(backend_.ErrorsShown(), 1);
  EXPECT_TRUE(runtime.Ended());
  EXPECT_EQ(runtime.ExitStatus(), 1);
  EXPECT_EQ(backend_.QuitStatus(), std::optional<int>(1));
  // The run ends once, with the first status asked for.
  runtime.UnloadForm(*main);
  EXPECT_EQ(backend_.Quits(), 1);
}

INSTANTIATE_TEST_SUITE_P(Each, DefaultReporter,
                         ::testing::Values(DefaultReport{"FailedStepInAClick", 0, "FontUnderline"},
                                           DefaultReport{"ControlNotMadeAtStart", 3, nullptr}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace test
