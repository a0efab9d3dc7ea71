#pragma once

#include <QString>
#include <QWidget>

namespace qt_backend {

// Draws its text in its font, left-aligned from the top, wrapped at its width. The text keeps
// its lone carriage returns; each one breaks the line where the text is drawn.
class LabelWidget : public QWidget {
 public:
  explicit LabelWidget(QWidget* parent) : QWidget(parent) {}

  void SetText(const QString& text);
  const QString& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace qt_backend
