// The whole start as the program's entry runs it, on the real window system. It ends the process,
// so each case runs in a child process of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "fault_injector.h"
#include "klavut_project.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// Plays the user who reads the error message and dismisses it.
void DismissEachMessage() {
  auto* user = new QTimer(QApplication::instance());
  QObject::connect(user, &QTimer::timeout, [] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
        std::fprintf(stderr, "dismissed: %s\n", qPrintable(box->text()));
        box->close();
      }
    }
  });
  user->start(20ms);
}

// A run that does not end by itself fails the case instead of hanging the test run.
void GiveUpAfter(std::chrono::milliseconds limit) {
  QTimer::singleShot(limit, [] {
    std::fputs("the program did not end\n", stderr);
    std::_Exit(3);
  });
}

TEST(StartDeathTest, RunTimeErrorInFormLoadIsShownThenEndsTheProgramWithStatusOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        DismissEachMessage();
        GiveUpAfter(20s);
        rt::FaultInjector::Fail("Caption", rt::kFail);
        rt::Start(kKlavutProject);
      },
      ::testing::ExitedWithCode(1), "dismissed: Laufzeitfehler");
}

}  // namespace
}  // namespace test
