/*
 * Keeps the text as given and schedules a repaint; painting works on a copy in which carriage
 * returns become line feeds.
 */
#include "label_widget.h"

#include <QPainter>

namespace qt_backend {

void LabelWidget::SetText(const QString& text) {
  text_ = text;
  update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  QString lines = text_;
  lines.replace(QChar(u'\r'), QChar(u'\n'));
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines);
}

}  // namespace qt_backend
