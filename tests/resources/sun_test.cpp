// What the sun picture shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "picture_images.h"

namespace icotest {
namespace {

class SunPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    sun_ = ReadPicture("picsonne.ico");
    ASSERT_EQ(sun_.large.size, 32);
  }

  PictureImages sun_;
};

bool IsBlack(const RawImage& image, int x, int y) {
  return image.Shown(x, y) == kBlack;
}

// Pixels 4-connected to (x, y) that are opaque and not black.
std::set<std::pair<int, int>> Region(const RawImage& image, int x, int y) {
  std::set<std::pair<int, int>> region;
  std::queue<std::pair<int, int>> open;
  open.push({x, y});
  while (!open.empty()) {
    auto [px, py] = open.front();
    open.pop();
    if (px < 0 || py < 0 || px >= image.size || py >= image.size || image.Masked(px, py) || IsBlack(image, px, py) ||
        !region.insert({px, py}).second) {
      continue;
    }
    open.push({px + 1, py});
    open.push({px - 1, py});
    open.push({px, py + 1});
    open.push({px, py - 1});
  }
  return region;
}

struct Box {
  int left = 99, top = 99, right = -1, bottom = -1;
  void Add(int x, int y) {
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
};

Box OpaqueBox(const RawImage& image) {
  Box box;
  for (int y = 0; y < image.size; ++y) {
    for (int x = 0; x < image.size; ++x) {
      if (image.Opaque(x, y))
        box.Add(x, y);
    }
  }
  return box;
}

// Which pixels are opaque and which black stays the same mirrored within first..last, both ways.
void ExpectMirrored(const RawImage& image, int first, int last) {
  const int sum = first + last;
  for (int y = first; y <= last; ++y) {
    for (int x = first; x <= last; ++x) {
      for (auto [mx, my] : {std::pair{sum - x, y}, std::pair{x, sum - y}}) {
        EXPECT_EQ(image.Opaque(x, y), image.Opaque(mx, my)) << x << "," << y << " vs " << mx << "," << my;
        EXPECT_EQ(IsBlack(image, x, y), IsBlack(image, mx, my)) << x << "," << y << " vs " << mx << "," << my;
      }
    }
  }
}

TEST_F(SunPicture, OutlineIsMirrorSymmetric) {
  ExpectMirrored(sun_.large, 0, 31);
  ExpectMirrored(sun_.small, 1, 15);
}

TEST_F(SunPicture, ReachesOnePixelFromEachEdge) {
  const Box large = OpaqueBox(sun_.large);
  EXPECT_EQ(std::tuple(large.left, large.top, large.right, large.bottom), std::tuple(1, 1, 30, 30));
  const Box small = OpaqueBox(sun_.small);
  EXPECT_EQ(std::tuple(small.left, small.top, small.right, small.bottom), std::tuple(1, 1, 15, 15));
}

// A ray pair's two tips on the line next to an edge, one either side of the middle.
TEST_F(SunPicture, RayTipsComeInPairsAcrossTheMiddle) {
  struct Edge {
    const char* name;
    int x0, y0, dx, dy;  // first pixel of the line one in from the edge, and the step along it
  };
  for (const Edge& edge :
       {Edge{"top", 0, 1, 1, 0}, Edge{"bottom", 0, 30, 1, 0}, Edge{"left", 1, 0, 0, 1}, Edge{"right", 30, 0, 0, 1}}) {
    std::vector<int> tips;
    for (int i = 0; i < 32; ++i) {
      const int x = edge.x0 + i * edge.dx, y = edge.y0 + i * edge.dy;
      if (sun_.large.Opaque(x, y)) {
        EXPECT_TRUE(IsBlack(sun_.large, x, y)) << edge.name << " tip at " << i;
        tips.push_back(i);
      }
    }
    ASSERT_EQ(tips.size(), 2u) << edge.name;
    EXPECT_LT(tips[0], 16) << edge.name;
    EXPECT_GE(tips[1], 16) << edge.name;
  }
}

TEST_F(SunPicture, CornersAreTransparent) {
  for (const RawImage* image : {&sun_.large, &sun_.small}) {
    const int n = image->size, corner = n / 5;
    for (int y = 0; y < corner; ++y) {
      for (int x = 0; x < corner; ++x) {
        EXPECT_TRUE(image->Masked(x, y) && image->Masked(n - 1 - x, y) && image->Masked(x, n - 1 - y) &&
                    image->Masked(n - 1 - x, n - 1 - y))
            << n << ": " << x << "," << y;
      }
    }
  }
  for (int i = 0; i < 16; ++i) {
    EXPECT_TRUE(sun_.small.Masked(i, 0) && sun_.small.Masked(0, i)) << i;
  }
}

TEST_F(SunPicture, LargeDiscIsYellowLitFromTheUpperLeft) {
  const auto disc = Region(sun_.large, 15, 15);
  Box box;
  int white = 0, olive = 0;
  for (auto [x, y] : disc) {
    box.Add(x, y);
    const int colour = sun_.large.Shown(x, y);
    ASSERT_TRUE(colour == kYellow || colour == kWhite || colour == kOlive) << x << "," << y;
    if (colour == kWhite) {
      ++white;
      EXPECT_LT(x + y, 31) << "white below the diagonal at " << x << "," << y;
      EXPECT_NE(sun_.large.Shown(x + 1, y), kWhite) << "white dots stand alone: " << x << "," << y;
      EXPECT_NE(sun_.large.Shown(x, y + 1), kWhite) << "white dots stand alone: " << x << "," << y;
    }
    if (colour == kOlive) {
      ++olive;
      EXPECT_GT(x + y, 31) << "olive above the diagonal at " << x << "," << y;
    }
  }
  EXPECT_EQ(std::tuple(box.left, box.top, box.right, box.bottom), std::tuple(8, 8, 23, 23));
  EXPECT_GT(white, 3);
  EXPECT_GT(olive, 10);
}

// Outwards from the disc along both middle lines: black, white, black, then the gap of a ray pair.
TEST_F(SunPicture, LargeRingHasThreeBands) {
  struct Walk {
    int x, y, dx, dy;  // the first pixel outside the disc and the step outwards
  };
  for (int m : {15, 16}) {
    for (const Walk& walk : {Walk{m, 7, 0, -1}, Walk{m, 24, 0, 1}, Walk{7, m, -1, 0}, Walk{24, m, 1, 0}}) {
      const int expected[] = {kBlack, kWhite, kBlack, -1, -1, -1};
      for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(sun_.large.Shown(walk.x + i * walk.dx, walk.y + i * walk.dy), expected[i])
            << "from " << walk.x << "," << walk.y << " step " << i;
      }
    }
  }
}

