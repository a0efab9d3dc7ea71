// What the rain picture shows: a cloud, and drops that are everything else.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "components.h"
#include "picture_images.h"

namespace icotest {
namespace {

// The box as (left, top, right, bottom), edges included. The starting values lie outside a
// 32-pixel image, so the first pixel replaces them all; no pixels give (99, 99, -1, -1).
std::tuple<int, int, int, int> Box(const Pixels& pixels) {
  int left = 99, top = 99, right = -1, bottom = -1;
  for (auto [x, y] : pixels) {
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
  return {left, top, right, bottom};
}

// Splits both images into groups once for each test. Groups come largest first, so index 0 is the
// cloud and the drops start at 1.
class RainPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    rain_ = ReadPicture("picregen.ico");
    ASSERT_EQ(rain_.large.size, 32);
    // Drops touch neither the cloud nor each other, so each is a group of its own.
    large_ = OpaqueComponents(rain_.large, true);
    // Side neighbours only, so small drops that meet at a corner still count as separate.
    small_ = OpaqueComponents(rain_.small, false);
    // More than one group means the cloud and at least one drop exist, so the tests can use index
    // 0 freely and their loops over the drops are not empty.
    ASSERT_GT(large_.size(), 1u);
    ASSERT_GT(small_.size(), 1u);
  }

  PictureImages rain_;
  std::vector<Pixels> large_;
  std::vector<Pixels> small_;
};

TEST_F(RainPicture, LargeCloudSpansItsBox) {
  EXPECT_EQ(Box(large_[0]), std::tuple(0, 2, 26, 10));
}

TEST_F(RainPicture, LargeCloudIsWhiteAboveGreyBelow) {
  int lowest_white = -1, highest_grey = 99, inner_black = 0;
  for (auto [x, y] : large_[0]) {
    const int colour = rain_.large.Shown(x, y);
    if (colour == kWhite)
      lowest_white = std::max(lowest_white, y);
    if (colour == kGrey) {
      highest_grey = std::min(highest_grey, y);
      // Grey is allowed only directly above the black line that closes the cloud from below.
      EXPECT_EQ(rain_.large.Shown(x, y + 1), kBlack) << "grey off the underside at " << x << "," << y;
    }
    // A black pixel with no transparent neighbour draws where two puffs overlap.
    if (colour == kBlack && x > 0 && rain_.large.Opaque(x - 1, y) && rain_.large.Opaque(x + 1, y) &&
        rain_.large.Opaque(x, y - 1) && rain_.large.Opaque(x, y + 1)) {
      ++inner_black;
    }
  }
  // Rows count downwards, so this puts every white pixel in a row above every grey one.
  EXPECT_LT(lowest_white, highest_grey);
  EXPECT_GE(inner_black, 2);
  // The outline is black all around.
  for (auto [x, y] : large_[0]) {
    // The cloud reaches column 0, where there is no left neighbour to ask, so the border itself
    // counts as an edge. The tests for 0 come first to keep x - 1 and y - 1 inside the image.
    const bool edge = x == 0 || y == 0 || rain_.large.Masked(x - 1, y) || rain_.large.Masked(x + 1, y) ||
                      rain_.large.Masked(x, y - 1) || rain_.large.Masked(x, y + 1);
    if (edge) {
      EXPECT_EQ(rain_.large.Shown(x, y), kBlack) << x << "," << y;
    }
  }
}

TEST_F(RainPicture, LargeDropsAreShortBlackStrokesFallingRight) {
  int first_row = 99, last_row = -1;
  for (std::size_t i = 1; i < large_.size(); ++i) {
    const Pixels& drop = large_[i];
    EXPECT_LE(drop.size(), 3u) << "drop at " << drop[0].first << "," << drop[0].second;
    for (std::size_t j = 0; j < drop.size(); ++j) {
      // Pixels are sorted by row, so each one is compared with the pixel above it: one row down,
      // and straight below or one column to the right.
      auto [x, y] = drop[j];
      EXPECT_EQ(rain_.large.Shown(x, y), kBlack) << x << "," << y;
      if (j > 0) {
        auto [px, py] = drop[j - 1];
        EXPECT_EQ(y, py + 1) << "stroke at " << x << "," << y;
        EXPECT_TRUE(x == px || x == px + 1) << "stroke at " << x << "," << y;
      }
      first_row = std::min(first_row, y), last_row = std::max(last_row, y);
      // Steps from the bottom-left corner, which itself gives 0: a pixel at (5, 28) gives 5 + 3 =
      // 8 and fails, one at (0, 21) gives 10 and passes.
      EXPECT_GE(x + (31 - y), 10) << "drop in the bottom-left corner at " << x << "," << y;
    }
  }
  EXPECT_EQ(first_row, 9);
  EXPECT_EQ(last_row, 30);
  // One group is the cloud, hence the minus one.
  EXPECT_GE(large_.size() - 1, 20u);
}

TEST_F(RainPicture, LargeBandWidensAndLeansRight) {
  // The leftmost and rightmost drop columns within the given rows, both rows included. The cloud
  // is skipped, since it shares rows 9 and 10 with the first drops.
  auto extent = [&](int from_row, int to_row) {
    int left = 99, right = -1;
    for (std::size_t i = 1; i < large_.size(); ++i) {
      for (auto [x, y] : large_[i]) {
        if (y >= from_row && y <= to_row)
          left = std::min(left, x), right = std::max(right, x);
      }
    }
    return std::pair(left, right);
  };
  const auto [top_left, top_right] = extent(9, 14);
  const auto [bottom_left, bottom_right] = extent(25, 30);
  // The left edge must move right on the way down, while the right edge may stay where it is.
  EXPECT_GT(bottom_left, top_left);
  EXPECT_GE(bottom_right, top_right);
}

TEST_F(RainPicture, LargeTopAndBottomRowsAreEmpty) {
  for (int x = 0; x < 32; ++x) {
    EXPECT_TRUE(rain_.large.Masked(x, 0) && rain_.large.Masked(x, 1) && rain_.large.Masked(x, 31)) << x;
  }
}

TEST_F(RainPicture, SmallCloudIsAFlatBandWithOneGreyPixelOnTop) {
  EXPECT_EQ(Box(small_[0]), std::tuple(0, 1, 13, 5));
  int grey_on_top = 0;
  for (auto [x, y] : small_[0]) {
    // Keeps just the pixels with nothing above them, the cloud's upper surface; row 0 has no row
    // above to ask.
    if (y > 0 && !rain_.small.Masked(x, y - 1))
      continue;
    const int colour = rain_.small.Shown(x, y);
    EXPECT_TRUE(colour == kBlack || colour == kGrey) << x << "," << y;
    grey_on_top += colour == kGrey;
  }
  EXPECT_EQ(grey_on_top, 1);
}

TEST_F(RainPicture, SmallHasThirtySeparateDrops) {
  // The cloud and thirty drops.
  ASSERT_EQ(small_.size(), 31u);
  for (std::size_t i = 1; i < small_.size(); ++i) {
    ASSERT_EQ(small_[i].size(), 1u) << "drops touching by a side at " << small_[i][0].first << ","
                                    << small_[i][0].second;
    auto [x, y] = small_[i][0];
    EXPECT_EQ(rain_.small.Shown(x, y), kBlack) << x << "," << y;
    // The cloud's box ends at row 5, so every drop lies wholly below it.
    EXPECT_GE(y, 6) << x;
  }
}

}  // namespace
}  // namespace icotest
