/*
 * Opens the second window by a click on Command1 and checks its place, its picture against a
 * separately decoded bitmap, and its life beside the main window. SetUp makes the first click, so
 * a case begins with both windows open. Before a case clicks a main window button again it calls
 * ActivateMain.
 */
#include <QApplication>

#include "bmp_decoder.h"
#include "qt_fixture.h"
#include "resources.h"

namespace test {
namespace {

const QColor kDefaultBackground(240, 240, 240);

class SourceWindowTest : public QtProgramTest {
 protected:
  void SetUp() override {
    ClickButton("Command1");
    ASSERT_NE(SourceWindow(), nullptr);
    picture_ = *rt::DecodeBitmap(resources::quelltext_bmp);
  }

  QColor PictureAt(int x, int y) const { return QColor::fromRgb(picture_.At(x, y)); }

  rt::Image picture_;
};

TEST_F(SourceWindowTest, OpensBesideTheMainWindowWithItsStoredGeometry) {
  QWidget* window = SourceWindow();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QString("Quelltext"));
  EXPECT_EQ(window->geometry(), QRect(595, 66, 396, 539));
  EXPECT_FALSE(window->windowIcon().isNull());
  EXPECT_TRUE(MainWindow()->isVisible());
}

TEST_F(SourceWindowTest, PictureAtItsOwnSizeFromTheTopLeft) {
  // The loops below depend on these sizes. In a client area of 396 by 539 the picture leaves 38
  // columns of background on the right, and its last 41 rows are cut off.
  ASSERT_EQ(picture_.width, 358);
  ASSERT_EQ(picture_.height, 580);
  const QImage shot = Grab(SourceWindow());
  for (int y = 0; y < 539; y += 7) {
    for (int x = 0; x < 358; x += 5)
      ASSERT_EQ(shot.pixelColor(x, y), PictureAt(x, y)) << x << "," << y;
    for (int x = 358; x < 396; x += 3)
      ASSERT_EQ(shot.pixelColor(x, y), kDefaultBackground) << x << "," << y;
  }
  // The last visible pixel of the picture, which the steps of 5 and 7 pass over.
  EXPECT_EQ(shot.pixelColor(357, 538), PictureAt(357, 538));
}

TEST_F(SourceWindowTest, EnlargedWindowShowsBackgroundBeyondThePicture) {
  // Larger than the picture both ways, so its last row, 579, comes into view. Column 358 and row
  // 580 are the first ones beyond it.
  SourceWindow()->resize(600, 700);
  Settle();
  const QImage shot = Grab(SourceWindow());
  EXPECT_EQ(shot.pixelColor(357, 579), PictureAt(357, 579));
  EXPECT_EQ(shot.pixelColor(0, 579), PictureAt(0, 579));
  for (const QPoint& outside : {QPoint(358, 0), QPoint(599, 699), QPoint(0, 580), QPoint(357, 580)}) {
    EXPECT_EQ(shot.pixelColor(outside), kDefaultBackground) << outside.x() << "," << outside.y();
  }
}

TEST_F(SourceWindowTest, RepeatedClicksKeepOneWindow) {
  QWidget* first = SourceWindow();
  ActivateMain();
  ClickButton("Command1");
  ClickButton("Command1");
  EXPECT_EQ(SourceWindow(), first);
  // SourceWindow() knows of one form only, so a stray second window can be found only among all
  // top-level widgets.
  int windows = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    windows += top->isVisible() && top->windowTitle() == "Quelltext";
  EXPECT_EQ(windows, 1);
}

TEST_F(SourceWindowTest, ClosedAndReopened) {
  SourceWindow()->close();
  Settle();
  // Closing unloads the form, and WindowOf then gives null. The run goes on because the main form
  // is still loaded.
  EXPECT_EQ(SourceWindow(), nullptr);
  EXPECT_FALSE(runtime_.Ended());
  ActivateMain();
  ClickButton("Command1");
  ASSERT_NE(SourceWindow(), nullptr);
  EXPECT_EQ(SourceWindow()->geometry(), QRect(595, 66, 396, 539));
  EXPECT_EQ(Grab(SourceWindow()).pixelColor(10, 10), PictureAt(10, 10));
}

TEST_F(SourceWindowTest, EndeLeavesTheSourceWindowOpenUntilItCloses) {
  ActivateMain();
  ClickButton("cmdexit");
  EXPECT_FALSE(main_->IsLoaded());
  // The run ends with the last open window, not with the main one.
  EXPECT_FALSE(runtime_.Ended());
  ASSERT_NE(SourceWindow(), nullptr);
  EXPECT_TRUE(SourceWindow()->isVisible());
  SourceWindow()->close();
  Settle();
  EXPECT_TRUE(runtime_.Ended());
  EXPECT_EQ(runtime_.ExitStatus(), 0);
}

// "Quelltext" on a minimised source window brings it back as it was before: normal or maximised.
class MinimisedSourceWindowTest : public SourceWindowTest, public ::testing::WithParamInterface<Qt::WindowState> {};

TEST_P(MinimisedSourceWindowTest, QuelltextRestoresIt) {
  QWidget* window = SourceWindow();
  // Minimised is a flag beside the others, so a maximised window carries both at once. After the
  // click only the parameter's state may be left.
  window->setWindowState(GetParam() | Qt::WindowMinimized);
  Settle();
  ActivateMain();
  ClickButton("Command1");
  EXPECT_EQ(SourceWindow(), window);
  EXPECT_EQ(window->windowState(), GetParam());
  EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(States, MinimisedSourceWindowTest, ::testing::Values(Qt::WindowNoState, Qt::WindowMaximized),
                         [](const auto& instance) {
                           return std::string(instance.param == Qt::WindowMaximized ? "Maximised" : "Normal");
                         });

}  // namespace
}  // namespace test
