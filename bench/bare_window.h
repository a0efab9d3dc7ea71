#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace bench {

// The main window built with nothing but plain Qt calls: the yardstick that klavut's start-up
// and answer clicks are measured against.
class BareKlavutWindow : public QWidget {
 public:
  // The pictures go into the two picture boxes; null ones leave the boxes empty.
  explicit BareKlavutWindow(const QImage& sun = {}, const QImage& rain = {});

  // What an answer click changes: both pictures, the label's underline and its text.
  void Answer(bool sun);

  QPushButton* Sonne() const { return sonne_; }
  QPushButton* Regen() const { return regen_; }

 private:
  QLabel* label_;
  QLabel* picsonne_;
  QLabel* picregen_;
  QPushButton* sonne_;
  QPushButton* regen_;
};

}  // namespace bench
