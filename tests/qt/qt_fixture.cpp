/*
 * Runs the program inside the test process. The constructor opens the startup form and waits until
 * its window is active; the destructor unloads what is still loaded and then clears the global
 * state for the next case. In between, the helpers find widgets by object name, play user input
 * and settle the event queue.
 */
#include "qt_fixture.h"

#include <QApplication>
#include <QTest>

#include "fault_injector.h"
#include "form_peer.h"
#include "klavut_project.h"
#include "quelltext.h"
#include "slot.h"

namespace test {
namespace {

// Gives null for a form that is missing or unloaded, which lets a case test for a closed window.
QWidget* WindowOf(rt::Form* form) {
  if (form == nullptr || !form->IsLoaded())
    return nullptr;
  return static_cast<qt_backend::FormPeer*>(form->Peer())->Window();
}

}  // namespace

QtProgramTest::QtProgramTest()
    : runtime_(backend_, [this](const rt::RunTimeError& error) { errors_.push_back(error); }) {
  rt::OpenStartupForm(runtime_, kKlavutProject, main_);
  (void)QTest::qWaitForWindowActive(MainWindow());
  Settle();
}

QtProgramTest::~QtProgramTest() {
  if (main_->IsLoaded())
    runtime_.UnloadForm(*main_);
  if (Quelltext.Peek())
    runtime_.UnloadForm(*Quelltext.Peek());
  Settle();
  rt::FaultInjector::Clear();
  Quelltext.ClearForTests();
  rt::Global.ClearForTests();
}

QWidget* QtProgramTest::MainWindow() const {
  return WindowOf(main_.Get());
}
QWidget* QtProgramTest::SourceWindow() const {
  return WindowOf(Quelltext.Peek());
}

QWidget* QtProgramTest::Widget(const char* name) const {
  return MainWindow()->findChild<QWidget*>(name);
}

void QtProgramTest::Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    // processEvents() does not deliver deferred deletions by itself, so they are sent explicitly.
    // Further rounds catch events queued by earlier ones.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

QImage QtProgramTest::Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void QtProgramTest::ClickButton(const char* name) {
  QTest::mouseClick(Widget(name), Qt::LeftButton);
  Settle();
}

void QtProgramTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // Without a focused widget the key goes to the window itself.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : MainWindow();
  QTest::keyClick(target, key, modifiers);
  Settle();
}

void QtProgramTest::ActivateMain() {
  MainWindow()->activateWindow();
  (void)QTest::qWaitForWindowActive(MainWindow());
  Settle();
}

}  // namespace test
