#include "utf8_locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace qt_backend {
namespace {

constexpr char kUtf8Locale[] = "C.UTF-8";

bool IsPlainC(const char* name) {
  return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

void PreferUtf8OverPlainCLocale() {
  // Fails as a whole when any category names a locale that is not installed.
  const bool all_available = std::setlocale(LC_ALL, "") != nullptr;
  if (all_available && !IsPlainC(std::setlocale(LC_CTYPE, nullptr)))
    return;
  if (std::setlocale(LC_CTYPE, kUtf8Locale) == nullptr)
    return;  // no such locale here either: nothing better to offer
  // LC_ALL outranks LC_CTYPE; where it is set, or some category cannot be had, only it helps.
  // C.UTF-8 differs from C in nothing but its characters.
  const char* variable = !all_available || IsSet("LC_ALL") ? "LC_ALL" : "LC_CTYPE";
  setenv(variable, kUtf8Locale, 1);
  std::setlocale(LC_ALL, "");
}

}  // namespace qt_backend
