#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler qt_default_handler = nullptr;

// The offscreen platform warns on every Show; thousands of runs would bury the test's output.
void DropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == QLatin1String("This plugin does not support raise()"))
    return;
  qt_default_handler(type, context, message);
}

}  // namespace

// One application for all runs of the program, on the offscreen platform.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qt_default_handler = qInstallMessageHandler(DropRaiseWarnings);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
