#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace win32_test {

// A Wine prefix of its own for one run of the tests, in a temporary folder, booted once: a fresh
// prefix takes seconds to boot, and tests booting one each at the same time race each other.
// Wine programs that the tests start find it through the environment.
class WinePrefix : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

  // Ends every Wine process of the prefix and waits until its server has gone.
  static void EndSession();

 private:
  static void RunToEnd(const std::vector<std::string>& argv);

  static inline std::string folder_;
};

// Each test starts the program on an X server of its own; Wine's helper processes of the test
// before stay bound to that server's display, so the session ends with each test.
class WineSessionPerTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { WinePrefix::EndSession(); }
};

}  // namespace win32_test
