/*
 * Checks when procedures let go of the objects and texts they hold. One table records the releases
 * of a procedure, whether it finishes or stops at a failing step, and compares them in order with
 * a written list. The other reads the form's reference count from inside a back-end call, to show
 * that the procedure keeps the form alive while it runs. Both start from a running program that
 * shows the question.
 */
#include <gtest/gtest.h>

#include <optional>

#include "fault_injector.h"
#include "program_fixture.h"
#include "release_recorder.h"

namespace test {
namespace {

const std::u16string kSun = u" Die Sonne \r  scheint heute ";
const std::u16string kRain = u" Es regnet \r  heute ";
const std::u16string kQuestion = u" Wie ist den heute \r    das Klavut ?? ";

// Builds an expected entry in the recorder's form, a kind word and then the text or, in Object,
// the name.
std::u16string Text(std::u16string_view text) {
  return u"text " + std::u16string(text);
}

std::u16string Object(std::u16string_view name) {
  return u"object " + std::u16string(name);
}

class FrameTest : public ProgramTest {
 protected:
  void SetUp() override { Start(); }
};

// A procedure's releases, in order, on its way out at the end or after a run-time error.
struct Releases {
  const char* name;
  const char* button;  // the answer clicked, or null to dispatch Form_Load
  const char* failing;
  // Which call of the failing operation is hit; unused when failing is null.
  int occurrence;
  std::vector<std::u16string> expected;
};

class ReleaseOrder : public FrameTest, public ::testing::WithParamInterface<Releases> {};

TEST_P(ReleaseOrder, FollowsTheFrame) {
  const Releases& row = GetParam();
  if (row.failing)
    rt::FaultInjector::Fail(row.failing, rt::kFail, row.occurrence);
  // Started after the program is up, so that releases made during start-up stay out of the list.
  rt::ReleaseRecorder::Start();
  if (row.button) {
    Click(row.button);
  } else {
    // The empty control name selects the form's own event procedure. No control takes part, so
    // these lists end with the form and not with a button.
    runtime_.Dispatch(rt::FindProcedure(Main().Events(), {}, rt::Event::kLoad), Main());
  }
  EXPECT_EQ(rt::ReleaseRecorder::Recorded(), row.expected);
  EXPECT_EQ(errors_.size(), row.failing ? 1u : 0u);
}

// Each list begins with the objects used for single steps: two pictures, then the label for its
// underline. What is left on the way out follows, ending with the form and, for a click, the
// button. When Caption fails, Text(kQuestion) is absent because the label keeps its old caption.
// When the second join fails, the full sentence was never made, so only the carriage return and
// the first join are released.
INSTANTIATE_TEST_SUITE_P(
    Procedures, ReleaseOrder,
    ::testing::Values(Releases{"AnswerToItsEnd",
                               "cmdsonne",
                               nullptr,
                               0,
                               {Object(u"picsonne"), Object(u"picregen"), Object(u"Label1"),
                                // The label lets go of its old caption as it takes the new one.
                                Text(kQuestion), Text(kSun), Object(u"Label1"), Text(u"\r"), Text(u" Die Sonne \r"),
                                Text(kSun), Object(u"Klavut"), Object(u"cmdsonne")}},
                      Releases{
                          "AnswerWhoseCaptionFails",
                          "cmdregen",
                          "Caption",
                          1,
                          {Object(u"picregen"), Object(u"picsonne"), Object(u"Label1"), Text(kRain), Object(u"Label1"),
                           Text(u"\r"), Text(u" Es regnet \r"), Text(kRain), Object(u"Klavut"), Object(u"cmdregen")}},
                      Releases{"LoadWhosePlainTextFails",
                               nullptr,
                               "StrVarVal",
                               1,
                               {Object(u"picregen"), Object(u"picsonne"), Object(u"Label1"), Text(u"\r"),
                                Text(u" Wie ist den heute \r"), Text(kQuestion), Object(u"Klavut")}},
                      Releases{"LoadWhoseSecondJoinFails",
                               nullptr,
                               "VarCat",
                               2,
                               {Object(u"picregen"), Object(u"picsonne"), Object(u"Label1"), Text(u"\r"),
                                Text(u" Wie ist den heute \r"), Object(u"Klavut")}}),
    [](const auto& row) { return std::string(row.param.name); });

// A procedure holds its form for its whole run, whatever it calls; each row reads the form's
// count inside one call to the peer.
struct HeldForm {
  const char* name;
  const char* button;
  const char* peer_call;
  // Counted on top of the references that exist before the click.
  int held;  // references the procedure holds then
};

class FormHeld : public FrameTest, public ::testing::WithParamInterface<HeldForm> {};

TEST_P(FormHeld, ForTheWholeRun) {
  const HeldForm& row = GetParam();
  const int before = Main().References();
  // Stays empty if the peer call never happens, and the comparison below then fails instead of
  // passing by accident.
  std::optional<int> during;
  // Runs inside the back-end call, while the procedure is still on the stack, which is the only
  // time its own references can be seen.
  backend_.on_log = [&](const std::string& entry) {
    if (entry == row.peer_call)
      during = Main().References();
  };
  Click(row.button);
  // The lambda refers to locals of this test body, while backend_ lives on into the fixture's
  // teardown, so it must be removed here.
  backend_.on_log = nullptr;
  // With one reference before the click, the cmdexit row must read 1 + 2 = 3 while the window is
  // destroyed.
  EXPECT_EQ(during, before + row.held);
  EXPECT_EQ(Main().References(), before);
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(Procedures, FormHeld,
                         ::testing::Values(HeldForm{"AnswerSetsCaption", "cmdsonne", "text Label1", 1},
                                           // Unload gets a reference of its own besides the procedure's.
                                           HeldForm{"UnloadInItsOwnClick", "cmdexit", "destroy Klavut", 2},
                                           HeldForm{"ShowOfTheSourceForm", "Command1", "show Quelltext", 1}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace test
