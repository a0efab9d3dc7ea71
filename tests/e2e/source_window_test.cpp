/*
 * Drives the program's main and source windows through scripted sequences of opening and closing,
 * and checks after each step which windows exist. A case is a list of steps, each pairing an
 * action with the windows expected afterwards. The test applies the action, polls until the window
 * counts match, then settles and counts again, so that a surplus window or a wrongful exit has
 * time to show. A sequence has to end with no window open, and the process must then exit with
 * status 0.
 */
#include <optional>
#include <tuple>
#include <vector>

#include "klavut_fixture.h"
#include "wait.h"

namespace klavut_e2e {
namespace {

enum class Action { kQuelltext, kEnde, kCloseMain, kCloseSource };

// Which windows are open after an action; none open means the process has ended with status 0.
struct Open {
  bool main;
  bool source;
};

struct Step {
  Action action;
  Open after;
};

struct SourceCase {
  const char* name;
  std::vector<Step> steps;
};

// Names the case in gtest's messages instead of dumping its bytes.
void PrintTo(const SourceCase& c, std::ostream* out) {
  *out << c.name;
}

// The parameter is a pair: the desk, handed to the fixture through desk(), and the sequence that
// the test body walks through.
class SourceWindowTest : public KlavutTest, public ::testing::WithParamInterface<std::tuple<e2e::Desk, SourceCase>> {
 protected:
  e2e::Desk desk() const override { return std::get<e2e::Desk>(GetParam()); }

  void Apply(Action action) {
    switch (action) {
      case Action::kQuelltext:
        return Click(kCommand1);
      case Action::kEnde:
        return Click(kCmdExit);
      case Action::kCloseMain:
        return Close(kMainTitle);
      case Action::kCloseSource:
        return Close(kSourceTitle);
    }
  }

  // Looks the window up afresh on each call, since a source window opened again need not keep its
  // id. A failed ASSERT leaves only this function, so the test body wraps Apply in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  void Close(const std::string& title) {
    const auto window = x().FindWindow(title, kWindowTimeout);
    ASSERT_TRUE(window) << "no window titled " << title << " to close";
    ASSERT_TRUE(CloseWindow(*window)) << title << " cannot be closed";
  }

  // Once an answer click has been painted, every earlier click has been handled and what it mapped is mapped.
  void SettleThroughMainWindow() {
    // The answer has to change on each call: waiting for the look already on screen would succeed
    // before the new click was handled. Starting from kRain, the first call clicks kCmdSonne, the
    // second kCmdRegen, and so on.
    answer_ = answer_ == Answer::kSun ? Answer::kRain : Answer::kSun;
    Click(answer_ == Answer::kSun ? kCmdSonne : kCmdRegen);
    ASSERT_EQ(WaitForLook(main_area_, [&](const Screenshot& shot) { return CheckAnswer(shot, answer_); }), "")
        << "the main window does not answer";
  }

  void ExpectSourceWindow() {
    const auto window = x().FindWindow(kSourceTitle, kWindowTimeout);
    ASSERT_TRUE(window);
    // Geometry reports root coordinates, so the comparison with kSourceClient covers the position
    // as well as the size.
    const auto area = x().Geometry(*window);
    ASSERT_TRUE(area);
    EXPECT_EQ(*area, kSourceClient);
    EXPECT_EQ(WaitForLook(*area, CheckSourceWindow), "");
  }

  Answer answer_ = Answer::kRain;
};

TEST_P(SourceWindowTest, WindowsOpenAndCloseAndTheLastOneEndsTheProgram) {
  for (const Step& step : std::get<SourceCase>(GetParam()).steps) {
    ASSERT_NO_FATAL_FAILURE(Apply(step.action));
    const Open open = step.after;
    const int mains = open.main ? 1 : 0;
    const int sources = open.source ? 1 : 0;
    // Asks the server anew on each call, so the same check serves for polling here and for the
    // second count after settling.
    const auto counts_match = [&] {
      return x().CountWindows(kMainTitle) == mains && x().CountWindows(kSourceTitle) == sources;
    };
    // This wait alone cannot catch a surplus window. When a second kQuelltext click expects kBoth
    // again, the counts match before the click is handled; only the count after settling tells
    // whether another source window came up.
    ASSERT_TRUE(e2e::WaitUntil(counts_match, kWindowTimeout))
        << x().CountWindows(kMainTitle) << " main and " << x().CountWindows(kSourceTitle) << " source windows";

    // The only successful way out of the test; steps listed after this one would not run.
    if (!open.main && !open.source) {
      EXPECT_EQ(program().WaitForExit(kExitTimeout), e2e::ExitStatus::Exited(0));
      return;
    }
    if (open.main) {
      ASSERT_NO_FATAL_FAILURE(SettleThroughMainWindow());
    } else {
      // Nothing left to settle through: give a wrongful exit a moment to show.
      EXPECT_TRUE(program().KeepsRunningFor(500ms)) << "ended with a window open: " << program().WaitForExit(0ms);
    }
    EXPECT_TRUE(counts_match()) << x().CountWindows(kMainTitle) << " main and " << x().CountWindows(kSourceTitle)
                                << " source windows";
    if (open.source) {
      ASSERT_NO_FATAL_FAILURE(ExpectSourceWindow());
    }
  }
  // Reached when the steps run out while a window is still expected to be open.
  FAIL() << "the case must end with no window open";
}

constexpr Open kBoth{true, true};
constexpr Open kMainOnly{true, false};
constexpr Open kSourceOnly{false, true};
constexpr Open kNone{false, false};

// Pairs each desk with each sequence. The name generator joins both names with an underscore;
// gtest needs the results to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SourceWindowTest,
    ::testing::Combine(
        ::testing::ValuesIn(kEveryDesk),
        ::testing::Values(
            SourceCase{"RepeatedClicksOpenOneWindow",
                       {{Action::kQuelltext, kBoth},
                        {Action::kQuelltext, kBoth},
                        {Action::kQuelltext, kBoth},
                        {Action::kCloseSource, kMainOnly},
                        {Action::kCloseMain, kNone}}},
            SourceCase{"ReopensAfterClose",
                       {{Action::kQuelltext, kBoth},
                        {Action::kCloseSource, kMainOnly},
                        {Action::kQuelltext, kBoth},
                        {Action::kCloseSource, kMainOnly},
                        {Action::kEnde, kNone}}},
            SourceCase{"EndeWithSourceOpen",
                       {{Action::kQuelltext, kBoth}, {Action::kEnde, kSourceOnly}, {Action::kCloseSource, kNone}}},
            SourceCase{"EndeAlone", {{Action::kEnde, kNone}}},
            SourceCase{"CloseMainWithSourceOpen",
                       {{Action::kQuelltext, kBoth}, {Action::kCloseMain, kSourceOnly}, {Action::kCloseSource, kNone}}},
            SourceCase{"EndeAfterSourceClosed",
                       {{Action::kQuelltext, kBoth}, {Action::kCloseSource, kMainOnly}, {Action::kEnde, kNone}}})),
    [](const auto& instance) {
      return std::string(e2e::NameOf(std::get<e2e::Desk>(instance.param))) + "_" +
             std::get<SourceCase>(instance.param).name;
    });

}  // namespace
}  // namespace klavut_e2e
