/*
 * Starts the whole program for each case and checks its main window from outside: stored geometry,
 * painted pixels, tab order, pressing keys, and the ways it closes. The fixture opens the window
 * before the case body runs and unloads it afterwards. A case acts through a click, a key or a
 * single sent event; each of these lets the event queue settle, so widget state, click counts and
 * grabbed images can be read straight afterwards. The keyboard cases build on the focus starting
 * at cmdsonne and on the tab order checked here.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "label_widget.h"
#include "qt_fixture.h"

namespace test {
namespace {

// Compared for exact equality, not closeness, with pixels of the window grab.
const QColor kCyan(192, 255, 255);

using MainWindowTest = QtProgramTest;

// size() and geometry() leave out the window frame, so the numbers describe the client area and do
// not depend on the window manager's decorations.
TEST_F(MainWindowTest, ClientAreaHasItsStoredPlaceSizeAndTitle) {
  QWidget* window = MainWindow();
  EXPECT_EQ(window->size(), QSize(301, 243));
  EXPECT_EQ(window->geometry().topLeft(), QPoint(148, 131));
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Was für ein Klavut"));
  EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(MainWindowTest, BackgroundIsLightCyanAndBothPicturesHidden) {
  const QImage shot = Grab(MainWindow());
  // The first two points are opposite corners of the 301 by 243 area, where the last pixel is
  // (300, 242). The other two lie left of the picture boxes, which begin at x 16, and above the
  // label, which begins at y 24.
  for (const QPoint& empty : {QPoint(1, 1), QPoint(300, 242), QPoint(5, 100), QPoint(290, 5)}) {
    EXPECT_EQ(shot.pixelColor(empty), kCyan) << empty.x() << "," << empty.y();
  }
  for (const char* box : {"picsonne", "picregen"}) {
    EXPECT_FALSE(Widget(box)->isVisible()) << box;
    // A hidden widget keeps its geometry, so the place it would cover can still be looked up and
    // searched for traces of it.
    const QRect area = Widget(box)->geometry();
    // bottom() and right() are the last row and column inside the rectangle, hence <=. For
    // picsonne y runs 112, 116 up to 152, so both edges are sampled.
    for (int y = area.top(); y <= area.bottom(); y += 4) {
      for (int x = area.left(); x <= area.right(); x += 4)
        ASSERT_EQ(shot.pixelColor(x, y), kCyan) << box;
    }
  }
}

TEST_F(MainWindowTest, ControlsStandInTheStoredGrid) {
  // Places are relative to the parent. The buttons share columns at x 80 and 192 and rows at y 112
  // and 160, and the picture boxes use the same two rows.
  const std::pair<const char*, QRect> expected[] = {
      {"Label1", QRect(24, 24, 233, 65)},   {"picsonne", QRect(16, 112, 49, 41)}, {"picregen", QRect(16, 160, 49, 41)},
      {"cmdsonne", QRect(80, 112, 97, 41)}, {"cmdregen", QRect(80, 160, 97, 41)}, {"Command1", QRect(192, 112, 97, 41)},
      {"cmdexit", QRect(192, 160, 97, 41)},
  };
  for (const auto& [name, rect] : expected)
    EXPECT_EQ(Widget(name)->geometry(), rect) << name;
}

TEST_F(MainWindowTest, QuestionFitsTheLabelInTwoLinesInItsFont) {
  auto* label = static_cast<qt_backend::LabelWidget*>(Widget("Label1"));
  const QFont font = label->font();
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  EXPECT_TRUE(font.underline());
  EXPECT_EQ(font.pixelSize(), 18);
  // QFontInfo tells which font was really found, while QFont would only repeat the family asked
  // for. The widths measured below hold for this family alone.
  EXPECT_EQ(QFontInfo(font).family(), QString("Liberation Sans"));
  const QFontMetrics metrics(font);
  // The caption carries its own line break as a lone carriage return, so each half is measured by
  // itself against the label's width of 233.
  const QStringList lines = label->Text().split(QChar(u'\r'));
  ASSERT_EQ(lines.size(), 2);
  for (const QString& line : lines)
    EXPECT_LE(metrics.horizontalAdvance(line), 233) << line.toStdString();
  EXPECT_LE(2 * metrics.lineSpacing(), 65);
  // Both lines are drawn: dark pixels in the upper and the lower half of the label.
  const QImage shot = Grab(label);
  // Counts dark pixels, not rows: each pixel darker than 80 in the rows from up to but not
  // including to adds one.
  auto dark_rows = [&](int from, int to) {
    int count = 0;
    for (int y = from; y < to; ++y) {
      for (int x = 0; x < shot.width(); ++x)
        count += qGray(shot.pixel(x, y)) < 80;
    }
    return count;
  };
  EXPECT_GT(dark_rows(0, metrics.lineSpacing()), 50);
  EXPECT_GT(dark_rows(metrics.lineSpacing(), 2 * metrics.lineSpacing()), 50);
}

TEST_F(MainWindowTest, FocusStartsOnHeuteSonne) {
  // focusWidget() is null while no window of the program is active, so this relies on the fixture
  // having waited for activation.
  EXPECT_EQ(QApplication::focusWidget(), Widget("cmdsonne"));
}

class TabOrderTest : public QtProgramTest {
 protected:
  // Presses Tab the given number of times and notes where the focus lands after each press; the
  // starting widget is not in the list. Some widget must hold the focus after each press, since
  // its name is read without a null check.
  std::vector<std::string> Cycle(int steps) {
    std::vector<std::string> visited;
    for (int i = 0; i < steps; ++i) {
      Key(Qt::Key_Tab);
      visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    return visited;
  }
};

TEST_F(TabOrderTest, SkipsTheLabelAndHiddenPictures) {
  // Four presses visit the four buttons once, and the fifth shows that the cycle closes and starts
  // over.
  EXPECT_EQ(Cycle(5), (std::vector<std::string>{"cmdregen", "cmdexit", "Command1", "cmdsonne", "cmdregen"}));
}

TEST_F(TabOrderTest, VisiblePictureTakesItsPlace) {
  // In the second round the click on cmdregen shows picregen. Either picture takes the same place
  // in the order, between cmdregen and cmdexit.
  for (const auto& [button, picture] : {std::pair{"cmdsonne", "picsonne"}, std::pair{"cmdregen", "picregen"}}) {
    ClickButton(button);
    // Puts both rounds at the same starting point, whichever button was clicked. With a picture
    // visible the cycle has five stops, so five presses end on cmdsonne again.
    Widget("cmdsonne")->setFocus();
    EXPECT_EQ(Cycle(5), (std::vector<std::string>{"cmdregen", picture, "cmdexit", "Command1", "cmdsonne"}));
  }
}

// The keys that press a focused button: Space, and Return and keypad Enter as on Windows.
struct PressingKey {
  // Also becomes the suffix of the generated test name, so it may hold only letters, digits and
  // underscores.
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// GoogleTest finds this overload by argument lookup and prints the key's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const PressingKey& key, std::ostream* out) {
  *out << key.name;
}

class PressingKeyTest : public QtProgramTest, public ::testing::WithParamInterface<PressingKey> {
 protected:
  // Sends one half of a keystroke, so that a case can look at the button between key down and key
  // up. The event goes straight to the focused widget, which must exist.
  void SendKey(QEvent::Type type, bool auto_repeat = false) {
    QKeyEvent event(type, GetParam().key, GetParam().modifiers, QString(), auto_repeat);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
    Settle();
  }
  void Press() { Key(GetParam().key, GetParam().modifiers); }
  QPushButton* Button(const char* name) const { return static_cast<QPushButton*>(Widget(name)); }
};

TEST_P(PressingKeyTest, AnswersOnTheFocusedButtonFromTheStart) {
  ASSERT_EQ(QApplication::focusWidget(), Widget("cmdsonne"));
  Press();
  EXPECT_TRUE(Widget("picsonne")->isVisible());
  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Widget("cmdregen"));
  Press();
  EXPECT_TRUE(Widget("picregen")->isVisible());
  // Answering with one button shows its picture and takes the other one away, so at most one of
  // the two is visible.
  EXPECT_FALSE(Widget("picsonne")->isVisible());
  EXPECT_TRUE(errors_.empty());
}

TEST_P(PressingKeyTest, PressesOnKeyDownAndClicksOnceOnKeyUp) {
  QSignalSpy clicks(Button("cmdsonne"), &QPushButton::clicked);
  SendKey(QEvent::KeyPress);
  EXPECT_TRUE(Button("cmdsonne")->isDown());
  // A held key repeats as pairs of release and press, each marked as repeated.
  for (int i = 0; i < 3; ++i) {
    SendKey(QEvent::KeyRelease, true);
    SendKey(QEvent::KeyPress, true);
  }
  // Had the repeated releases counted as real ones, there would be three clicks by now.
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_FALSE(Widget("picsonne")->isVisible());
  SendKey(QEvent::KeyRelease);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_FALSE(Button("cmdsonne")->isDown());
  EXPECT_TRUE(Widget("picsonne")->isVisible());
}

// The key does not reach the button that had the focus before the picture.
TEST_P(PressingKeyTest, DoesNothingOnAFocusedPicture) {
  // Space shows picsonne, and two Tabs lead over cmdregen to the picture. Space is used whatever
  // the parameter is, so that the setup is the same for each key tested.
  Key(Qt::Key_Space);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Widget("picsonne"));
  // A QSignalSpy can be neither copied nor moved, so the vector holds pointers. The spies are
  // attached after the setup, whose own click therefore does not count.
  std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> clicks;
  for (QPushButton* button : MainWindow()->findChildren<QPushButton*>())
    clicks.emplace_back(button->objectName().toStdString(),
                        std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
  const QImage before = Grab(MainWindow());
  Press();
  for (const auto& [name, spy] : clicks)
    EXPECT_EQ(spy->count(), 0) << name;
  EXPECT_EQ(QApplication::focusWidget(), Widget("picsonne"));
  // Compares the whole window pixel by pixel, which would also reveal a changed picture or a
  // button drawn as pressed.
  EXPECT_EQ(Grab(MainWindow()), before);
}

INSTANTIATE_TEST_SUITE_P(Keys, PressingKeyTest,
                         ::testing::Values(PressingKey{"Space", Qt::Key_Space, Qt::NoModifier},
                                           PressingKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                           PressingKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Enter reaches only the focused button: no button is the window's default, wherever the focus goes.
TEST_F(TabOrderTest, NoButtonIsEverTheDefault) {
  // Makes the picture visible, so that it is one of the tab stops. The five stops are then checked
  // in steps 0 to 4, and step 5 checks the starting button again.
  ClickButton("cmdsonne");
  for (int step = 0; step < 6; ++step) {
    for (QPushButton* button : MainWindow()->findChildren<QPushButton*>()) {
      EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString() << " after " << step << " tabs";
      // An auto-default button can turn into the default one when it gets the focus, so both flags
      // have to stay off at each stop.
      EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString() << " after " << step << " tabs";
    }
    Key(Qt::Key_Tab);
  }
}

TEST_F(MainWindowTest, EscapeAndAltCombinationsDoNothing) {
  const QImage before = Grab(MainWindow());
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_H, Qt::AltModifier},
                                       std::pair{Qt::Key_L, Qt::AltModifier}, std::pair{Qt::Key_Q, Qt::AltModifier},
                                       std::pair{Qt::Key_E, Qt::AltModifier}}) {
    // The keys go to the focused cmdsonne. Alt with a letter is how a button's mnemonic would be
    // triggered, and Escape is the usual way to dismiss a dialog.
    Key(key, modifiers);
  }
  EXPECT_TRUE(main_->IsLoaded());
  EXPECT_TRUE(MainWindow()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Widget("cmdsonne"));
  EXPECT_EQ(Grab(MainWindow()), before);
}

TEST_F(MainWindowTest, ResizingMovesNoControlAndShowsCyan) {
  MainWindow()->resize(500, 400);
  Settle();
  EXPECT_EQ(Widget("cmdexit")->geometry(), QRect(192, 160, 97, 41));
  EXPECT_EQ(Widget("Label1")->geometry(), QRect(24, 24, 233, 65));
  const QImage shot = Grab(MainWindow());
  // The last pixel of the enlarged window; the next one checked, at x 400, also lies beyond the
  // former width of 301.
  EXPECT_EQ(shot.pixelColor(499, 399), kCyan);
  EXPECT_EQ(shot.pixelColor(400, 100), kCyan);
  // Now cmdexit lies wholly outside the window and still must not be moved or shrunk.
  MainWindow()->resize(100, 80);
  Settle();
  EXPECT_EQ(Widget("cmdexit")->geometry(), QRect(192, 160, 97, 41));
}

TEST_F(MainWindowTest, ArrowPictureNeverShowsOnTheButton) {
  auto* button = static_cast<QPushButton*>(Widget("cmdsonne"));
  // The file cmdsonne.ico holds an arrow, yet the button shows neither an icon nor a cursor other
  // than the plain arrow.
  EXPECT_TRUE(button->icon().isNull());
  EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(button->text(), QString("Heute Sonne"));
}

TEST_F(MainWindowTest, AnswerShowsItsPictureThroughTheMask) {
  ClickButton("cmdsonne");
  const QImage box = Grab(Widget("picsonne"));
  const QColor box_background(240, 240, 240);
  // The corners of the sun are transparent; its middle is yellow.
  EXPECT_EQ(box.pixelColor(0, 0), box_background);
  // (0, 0) and (31, 31) are opposite corners of the 32 by 32 picture, while x 40 lies beside it.
  // At all three the box's own grey has to show, not the cyan of the form.
  EXPECT_EQ(box.pixelColor(31, 31), box_background);
  EXPECT_EQ(box.pixelColor(40, 10), box_background);
  // Counts exact matches only; more than 100 of the 1024 pixels must be pure yellow.
  int yellow = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x)
      yellow += box.pixelColor(x, y) == QColor(255, 255, 0);
  }
  EXPECT_GT(yellow, 100);
}

TEST_F(MainWindowTest, CloseRequestUnloadsAndEndsTheRun) {
  MainWindow()->close();
  Settle();
  EXPECT_FALSE(main_->IsLoaded());
  // The main window was the only one open, so unloading it ends the run. With the source window
  // open the run would go on.
  EXPECT_TRUE(runtime_.Ended());
  EXPECT_EQ(runtime_.ExitStatus(), 0);
}

TEST_F(MainWindowTest, EndeFromItsOwnClickDeletesTheWindowAfterwards) {
  // A QPointer turns null once its object is deleted, so it can be tested after the click, when a
  // plain pointer would dangle. The click comes from a button inside this window, so deletion has
  // to wait until the click has been handled; Settle in ClickButton delivers it.
  QPointer<QWidget> window = MainWindow();
  ClickButton("cmdexit");
  EXPECT_FALSE(main_->IsLoaded());
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(runtime_.Ended());
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace test
