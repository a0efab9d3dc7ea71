#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace qt_backend {

// Fills itself with its background and draws its picture unscaled at its top-left corner;
// transparent pixels of the picture show the background.
class PictureWidget : public QWidget {
 public:
  PictureWidget(QWidget* parent, QImage picture, QColor background);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QColor background_;
};

}  // namespace qt_backend