// Rays lie outside the ring; the olive of each sits on its lower or right edge, against the outline.
TEST_F(SunPicture, LargeRaysAreYellowShadedOlive) {
  int olive = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const bool vertical = (y < 6 || y > 25) && x > 5 && x < 26;
      const bool horizontal = (x < 6 || x > 25) && y > 5 && y < 26;
      if (!vertical && !horizontal)
        continue;
      const int colour = sun_.large.Shown(x, y);
      EXPECT_NE(colour, kWhite) << x << "," << y;
      if (colour != kOlive)
        continue;
      ++olive;
      EXPECT_EQ(vertical ? sun_.large.Shown(x + 1, y) : sun_.large.Shown(x, y + 1), kBlack) << x << "," << y;
    }
  }
  EXPECT_GE(olive, 8);
}

TEST_F(SunPicture, SmallDiscHasOneOutlineAndPlainRays) {
  // No white ring: outwards from the middle, once black begins nothing but black follows.
  for (auto [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
    int x = 8, y = 8;
    while (sun_.small.Shown(x, y) != kBlack)
      x += dx, y += dy;
    for (; sun_.small.Opaque(x, y); x += dx, y += dy) {
      EXPECT_EQ(sun_.small.Shown(x, y), kBlack) << x << "," << y;
    }
  }
  // White and olive belong to the disc alone: rays carry no olive.
  for (int py = 0; py < 16; ++py) {
    for (int px = 0; px < 16; ++px) {
      const int colour = sun_.small.Shown(px, py);
      if (colour == kWhite) {
        EXPECT_LT(px + py, 16) << px << "," << py;
      }
      if (colour == kOlive) {
        EXPECT_GT(px + py, 16) << px << "," << py;
      }
      if (colour == kWhite || colour == kOlive) {
        EXPECT_TRUE(px > 4 && px < 12 && py > 4 && py < 12) << px << "," << py;
      }
    }
  }
}

TEST_F(SunPicture, SmallHasNotchesBetweenAndAcrossPairs) {
  for (auto [x, y] : {std::pair{8, 1}, {1, 8}, {15, 8}, {8, 15}, {4, 4}, {12, 4}, {4, 12}, {12, 12}}) {
    EXPECT_TRUE(sun_.small.Masked(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace icotest
