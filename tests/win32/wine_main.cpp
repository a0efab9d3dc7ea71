// The end-to-end tests of the Linux program, run against the Windows build under Wine.

#include <gtest/gtest.h>

#include "wine_prefix.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new win32_test::WinePrefix);
  ::testing::UnitTest::GetInstance()->listeners().Append(new win32_test::WineSessionPerTest);
  return RUN_ALL_TESTS();
}
