#pragma once

#include <QApplication>
#include <QByteArray>
#include <string>
#include <vector>

namespace qt_backend {

// While the application starts, the toolkit's messages are held back: when it cannot start, its
// own explanation (and the abort that follows it) would only confuse, and the program says in one
// line what it tried; when it can, they are passed on as they came.
class StartupMessages {
 public:
  StartupMessages();
  ~StartupMessages();
  StartupMessages(const StartupMessages&) = delete;
  StartupMessages& operator=(const StartupMessages&) = delete;

  // The start is over: messages go their usual way again.
  void PassOn();

 private:
  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

  static inline std::vector<QByteArray> held_;
  QtMessageHandler previous_;
  bool holding_ = true;
};

// Settles the locale before the toolkit reads it.
struct Utf8Locale {
  Utf8Locale();
};

// The toolkit's application object as this program starts it: with no command line, as the
// program takes none (Qt would read its own options from one), in a locale that carries UTF-8,
// and, where no display can be opened, with one clear line on standard error and exit status 1
// instead of the toolkit's abort.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

 private:
  // Qt keeps referring to the arguments it was given: they live as long as the application.
  std::string name_ = "klavut";
  int argc_ = 1;
  char* argv_[2] = {name_.data(), nullptr};
  Utf8Locale locale_;
  StartupMessages startup_;
  QApplication application_;
};

}  // namespace qt_backend
