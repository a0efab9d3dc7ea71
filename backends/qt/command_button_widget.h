#pragma once

#include <QPushButton>

namespace qt_backend {

// A push button that Return and keypad Enter press exactly as Space does, while it has the focus.
// It is never a default button: Enter reaches no button that lacks the focus.
class CommandButtonWidget : public QPushButton {
 public:
  CommandButtonWidget(const QString& caption, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  // Hands Return and Enter on as Space; false for any other key.
  bool HandledAsSpace(QKeyEvent* event);
};

}  // namespace qt_backend
