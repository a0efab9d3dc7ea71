#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

#include "klavut_fixture.h"
#include "wait.h"

namespace klavut_e2e {
namespace {

using RobustnessTest = KlavutTest;

enum class Action { kSonne, kRegen, kQuelltext, kEnde, kTab, kSpace, kEscape, kFocusMain, kFocusSource };

// "Ende" is rare so that most of the burst still finds the main window.
constexpr double kWeights[] = {6, 6, 4, 0.2, 4, 4, 3, 2, 1};

std::uint32_t Seed() {
  if (const char* given = std::getenv("KLAVUT_E2E_SEED"))
    return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
  // A fixed burst by default, the same on every run of the test command; other seeds explore.
  return 20261219;
}

// Input as fast as the server takes it, without waiting for the program; then every window closed.
TEST_F(RobustnessTest, BurstOfClicksAndKeysThenClosingEndsCleanly) {
  const std::uint32_t seed = Seed();
  std::cout << "seed " << seed << " (set KLAVUT_E2E_SEED to repeat)" << std::endl;
  SCOPED_TRACE(::testing::Message() << "KLAVUT_E2E_SEED=" << seed);
  std::mt19937 random(seed);
  std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));

  for (int i = 0; i < 300; ++i) {
    const auto action = static_cast<Action>(pick(random));
    switch (action) {
      case Action::kSonne:
        Click(kCmdSonne);
        break;
      case Action::kRegen:
        Click(kCmdRegen);
        break;
      case Action::kQuelltext:
        Click(kCommand1);
        break;
      case Action::kEnde:
        Click(kCmdExit);
        break;
      case Action::kTab:
        x().PressKey("Tab");
        break;
      case Action::kSpace:
        x().PressKey("space");
        break;
      case Action::kEscape:
        x().PressKey("Escape");
        break;
      case Action::kFocusMain:
      case Action::kFocusSource: {
        // The window may be gone by now: then the focus stays where it is.
        const auto& title = action == Action::kFocusMain ? kMainTitle : kSourceTitle;
        for (const auto window : x().WindowsTitled(title))
          x().Focus(window, 200ms);
        break;
      }
    }
  }

  std::set<e2e::WindowId> asked;
  const bool all_closed = e2e::WaitUntil(
      [&] {
        if (!program().IsRunning())
          return true;
        bool none_left = true;
        for (const auto& title : {kMainTitle, kSourceTitle}) {
          for (const auto window : x().WindowsTitled(title)) {
            none_left = false;
            if (asked.insert(window).second)
              x().RequestClose(window);
          }
        }
        return none_left;
      },
      kWindowTimeout);
  EXPECT_TRUE(all_closed) << "windows stay open after their close requests";
  EXPECT_EQ(program().WaitForExit(kExitTimeout), e2e::ExitStatus::Exited(0));
}

}  // namespace
}  // namespace klavut_e2e
