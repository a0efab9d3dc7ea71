#include <map>
#include <optional>
#include <vector>

#include "klavut_fixture.h"

namespace klavut_e2e {
namespace {

enum class Input { kClickSonne, kClickRegen, kSpace, kReturn, kKeypadEnter, kTab, kEscape };

// What a step leads to.
enum class Then {
  kNothingToWaitFor,
  kSun,
  kRain,
  kSameLook,  // the window keeps its look for a while: the input did nothing
  kProgramEnds,
};

struct Step {
  Input input;
  Then then = Then::kNothingToWaitFor;
};

struct AnswersCase {
  const char* name;
  std::vector<Step> steps;
};

// Names the case in gtest's messages instead of dumping its bytes.
void PrintTo(const AnswersCase& c, std::ostream* out) {
  *out << c.name;
}

// The question or an answer.
using Look = std::optional<Answer>;

class AnswersTest : public KlavutTest, public ::testing::WithParamInterface<AnswersCase> {
 protected:
  void Apply(Input input) {
    switch (input) {
      case Input::kClickSonne:
        return Click(kCmdSonne);
      case Input::kClickRegen:
        return Click(kCmdRegen);
      case Input::kSpace:
        return PressKey("space");
      case Input::kReturn:
        return PressKey("Return");
      case Input::kKeypadEnter:
        return PressKey("KP_Enter");
      case Input::kTab:
        return PressKey("Tab");
      case Input::kEscape:
        return PressKey("Escape");
    }
  }

  // What is wrong with the shot for `look`. An answer's label differs from the question's and the
  // other answer's, and is the same each time.
  std::string CheckLook(const Screenshot& shot, Look look) const {
    std::string result = look ? CheckAnswer(shot, *look) : CheckQuestion(shot);
    const Rect label = kLabel.Within(main_area_);
    const auto pixels = shot.Pixels(label);
    for (const auto& [state, seen] : labels_) {
      if (state != look && pixels == seen)
        result += std::string("; label as for the ") + (state ? Name(*state) : "question");
      if (state == look && pixels != seen)
        result += "; label differs from the same answer before";
    }
    return result;
  }

  void ExpectAnswer(Answer answer) {
    SCOPED_TRACE(Name(answer));
    const auto check = [&](const Screenshot& shot) { return CheckLook(shot, answer); };
    ASSERT_EQ(WaitForLook(main_area_, check), "");
    labels_[answer] = LabelPixels();
    look_ = answer;
  }

  // The look of the last step holds.
  void ExpectSameLook() {
    const auto check = [&](const Screenshot& shot) { return CheckLook(shot, look_); };
    ASSERT_EQ(KeepsLookFor(main_area_, check), "") << "the input changed the window";
  }

  void RememberQuestion() { labels_[std::nullopt] = LabelPixels(); }

 private:
  std::vector<e2e::Rgb> LabelPixels() {
    const Rect label = kLabel.Within(main_area_);
    return x().Grab(label).Pixels(label);
  }

  std::map<Look, std::vector<e2e::Rgb>> labels_;
  Look look_;
};

TEST_P(AnswersTest, ShowsTheAnswerOfTheLastButton) {
  RememberQuestion();
  for (const Step& step : GetParam().steps) {
    ASSERT_NO_FATAL_FAILURE(Apply(step.input));
    switch (step.then) {
      case Then::kNothingToWaitFor:
        break;
      case Then::kSun:
        ASSERT_NO_FATAL_FAILURE(ExpectAnswer(Answer::kSun));
        break;
      case Then::kRain:
        ASSERT_NO_FATAL_FAILURE(ExpectAnswer(Answer::kRain));
        break;
      case Then::kSameLook:
        ASSERT_NO_FATAL_FAILURE(ExpectSameLook());
        break;
      case Then::kProgramEnds:
        ASSERT_EQ(program().WaitForExit(kExitTimeout), e2e::ExitStatus::Exited(0));
        break;
    }
  }
}

// The focus starts on "Heute Sonne"; Tab moves it to "Leider Regen", then to a visible picture and
// "Ende". Return and keypad Enter press the focused button as Space does and nothing else: on a
// picture they do nothing. Escape does nothing.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AnswersTest,
    ::testing::Values(
        AnswersCase{"SunClick", {{Input::kClickSonne, Then::kSun}}},
        AnswersCase{"RainClick", {{Input::kClickRegen, Then::kRain}}},
        AnswersCase{
            "SunThenRainThenSun",
            {{Input::kClickSonne, Then::kSun}, {Input::kClickRegen, Then::kRain}, {Input::kClickSonne, Then::kSun}}},
        AnswersCase{"SameAnswerTwice", {{Input::kClickRegen, Then::kRain}, {Input::kClickRegen, Then::kRain}}},
        AnswersCase{"SpaceOnInitialFocus", {{Input::kSpace, Then::kSun}}},
        AnswersCase{"TabThenSpace", {{Input::kTab}, {Input::kSpace, Then::kRain}}},
        AnswersCase{"ReturnOnInitialFocus", {{Input::kReturn, Then::kSun}}},
        AnswersCase{"TabThenKeypadEnter", {{Input::kTab}, {Input::kKeypadEnter, Then::kRain}}},
        AnswersCase{"ReturnOnAPictureDoesNothing",
                    {{Input::kSpace, Then::kSun},
                     {Input::kTab},
                     {Input::kTab},
                     {Input::kReturn, Then::kSameLook},
                     {Input::kTab},
                     {Input::kSpace, Then::kProgramEnds}}},
        AnswersCase{"EscapeKeepsWindowAndFocus", {{Input::kEscape}, {Input::kSpace, Then::kSun}}}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace klavut_e2e
