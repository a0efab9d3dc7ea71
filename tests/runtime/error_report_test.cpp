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
TEST(ErrorReport, DefaultReporterShowsTheErrorThenEndsTheRunWithStatusOne) {
  RecordingBackend backend;
  {
    rt::Runtime runtime(backend);
    rt::Ref<rt::Form> main;
    rt::OpenStartupForm(runtime, kKlavutProject, main);
    rt::FaultInjector::Fail("FontUnderline", rt::kFail);
    backend.Click(*main, "cmdsonne");
    EXPECT_EQ(backend.ErrorsShown(), 1);
    EXPECT_TRUE(runtime.Ended());
    EXPECT_EQ(runtime.ExitStatus(), 1);
    EXPECT_EQ(backend.QuitStatus(), std::optional<int>(1));
    // The run ends once, with the first status asked for.
    runtime.UnloadForm(*main);
    EXPECT_EQ(backend.Quits(), 1);
  }
  rt::FaultInjector::Clear();
  rt::Global.ClearForTests();
  Quelltext.ClearForTests();
}

}  // namespace
}  // namespace test
