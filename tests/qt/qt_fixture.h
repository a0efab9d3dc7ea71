#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "klavut.h"
#include "qt_backend.h"
#include "runtime.h"

namespace test {

// The program started on the Qt back end, with run-time errors collected.
class QtProgramTest : public ::testing::Test {
 protected:
  QtProgramTest();
  ~QtProgramTest() override;

  QWidget* MainWindow() const;
  QWidget* SourceWindow() const;
  QWidget* Widget(const char* name) const;

  // Lets queued events run, as the message loop would between user actions.
  static void Settle();
  static QImage Grab(QWidget* widget);
  static QColor PixelAt(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

  void ClickButton(const char* name);
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Makes the main window the active one again, as a user clicking into it would.
  void ActivateMain();

  qt_backend::Backend backend_;
  std::vector<rt::RunTimeError> errors_;
  rt::Runtime runtime_;
  rt::Ref<rt::Form> main_;
};

}  // namespace test
