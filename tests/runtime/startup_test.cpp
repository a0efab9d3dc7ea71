/*
 * Checks what the program does from Start() until its main window shows, and what is left when a
 * step on the way fails. Start() drives the forms against a backend that keeps a log, and the
 * tests then compare that log, the reported errors, the state of the controls, the reference
 * counts and the number of live texts. Two parameterised suites make one step fail per row, one
 * within Form_Load and one while the window or a control is being made. A fault has to be set
 * before Start(), because the steps it hits run inside that call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fault_injector.h"
#include "program_fixture.h"

namespace test {
namespace {

using StartupTest = ProgramTest;

const std::u16string kQuestion = u" Wie ist den heute \r    das Klavut ?? ";

// The log is compared whole, so an extra, missing or reordered call fails the test. Both pictures
// are created visible and switched off afterwards, and the label gets its question only once all
// controls exist. The show comes last, so the user never sees the state before these changes.
TEST_F(StartupTest, CreatesEveryControlVisibleThenLoadsThenShows) {
  Start();
  const std::vector<std::string> expected = {
      "window Klavut",
      "control Command1 visible",
      "control cmdexit visible",
      "control picregen visible",
      "control picsonne visible",
      "control cmdregen visible",
      "control cmdsonne visible",
      "control Label1 visible text 0",
      "visible picregen off",
      "visible picsonne off",
      "text Label1",
      "show Klavut",
  };
  EXPECT_EQ(backend_.log, expected);
  EXPECT_TRUE(errors_.empty());
}

// Nineteen code units stand before the carriage return and 18 after it, which gives index 19 and
// size 38. The search from 20 proves there is no second one, and the search for a line feed that
// the break was not turned into a pair.
TEST_F(StartupTest, QuestionIsExactlyItsCodeUnits) {
  Start();
  const std::u16string_view caption = Label1().Caption();
  ASSERT_EQ(caption.size(), 38u);
  EXPECT_EQ(caption, kQuestion);
  EXPECT_EQ(caption.find(u'\r'), 19u);
  EXPECT_EQ(caption.find(u'\r', 20), std::u16string_view::npos);
  EXPECT_EQ(caption.find(u'\n'), std::u16string_view::npos);
  EXPECT_EQ(backend_.WidgetOf("Label1").text, kQuestion);
}

TEST_F(StartupTest, ShowsBothPicturesHiddenAndTheLabelUnderlined) {
  Start();
  EXPECT_EQ(Picture("picsonne").Visible(), rt::False);
  EXPECT_EQ(Picture("picregen").Visible(), rt::False);
  EXPECT_TRUE(Label1().GetFont().underline);
  EXPECT_TRUE(Label1().GetFont().italic);
  EXPECT_EQ(Label1().GetFont().weight, 700);
  EXPECT_TRUE(backend_.WindowOf("Klavut").shown);
  EXPECT_EQ(Main().Caption(), u"Was f\u00FCr ein Klavut");
  EXPECT_EQ(backend_.WindowOf("Quelltext").exists, false);
  // Peek returning null shows that start-up makes no Quelltext object, not merely no window for
  // it.
  EXPECT_EQ(Quelltext.Peek(), nullptr);
}

TEST_F(StartupTest, FormLoadReleasesEverythingItTook) {
  const int texts_before = rt::String::Live();
  Start();
  // A reference that start-up took and did not give back would show here as a count above 1.
  EXPECT_EQ(References(), std::vector<int>(8, 1));
  // Only the label's own copy of the question remains.
  EXPECT_EQ(rt::String::Live(), texts_before + 1);
}

// One row: the given occurrence of an operation fails, and the error must name this object and
// interface. The two visibilities tell how far Form_Load got before it stopped.
struct LoadFailure {
  const char* name;
  const char* operation;
  int occurrence;
  const char* object;
  const char* interface;
  rt::Boolean picregen_visible;
  rt::Boolean picsonne_visible;
};

class FormLoadFailure : public ProgramTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(FormLoadFailure, StopsAtTheFailedStepAndReleasesEverything) {
  const LoadFailure& row = GetParam();
  const rt::Status status = static_cast<rt::Status>(0x800A0009);
  rt::FaultInjector::Fail(row.operation, status, row.occurrence);
  const int texts_before = rt::String::Live();
  Start();

  // An assertion rather than an expectation, since the lines below index the first error.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].status(), status);
  EXPECT_EQ(errors_[0].object(), row.object);
  EXPECT_EQ(errors_[0].interface(), row.interface);
  EXPECT_EQ(errors_[0].operation(), row.operation);

  EXPECT_EQ(Picture("picregen").Visible(), row.picregen_visible);
  EXPECT_EQ(Picture("picsonne").Visible(), row.picsonne_visible);
  EXPECT_TRUE(Label1().Caption().empty());
  EXPECT_EQ(References(), std::vector<int>(8, 1));
  // One text stays live even though the caption is empty; the texts made on the way to the failed
  // step must be gone.
  EXPECT_EQ(rt::String::Live(), texts_before + 1);
}

// The rows follow the order of the steps. Failing the first Visible leaves both pictures on,
// failing the second leaves only picsonne on, and the later rows find both off. The name function
// supplies the test suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EachTestedStep, FormLoadFailure,
    ::testing::Values(LoadFailure{"HidePicregen", "Visible", 1, "picregen", "PictureBox", rt::True, rt::True},
                      LoadFailure{"HidePicsonne", "Visible", 2, "picsonne", "PictureBox", rt::False, rt::True},
                      LoadFailure{"SetCaption", "Caption", 1, "Label1", "Label", rt::False, rt::False},
                      // Untested operations raise their error the same way out.
                      LoadFailure{"MakeChr", "Chr", 1, "", "", rt::False, rt::False},
                      LoadFailure{"SecondJoin", "VarCat", 2, "", "", rt::False, rt::False},
                      LoadFailure{"PlainText", "StrVarVal", 1, "", "", rt::False, rt::False}),
    [](const auto& row) { return std::string(row.param.name); });

// The window, or the Nth of the main form's seven controls, cannot be made.
struct MakeFailure {
  // Becomes the suffix of the test name.
  const char* name;
  bool window;
  // Counted from 1 in creation order; 0 lets every control be made.
  int control;
};

class FormThatCannotBeMade : public ProgramTest, public ::testing::WithParamInterface<MakeFailure> {};

// Unlike a failure inside Form_Load, which keeps the form loaded with its controls, a failure here
// must undo everything: no controls, no widgets, no window, and no live text beyond those counted
// before Start().
TEST_P(FormThatCannotBeMade, IsReportedAndLeavesNothingBehind) {
  backend_.fail_window_creation = GetParam().window;
  backend_.fail_control_creation = GetParam().control;
  const int texts_before = rt::String::Live();
  Start();

  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].object(), "Klavut");
  EXPECT_EQ(errors_[0].interface(), "Form");
  EXPECT_EQ(errors_[0].operation(), "Load");
  EXPECT_FALSE(Main().IsLoaded());
  EXPECT_EQ(Main().ControlCount(), 0u);
  EXPECT_EQ(runtime_.LoadedForms(), 0);
  EXPECT_FALSE(backend_.WindowOf("Klavut").exists);
  EXPECT_EQ(backend_.Widgets(), 0u);
  EXPECT_EQ(Main().References(), 1);
  EXPECT_EQ(rt::String::Live(), texts_before);
  // Form_Load did not run, and nothing was shown.
  for (const char* entry : {"visible picregen off", "text Label1", "show Klavut"}) {
    EXPECT_EQ(std::find(backend_.log.begin(), backend_.log.end(), entry), backend_.log.end()) << entry;
  }
}

INSTANTIATE_TEST_SUITE_P(Each, FormThatCannotBeMade,
                         ::testing::Values(MakeFailure{"Window", true, 0}, MakeFailure{"FirstControl", false, 1},
                                           MakeFailure{"MiddleControl", false, 4},
                                           MakeFailure{"LastControl", false, 7}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StartupTest, LabelPicturesAndButtonsWithoutProcedureRunNoCode) {
  Start();
  // A copy, so that the clicks cannot change what the log is compared with.
  const auto log_before = backend_.log;
  for (const char* control : {"Label1", "picsonne", "picregen"})
    Click(control);
  EXPECT_EQ(backend_.log, log_before);
  EXPECT_EQ(Label1().Caption(), kQuestion);
}

TEST(CheckStatus, CarriesStatusObjectInterfaceAndOperation) {
  test::RecordingBackend backend;
  rt::Runtime runtime(backend, [](const rt::RunTimeError&) {});
  // Declared after the runtime and the backend, so it is released before either of them is
  // destroyed.
  const rt::Ref<rt::Form> form(new KlavutForm);
  try {
    rt::CheckStatus(-5, *form, "Form", "Show");
    FAIL() << "CheckStatus returned";
  } catch (const rt::RunTimeError& error) {
    EXPECT_EQ(error.status(), -5);
    EXPECT_EQ(error.object(), "Klavut");
    EXPECT_EQ(error.interface(), "Form");
    EXPECT_EQ(error.operation(), "Show");
  }
}

}  // namespace
}  // namespace test
