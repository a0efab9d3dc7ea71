#include "klavut_fixture.h"

namespace klavut_e2e {
namespace {

using StartTest = KlavutTest;

// The fixture has already waited for the question with both pictures hidden.
TEST_F(StartTest, MainWindowStandsAloneWhereStoredAndClosesOnRequest) {
  EXPECT_EQ(x().NetWmName(main_window_), kMainTitle);
  EXPECT_EQ(main_area_, kMainClient);
  EXPECT_EQ(x().CountWindows(kMainTitle), 1);
  EXPECT_EQ(x().CountWindows(kSourceTitle), 0);

  ASSERT_TRUE(x().RequestClose(main_window_));
  EXPECT_EQ(program().WaitForExit(kExitTimeout), e2e::ExitStatus::Exited(0));
}

}  // namespace
}  // namespace klavut_e2e
