// The Windows build's buttons never look like the window's default button, wherever Tab takes the
// focus: the dialog manager does not make the focused button the default one. Drawn by the system,
// a default button has a dark frame all round; any other is light along its top edge.

#include <sstream>
#include <utility>

#include "klavut_fixture.h"

namespace klavut_e2e {
namespace {

constexpr std::pair<const char*, Rect> kButtons[] = {
    {"Heute Sonne", kCmdSonne}, {"Leider Regen", kCmdRegen}, {"Quelltext", kCommand1}, {"Ende", kCmdExit}};

std::string CheckNoDefaultLook(const Screenshot& main) {
  const auto light = [](Rgb pixel) { return pixel.r + pixel.g + pixel.b > 3 * 200; };
  std::ostringstream complaints;
  for (const auto& [name, button] : kButtons) {
    const Rect top_edge = Rect{button.x, button.y, button.width, 1}.Within(main.area());
    if (main.Count(top_edge, light) < top_edge.width / 2)
      complaints << name << " has the default button's frame; ";
  }
  return complaints.str();
}

using DefaultButtonTest = KlavutTest;

TEST_F(DefaultButtonTest, NoButtonTakesTheDefaultLookOnTab) {
  // The buttons may be drawn a moment after the rest of the window.
  ASSERT_EQ(WaitForLook(main_area_, CheckNoDefaultLook), "") << "at start";
  // Heute Sonne, Leider Regen, Ende, Quelltext and round to Heute Sonne.
  for (int tabs = 1; tabs <= 4; ++tabs) {
    ASSERT_NO_FATAL_FAILURE(PressKey("Tab"));
    ASSERT_EQ(KeepsLookFor(main_area_, CheckNoDefaultLook), "") << "after " << tabs << " tabs";
  }
}

}  // namespace
}  // namespace klavut_e2e
