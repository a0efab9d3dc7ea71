/*
 * Turns the model's abstract actions into real mouse, key and window events. Perform sends one
 * event, lets the program settle, and then notes the source window and form, which may only just
 * have appeared. It does not check that the window it needs exists, so the caller asks
 * UserModel::Possible first.
 */
#include "live_program.h"

#include <QTest>

#include "quelltext.h"

namespace soak {

LiveProgram::LiveProgram() : main_window_(MainWindow()) {}

void LiveProgram::Perform(const Step& step) {
  switch (step.action) {
    case Action::kClickSonne:
    case Action::kClickRegen:
    case Action::kClickQuelltext:
    case Action::kClickEnde:
      ClickButton(ButtonOf(step.action));
      break;
    case Action::kTab:
      KeyToMainFocus(Qt::Key_Tab);
      break;
    case Action::kShiftTab:
      KeyToMainFocus(Qt::Key_Backtab, Qt::ShiftModifier);
      break;
    case Action::kSpace:
      KeyToMainFocus(Qt::Key_Space);
      break;
    case Action::kReturn:
      KeyToMainFocus(Qt::Key_Return);
      break;
    case Action::kKeypadEnter:
      KeyToMainFocus(Qt::Key_Enter, Qt::KeypadModifier);
      break;
    case Action::kEscape:
      KeyToMainFocus(Qt::Key_Escape);
      break;
    case Action::kResizeMain:
      MainWindow()->resize(step.size);
      break;
    case Action::kResizeSource:
      SourceWindow()->resize(step.size);
      break;
    case Action::kCloseMain:
      MainWindow()->close();
      break;
    case Action::kCloseSource:
      SourceWindow()->close();
      break;
  }
  Settle();
  // A closed window leaves the old pointer in place, so its deletion can be observed; a reopened
  // one replaces it.
  if (QWidget* source = SourceWindow())
    source_window_ = source;
  // Kept from the first sighting on, so that a later, different object would be noticed.
  if (first_source_form_ == nullptr)
    first_source_form_ = Quelltext.Peek();
}

void LiveProgram::KeyToMainFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = MainWindow()->focusWidget();
  // With no focus widget the key goes to the window itself.
  QTest::keyClick(target != nullptr ? target : MainWindow(), key, modifiers);
}

}  // namespace soak
