#include "klavut_fixture.h"

namespace klavut_e2e {
namespace {

class StartTest : public KlavutTest, public ::testing::WithParamInterface<e2e::Desk> {
 protected:
  e2e::Desk desk() const override { return GetParam(); }
};

// The fixture has already waited for the question with both pictures hidden.
TEST_P(StartTest, MainWindowStandsAloneWhereStoredAndClosesOnRequest) {
  EXPECT_EQ(x().NetWmName(main_window_), kMainTitle);
  EXPECT_EQ(main_area_, kMainClient);
  EXPECT_EQ(x().CountWindows(kMainTitle), 1);
  EXPECT_EQ(x().CountWindows(kSourceTitle), 0);

  ASSERT_TRUE(CloseWindow(main_window_));
  EXPECT_EQ(program().WaitForExit(kExitTimeout), e2e::ExitStatus::Exited(0));
}

// A window manager hands the focus to a new window itself; the window's own first focus must
// still be "Heute Sonne".
TEST_P(StartTest, FocusStartsOnHeuteSonne) {
  ASSERT_NO_FATAL_FAILURE(PressKey("space"));
  EXPECT_EQ(WaitForLook(main_area_, [](const Screenshot& shot) { return CheckAnswer(shot, Answer::kSun); }), "");
}

INSTANTIATE_TEST_SUITE_P(Desks, StartTest, ::testing::ValuesIn(kEveryDesk),
                         [](const auto& instance) { return std::string(e2e::NameOf(instance.param)); });

}  // namespace
}  // namespace klavut_e2e
