// After every click on "Quelltext" the source window is in view, however the user put it out of
// view before: minimised (also from maximised, which it stays), or covered by the main window.

#include <optional>
#include <string>
#include <vector>

#include "klavut_fixture.h"
#include "wait.h"

namespace klavut_e2e {
namespace {

enum class OutOfView { kMinimised, kMaximisedThenMinimised, kCovered };

struct InViewCase {
  const char* name;
  e2e::Desk desk;
  OutOfView out_of_view;
};

void PrintTo(const InViewCase& c, std::ostream* out) {
  *out << e2e::NameOf(c.desk) << " " << c.name;
}

// Where the main window's client area goes to cover the right part of the source window, the
// strip beside its picture included, with its own "Quelltext" button still on the screen.
constexpr int kCoveringX = 700;
constexpr int kCoveringY = 150;

class SourceWindowInViewTest : public KlavutTest, public ::testing::WithParamInterface<InViewCase> {
 protected:
  e2e::Desk desk() const override { return GetParam().desk; }

  void OpenSourceWindow() {
    Click(kCommand1);
    const auto window = x().FindWindow(kSourceTitle, kWindowTimeout);
    ASSERT_TRUE(window) << "no source window";
    source_ = *window;
    ASSERT_NO_FATAL_FAILURE(TakeSourceLook());
  }

  // The source window as it stands now, its picture painted: what "in view" must show again.
  // A window manager may move and resize in steps: the area must hold still between two looks.
  void TakeSourceLook() {
    std::optional<Rect> last;
    std::string complaint = "no area";
    e2e::WaitUntil(
        [&] {
          const auto area = x().Geometry(source_);
          const bool still = area && area == last;
          last = area;
          if (!still)
            return false;
          const Screenshot shot = x().Grab(*area);
          complaint = CheckSourceWindow(shot);
          source_area_ = *area;
          look_ = shot.Pixels(*area);
          return complaint.empty();
        },
        kLookTimeout, 100ms);
    ASSERT_EQ(complaint, "") << "source window before it goes out of view";
  }

  void Maximise() {
    x().Maximise(source_);
    ASSERT_TRUE(e2e::WaitUntil([&] { return x().IsMaximised(source_) && x().Geometry(source_) != source_area_; },
                               kWindowTimeout))
        << "the source window was not maximised";
    ASSERT_NO_FATAL_FAILURE(TakeSourceLook());
  }

  void Minimise() {
    x().Iconify(source_);
    ASSERT_TRUE(e2e::WaitUntil(
        [&] { return x().WmStateOf(source_) == e2e::WmState::kIconic && !x().Viewable(source_); }, kWindowTimeout))
        << "the source window was not minimised";
  }

  void Cover() {
    x().Move(main_window_, kCoveringX, kCoveringY);
    x().Raise(main_window_);
    ASSERT_TRUE(e2e::WaitUntil(
        [&] {
          const auto area = x().Geometry(main_window_);
          return area && area->x == kCoveringX && area->y == kCoveringY && !ShowsItsLook();
        },
        kWindowTimeout))
        << "the main window does not cover the source window";
    main_area_ = *x().Geometry(main_window_);
  }

  bool ShowsItsLook() { return x().Grab(source_area_).Pixels(source_area_) == look_; }

  // What keeps the source window out of view, when anything does; "" when it is in view.
  std::string OutOfViewBy() {
    std::string reasons;
    if (desk() != e2e::Desk::kBareXvfb && x().WmStateOf(source_) != e2e::WmState::kNormal)
      reasons += "WM_STATE is not Normal; ";
    if (!x().Viewable(source_))
      reasons += "not viewable; ";
    if (x().Geometry(source_) != source_area_)
      reasons += "moved or resized; ";
    if (!ShowsItsLook())
      reasons += "its client area does not show its picture as before";
    return reasons;
  }

  e2e::WindowId source_ = 0;
  Rect source_area_;
  std::vector<Rgb> look_;
};

TEST_P(SourceWindowInViewTest, QuelltextBringsTheSourceWindowBackInView) {
  ASSERT_NO_FATAL_FAILURE(OpenSourceWindow());
  switch (GetParam().out_of_view) {
    case OutOfView::kMinimised:
      ASSERT_NO_FATAL_FAILURE(Minimise());
      break;
    case OutOfView::kMaximisedThenMinimised:
      ASSERT_NO_FATAL_FAILURE(Maximise());
      ASSERT_NO_FATAL_FAILURE(Minimise());
      break;
    case OutOfView::kCovered:
      ASSERT_NO_FATAL_FAILURE(Cover());
      break;
  }

  Click(kCommand1);
  std::string reasons;
  e2e::WaitUntil(
      [&] {
        reasons = OutOfViewBy();
        return reasons.empty();
      },
      kWindowTimeout);
  EXPECT_EQ(reasons, "");
  if (GetParam().out_of_view == OutOfView::kMaximisedThenMinimised) {
    EXPECT_TRUE(x().IsMaximised(source_)) << "no longer maximised";
  }
}

// Nothing minimises a window on a bare server, so minimising needs the window manager.
INSTANTIATE_TEST_SUITE_P(
    OutOfView, SourceWindowInViewTest,
    ::testing::Values(InViewCase{"Minimised", e2e::Desk::kOpenbox, OutOfView::kMinimised},
                      InViewCase{"MaximisedThenMinimised", e2e::Desk::kOpenbox, OutOfView::kMaximisedThenMinimised},
                      InViewCase{"Covered", e2e::Desk::kBareXvfb, OutOfView::kCovered},
                      InViewCase{"Covered", e2e::Desk::kOpenbox, OutOfView::kCovered}),
    [](const auto& instance) { return std::string(e2e::NameOf(instance.param.desk)) + "_" + instance.param.name; });

}  // namespace
}  // namespace klavut_e2e
