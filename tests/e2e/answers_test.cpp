#include <map>
#include <optional>
#include <vector>

#include "klavut_fixture.h"

namespace klavut_e2e {
namespace {

enum class Input { kClickSonne, kClickRegen, kSpace, kTab, kEscape };

struct Step {
  Input input;
  std::optional<Answer> shows;  // nothing: no visible change to wait for
};

struct AnswersCase {
  const char* name;
  std::vector<Step> steps;
};

// Names the case in gtest's messages instead of dumping its bytes.
void PrintTo(const AnswersCase& c, std::ostream* out) {
  *out << c.name;
}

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
      case Input::kTab:
        return PressKey("Tab");
      case Input::kEscape:
        return PressKey("Escape");
    }
  }
};

// An answer's label differs from the question's and the other answer's, and is the same each time.
TEST_P(AnswersTest, ShowsTheAnswerOfTheLastButton) {
  const Rect label = kLabel.Within(main_area_);
  std::map<std::optional<Answer>, std::vector<e2e::Rgb>> labels;
  labels[std::nullopt] = x().Grab(label).Pixels(label);

  for (const Step& step : GetParam().steps) {
    ASSERT_NO_FATAL_FAILURE(Apply(step.input));
    if (!step.shows)
      continue;
    const Answer answer = *step.shows;
    SCOPED_TRACE(Name(answer));
    const std::string complaint = WaitForLook(main_area_, [&](const Screenshot& shot) {
      std::string result = CheckAnswer(shot, answer);
      const auto pixels = shot.Pixels(label);
      for (const auto& [state, seen] : labels) {
        if (state != answer && pixels == seen)
          result += std::string("; label as for the ") + (state ? Name(*state) : "question");
        if (state == answer && pixels != seen)
          result += "; label differs from the same answer before";
      }
      return result;
    });
    ASSERT_EQ(complaint, "");
    labels[answer] = x().Grab(label).Pixels(label);
  }
}

// The focus starts on "Heute Sonne"; Tab moves it to "Leider Regen"; Escape does nothing.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AnswersTest,
    ::testing::Values(
        AnswersCase{"SunClick", {{Input::kClickSonne, Answer::kSun}}},
        AnswersCase{"RainClick", {{Input::kClickRegen, Answer::kRain}}},
        AnswersCase{"SunThenRainThenSun",
                    {{Input::kClickSonne, Answer::kSun},
                     {Input::kClickRegen, Answer::kRain},
                     {Input::kClickSonne, Answer::kSun}}},
        AnswersCase{"SameAnswerTwice", {{Input::kClickRegen, Answer::kRain}, {Input::kClickRegen, Answer::kRain}}},
        AnswersCase{"SpaceOnInitialFocus", {{Input::kSpace, Answer::kSun}}},
        AnswersCase{"TabThenSpace", {{Input::kTab, std::nullopt}, {Input::kSpace, Answer::kRain}}},
        AnswersCase{"EscapeKeepsWindowAndFocus", {{Input::kEscape, std::nullopt}, {Input::kSpace, Answer::kSun}}}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace klavut_e2e
