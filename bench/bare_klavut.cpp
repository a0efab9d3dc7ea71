/*
 * Shows the plain Qt window and runs the event loop.
 */
#include <QApplication>

#include "bare_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  bench::BareKlavutWindow window;
  window.show();
  return QApplication::exec();
}
