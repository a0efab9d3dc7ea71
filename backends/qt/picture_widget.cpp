/*
 * Paints the background over the whole widget first, then the picture on top; a null picture
 * leaves just the background.
 */
#include "picture_widget.h"

#include <QPainter>

namespace qt_backend {

PictureWidget::PictureWidget(QWidget* parent, QImage picture, QColor background)
    : QWidget(parent), picture_(std::move(picture)), background_(background) {}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  if (!picture_.isNull())
    painter.drawImage(QPoint(0, 0), picture_);
}

}  // namespace qt_backend
