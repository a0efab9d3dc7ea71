/*
 * Starts the program on an X server and holds a test back until the main window shows the
 * question. SetUp fills main_window_ and main_area_, which the input helpers then use, and both
 * look helpers end in one polling loop.
 */
#include "klavut_fixture.h"

#include "wait.h"

namespace klavut_e2e {

e2e::Command KlavutTest::ProgramCommand() const {
  // A test runner's QT_QPA_PLATFORM (offscreen, for the widget tests) must not hide the program from X.
  return {{KLAVUT_PROGRAM}, {{"QT_QPA_PLATFORM", "xcb"}}};
}

void KlavutTest::SetUp() {
  run_ = std::make_unique<e2e::ProgramOnXvfb>(ProgramCommand(), desk());
  const auto window = x().FindWindow(kMainTitle, kWindowTimeout);
  ASSERT_TRUE(window) << "no window titled \"" << kMainTitle << "\"; program " << program().WaitForExit(0ms);
  main_window_ = *window;
  const auto area = x().Geometry(main_window_);
  ASSERT_TRUE(area);
  main_area_ = *area;
  ASSERT_EQ(WaitForLook(main_area_, CheckQuestion), "") << "main window at start";
}

void KlavutTest::PressKey(const std::string& key) {
  ASSERT_TRUE(x().Focus(main_window_, kWindowTimeout)) << "main window did not take the focus";
  x().PressKey(key);
}

std::string KlavutTest::WaitForLook(const Rect& area, const std::function<std::string(const Screenshot&)>& check) {
  return PollLook(area, check, kLookTimeout, true);
}

std::string KlavutTest::KeepsLookFor(const Rect& area, const std::function<std::string(const Screenshot&)>& check) {
  return PollLook(area, check, kLookHold, false);
}

// The complaint lives outside the lambda, so the last one is still there when time runs out. For
// KeepsLookFor a timeout is the good outcome, with "" left over; for WaitForLook it leaves the
// complaint that never went away.
std::string KlavutTest::PollLook(const Rect& area, const std::function<std::string(const Screenshot&)>& check,
                                 std::chrono::milliseconds period, bool until_fine) {
  std::string complaint;
  e2e::WaitUntil(
      [&] {
        complaint = check(x().Grab(area));
        return complaint.empty() == until_fine;
      },
      period);
  return complaint;
}

}  // namespace klavut_e2e
