/*
 * Clicks the two answer buttons many times in a live program and requires that the resident memory
 * hardly grows.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <string>

#include "live_program.h"
#include "resident_memory.h"

namespace soak {
namespace {

// Memory taken once, on first use, should already be in the first measurement.
constexpr int kWarmUpClicks = 5'000;
constexpr int kClicks = 100'000;
// 1,048,576 bytes over 100,000 clicks is about 10 bytes a click, so losing even 16 bytes on each
// would exceed it.
constexpr std::int64_t kAllowedGrowth = 1 << 20;

class AnswerMemoryTest : public ::testing::Test {
 protected:
  // Through the real widgets and dispatch, and the repaint that follows each click.
  void Clicks(int count) {
    auto* sonne = static_cast<QAbstractButton*>(program_.Widget("cmdsonne"));
    auto* regen = static_cast<QAbstractButton*>(program_.Widget("cmdregen"));
    // Alternating makes every click change the answer. Both counts are even, so the second batch
    // continues the alternation.
    for (int i = 0; i < count; ++i) {
      (i % 2 == 0 ? sonne : regen)->click();
      QApplication::processEvents();
    }
  }

  LiveProgram program_;
};

TEST_F(AnswerMemoryTest, ResidentMemoryStaysFlatOverManyAnswers) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer's quarantine holds freed memory; its leak check covers this build";
#endif
  Clicks(kWarmUpClicks);
  const std::int64_t before = ResidentBytes();
  Clicks(kClicks);
  const std::int64_t after = ResidentBytes();
  RecordProperty("resident_growth_bytes", std::to_string(after - before));
  EXPECT_LT(after - before, kAllowedGrowth) << "resident before " << before << " bytes, after " << after;
  // Flat memory would prove little if the clicks had failed or the form had gone.
  EXPECT_TRUE(program_.Errors().empty());
  EXPECT_TRUE(program_.Main().IsLoaded());
}

}  // namespace
}  // namespace soak
