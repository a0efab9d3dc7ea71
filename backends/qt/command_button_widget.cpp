/*
 * Translates Return and Enter into Space events for QAbstractButton, while other keys take
 * QPushButton's usual path. Press and release are both translated, since the click needs the pair.
 */
#include "command_button_widget.h"

#include <QKeyEvent>

namespace qt_backend {

CommandButtonWidget::CommandButtonWidget(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  setDefault(false);
}

void CommandButtonWidget::keyPressEvent(QKeyEvent* event) {
  if (!HandledAsSpace(event))
    QPushButton::keyPressEvent(event);
}

void CommandButtonWidget::keyReleaseEvent(QKeyEvent* event) {
  if (!HandledAsSpace(event))
    QPushButton::keyReleaseEvent(event);
}

// QAbstractButton presses on Space, clicks on its release and lets repeats be.
bool CommandButtonWidget::HandledAsSpace(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
    return false;
  // The repeat flag is carried over so that the base class can tell a held key from a fresh press.
  QKeyEvent space(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "), event->isAutoRepeat(),
                  static_cast<quint16>(event->count()));
  if (event->type() == QEvent::KeyPress)
    QAbstractButton::keyPressEvent(&space);
  else
    QAbstractButton::keyReleaseEvent(&space);
  // Qt looks at the original event to decide whether the parent gets the key.
  event->setAccepted(space.isAccepted());
  return true;
}

}  // namespace qt_backend
