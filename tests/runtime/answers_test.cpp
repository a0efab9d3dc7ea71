/*
 * Clicks controls of the main form on a recording back end and checks what each answer leaves in
 * the model, the widgets and the reference counts. Every fixture here starts the program before
 * the test body, so a test begins at the question, with both pictures hidden and the label
 * underlined. Two tables drive most of the checks: click sequences that succeed, and answers
 * stopped at a chosen step.
 */
#include <gtest/gtest.h>

#include "fault_injector.h"
#include "program_fixture.h"

namespace test {
namespace {

// In kSun and kRain a lone carriage return follows eleven code units, and the spaces around it
// count: kSun is 11 + 1 + 16 = 28 units, kRain 11 + 1 + 8 = 20.
const std::u16string kSun = u" Die Sonne \r  scheint heute ";
const std::u16string kRain = u" Es regnet \r  heute ";
const std::u16string kQuestion = u" Wie ist den heute \r    das Klavut ?? ";

class AnswersTest : public ProgramTest {
 protected:
  void SetUp() override { Start(); }

  // Holds after a completed answer: one picture is visible, the other hidden, and the underline
  // that the question started with is gone.
  void ExpectAnswer(bool sun) {
    EXPECT_EQ(Picture("picsonne").Visible(), sun ? rt::True : rt::False);
    EXPECT_EQ(Picture("picregen").Visible(), sun ? rt::False : rt::True);
    EXPECT_EQ(Label1().Caption(), sun ? kSun : kRain);
    EXPECT_FALSE(Label1().GetFont().underline);
    // The window shows what the model holds.
    EXPECT_EQ(backend_.WidgetOf("picsonne").visible, sun);
    EXPECT_EQ(backend_.WidgetOf("picregen").visible, !sun);
    EXPECT_EQ(backend_.WidgetOf("Label1").text, sun ? kSun : kRain);
    EXPECT_FALSE(backend_.WidgetOf("Label1").underline);
  }
};

TEST_F(AnswersTest, SentencesAreExactlyTheirCodeUnits) {
  for (const auto& [button, sentence, length] :
       {std::tuple{"cmdsonne", kSun, 28u}, std::tuple{"cmdregen", kRain, 20u}}) {
    Click(button);
    const std::u16string_view caption = Label1().Caption();
    EXPECT_EQ(caption, sentence);
    EXPECT_EQ(caption.size(), length);
    EXPECT_EQ(caption.find(u'\r'), 11u);
    EXPECT_EQ(caption.find(u'\n'), std::u16string_view::npos);
  }
}

struct Sequence {
  const char* name;
  std::vector<const char*> clicks;
};

class ClickSequence : public AnswersTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(ClickSequence, ShowsExactlyTheLastAnswer) {
  // Taken while the label holds the question. An answer swaps one caption for another, so a higher
  // count at the end means a text was not released.
  const int texts_before = rt::String::Live();
  for (const char* button : GetParam().clicks)
    Click(button);
  // Anything but cmdsonne counts as rain here, so a row may end with a click that gives no answer
  // only if its last answer was rain, as the row ending in picregen does.
  ExpectAnswer(std::string_view(GetParam().clicks.back()) == "cmdsonne");
  EXPECT_TRUE(errors_.empty());
  // The clicks must give back every reference they took, which leaves each of the eight counts at
  // one.
  EXPECT_EQ(References(), std::vector<int>(8, 1));
  EXPECT_EQ(rt::String::Live(), texts_before);
  EXPECT_EQ(Main().Caption(), u"Was f\u00FCr ein Klavut");
  EXPECT_EQ(Quelltext.Peek(), nullptr);
}

// Rain comes first, at i = 0, so an odd count also ends with rain: for 101 clicks the last index
// is 100, which is even.
std::vector<const char*> Alternating(int clicks) {
  std::vector<const char*> sequence;
  for (int i = 0; i < clicks; ++i)
    sequence.push_back(i % 2 ? "cmdsonne" : "cmdregen");
  return sequence;
}

INSTANTIATE_TEST_SUITE_P(
    States, ClickSequence,
    ::testing::Values(Sequence{"FirstSun", {"cmdsonne"}}, Sequence{"FirstRain", {"cmdregen"}},
                      Sequence{"RepeatedSun", {"cmdsonne", "cmdsonne", "cmdsonne"}},
                      Sequence{"RepeatedRain", {"cmdregen", "cmdregen"}},
                      Sequence{"SunThenRain", {"cmdsonne", "cmdregen"}},
                      Sequence{"RainThenSun", {"cmdregen", "cmdsonne"}}, Sequence{"ManyAlternating", Alternating(101)},
                      Sequence{"LabelAndPicturesBetween", {"cmdsonne", "Label1", "picsonne", "cmdregen", "picregen"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AnswersTest, ProcedureAtItsEndReturnsZero) {
  // Dispatch returns the procedure's status, which the tests that use Click do not read.
  const rt::Procedure sun = rt::FindProcedure(Main().Events(), "cmdsonne", rt::Event::kClick);
  ASSERT_NE(sun, nullptr);
  EXPECT_EQ(runtime_.Dispatch(sun, Main()), rt::kOk);
}

TEST_F(AnswersTest, ButtonsKeepEverything) {
  Click("cmdsonne");
  Click("cmdregen");
  for (const auto& [name, caption] : {std::pair{"cmdsonne", u"Heute Sonne"}, std::pair{"cmdregen", u"Leider Regen"},
                                      std::pair{"Command1", u"Quelltext"}, std::pair{"cmdexit", u"Ende"}}) {
    auto& button = static_cast<rt::CommandButton&>(ControlNamed(name));
    EXPECT_EQ(button.Caption(), std::u16string_view(caption));
    EXPECT_EQ(button.Visible(), rt::True);
  }
}

// A positive status is a success too: every step goes on to the next.
class PositiveStatusTest : public AnswersTest {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, which starts the program, so that the start-up steps meet
    // the positive status too.
    backend_.success_status = 1;
    AnswersTest::SetUp();
  }
};

TEST_F(PositiveStatusTest, EveryProcedureRunsToItsEnd) {
  EXPECT_EQ(backend_.WidgetOf("Label1").text, kQuestion);
  EXPECT_TRUE(backend_.WindowOf("Klavut").shown);
  Click("cmdsonne");
  ExpectAnswer(true);
  Click("cmdregen");
  ExpectAnswer(false);
  Click("Command1");
  EXPECT_TRUE(backend_.WindowOf("Quelltext").shown);
  Click("cmdexit");
  EXPECT_FALSE(Main().IsLoaded());
  EXPECT_TRUE(errors_.empty());
}

// What a failing step leaves: the steps before it stay done, the ones after it do not run.
struct AnswerFailure {
  const char* name;
  const char* before;  // an answer given first, or null for the question
  const char* button;
  const char* operation;
  // Which call of the operation fails, counted from when the fault is set: for Visible, 1 is the
  // picture being shown and 2 the one being hidden.
  int occurrence;
  rt::Boolean picsonne;
  rt::Boolean picregen;
  bool underline;
  std::u16string caption;
};

class AnswerFailureTest : public AnswersTest, public ::testing::WithParamInterface<AnswerFailure> {};

TEST_P(AnswerFailureTest, LeavesEarlierStepsDoneAndReleasesEverything) {
  const AnswerFailure& row = GetParam();
  if (row.before)
    Click(row.before);
  // Counted after the earlier answer, so that answer's caption belongs to the baseline and the
  // failed click must add nothing to it.
  const int texts_before = rt::String::Live();
  // Set after the earlier answer, whose own calls would otherwise use up the occurrence.
  rt::FaultInjector::Fail(row.operation, rt::kFail, row.occurrence);
  Click(row.button);

  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].operation(), row.operation);
  EXPECT_EQ(Picture("picsonne").Visible(), row.picsonne);
  EXPECT_EQ(Picture("picregen").Visible(), row.picregen);
  EXPECT_EQ(Label1().GetFont().underline, row.underline);
  EXPECT_EQ(Label1().Caption(), row.caption);
  EXPECT_EQ(References(), std::vector<int>(8, 1));
  EXPECT_EQ(rt::String::Live(), texts_before);
}

// An answer shows one picture, hides the other, clears the underline, builds its text with Chr,
// two VarCat joins and StrVarVal, then sets the caption. In HideFailsAfterOtherAnswer, rain has
// left picregen visible; the sun click shows picsonne and fails at the second Visible, so both
// pictures are visible and the caption is still kRain. A failure from Chr onwards finds the
// underline already cleared but the old caption in place.
INSTANTIATE_TEST_SUITE_P(
    EachStep, AnswerFailureTest,
    ::testing::Values(
        AnswerFailure{"ShowFails", nullptr, "cmdsonne", "Visible", 1, rt::False, rt::False, true, kQuestion},
        AnswerFailure{"HideFailsAfterOtherAnswer", "cmdregen", "cmdsonne", "Visible", 2, rt::True, rt::True, false,
                      kRain},
        AnswerFailure{"UnderlineFails", nullptr, "cmdregen", "FontUnderline", 1, rt::False, rt::True, true, kQuestion},
        AnswerFailure{"CaptionFails", nullptr, "cmdsonne", "Caption", 1, rt::True, rt::False, false, kQuestion},
        AnswerFailure{"CaptionFailsAfterOtherAnswer", "cmdsonne", "cmdregen", "Caption", 1, rt::False, rt::True, false,
                      kSun},
        AnswerFailure{"ChrFails", nullptr, "cmdsonne", "Chr", 1, rt::True, rt::False, false, kQuestion},
        AnswerFailure{"SecondJoinFails", nullptr, "cmdregen", "VarCat", 2, rt::False, rt::True, false, kQuestion},
        AnswerFailure{"PlainTextFails", "cmdregen", "cmdsonne", "StrVarVal", 1, rt::True, rt::False, false, kRain}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace test
