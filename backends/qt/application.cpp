/*
 * Starts the toolkit in stages set by Application's member order: argument storage, locale,
 * message hold, then QApplication itself. The hold makes Hold Qt's message handler, and lines
 * gather in the static held_ until PassOn, called once QApplication stands, restores the earlier
 * handler and prints them in order.
 */
#include "application.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "utf8_locale.h"

namespace qt_backend {
namespace {

// What the user is told when the window system cannot be reached, naming what was tried.
QByteArray NoDisplayMessage() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb"))
    return "klavut: keine Anzeige: die Plattform \"" + platform + "\" startet nicht\n";
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty())
    return "klavut: keine Anzeige: DISPLAY ist nicht gesetzt\n";
  return "klavut: keine Verbindung zur Anzeige \"" + display + "\"\n";
}

}  // namespace

StartupMessages::StartupMessages() : previous_(qInstallMessageHandler(Hold)) {}

StartupMessages::~StartupMessages() {
  PassOn();
}

void StartupMessages::PassOn() {
  // The destructor calls this too, so a second call must leave the installed handler alone.
  if (!holding_)
    return;
  holding_ = false;
  qInstallMessageHandler(previous_);
  for (const QByteArray& line : held_)
    std::fputs(line.constData(), stderr);
  held_.clear();
}

void StartupMessages::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Qt aborts when a handler returns from a fatal message, so the process ends in here. _Exit runs
  // no destructors, and held lines are dropped.
  if (type == QtFatalMsg) {
    std::fputs(NoDisplayMessage().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
  }
  held_.push_back(qFormatLogMessage(type, context, text).toLocal8Bit() + '\n');
}

Utf8Locale::Utf8Locale() {
  PreferUtf8OverPlainCLocale();
}

Application::Application() : application_(argc_, argv_) {
  startup_.PassOn();
}

}  // namespace qt_backend
