#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

#include "qt_fixture.h"
#include "user_model.h"

namespace soak {

// One user action with what it needs beyond its kind.
struct Step {
  Action action;
  QSize size;  // for the resizes
};

// A fresh program on the offscreen platform, driven the way a user drives it. The fixture
// brings it up and takes it down; gtest never runs it as a test of its own.
class LiveProgram : public test::QtProgramTest {
 public:
  LiveProgram();

  void Perform(const Step& step);

  const rt::Runtime& Runtime() const { return runtime_; }
  rt::Form& Main() const { return *main_; }
  const std::vector<rt::RunTimeError>& Errors() const { return errors_; }
  using QtProgramTest::MainWindow;
  using QtProgramTest::SourceWindow;
  using QtProgramTest::Widget;

  // The windows as they were when last seen open: a window that went must be deleted.
  const QPointer<QWidget>& LastMainWindow() const { return main_window_; }
  const QPointer<QWidget>& LastSourceWindow() const { return source_window_; }
  // The source-text form object when it first appeared: it is the one object throughout.
  const rt::Form* FirstSourceForm() const { return first_source_form_; }

 private:
  void TestBody() override {}
  // Keys go to the main window's focus widget, whether or not that window is active.
  void KeyToMainFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  QPointer<QWidget> main_window_;
  QPointer<QWidget> source_window_;
  const rt::Form* first_source_form_ = nullptr;
};

}  // namespace soak
