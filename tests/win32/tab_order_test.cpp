// Keyboard focus in the Windows build's main window: the dialog keys walk the controls in tab
// order, skipping what cannot take the focus at that moment. A walk is proved by where Space
// then lands: on "Ende" the program ends, on "Heute Sonne" the sun shows.

#include <optional>
#include <string>
#include <vector>

#include "klavut_fixture.h"

namespace klavut_e2e {
namespace {

struct TabCase {
  const char* name;
  std::optional<Rect> click_first;  // an answer button, which takes the focus
  std::vector<std::string> keys;    // before the final Space
  bool ends_program;                // else the sun answer shows
};

class TabOrderTest : public KlavutTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrderTest, SpaceLandsWhereTheTabsLeadTo) {
  const TabCase& tab_case = GetParam();
  if (tab_case.click_first) {
    Click(*tab_case.click_first);
    ASSERT_EQ(WaitForLook(main_area_, [](const Screenshot& shot) { return CheckAnswer(shot, Answer::kRain); }), "");
  }
  for (const std::string& key : tab_case.keys)
    ASSERT_NO_FATAL_FAILURE(PressKey(key));
  ASSERT_NO_FATAL_FAILURE(PressKey("space"));
  if (tab_case.ends_program) {
    EXPECT_EQ(program().WaitForExit(kExitTimeout), e2e::ExitStatus::Exited(0));
  } else {
    EXPECT_EQ(WaitForLook(main_area_, [](const Screenshot& shot) { return CheckAnswer(shot, Answer::kSun); }), "");
  }
}

// Tab order: Heute Sonne, Leider Regen, picsonne, picregen, (Label1), Ende, Quelltext.
INSTANTIATE_TEST_SUITE_P(Walks, TabOrderTest,
                         ::testing::Values(TabCase{"HiddenPicturesAreSkipped", std::nullopt, {"Tab", "Tab"}, true},
                                           TabCase{"VisiblePictureTakesItsPlace", kCmdRegen, {"Tab", "Tab"}, true},
                                           TabCase{"FullCircle", std::nullopt, {"Tab", "Tab", "Tab", "Tab"}, false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace klavut_e2e
