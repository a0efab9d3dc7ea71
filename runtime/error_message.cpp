/*
 * Builds the text for an unhandled error from its status, object, interface and operation, with a
 * dash for an empty part.
 */
#include "error_message.h"

#include <cstdio>

#include "run_time_error.h"

namespace rt {
namespace {

// Copies char by char without decoding, so it suits ASCII text only.
std::u16string Widen(const std::string& text) {
  return std::u16string(text.begin(), text.end());
}

std::u16string OrDash(const std::string& text) {
  return text.empty() ? u"-" : Widen(text);
}

}  // namespace

std::u16string RunTimeErrorMessage(const RunTimeError& error) {
  // The longest result, "-2147483648 (0x80000000)", takes 24 characters.
  char status[48];
  std::snprintf(status, sizeof status, "%d (0x%08X)", static_cast<int>(error.status()),
                static_cast<unsigned>(error.status()));
  return u"Laufzeitfehler " + Widen(status) + u"\n\nObjekt: " + OrDash(error.object()) + u"\nSchnittstelle: " +
         OrDash(error.interface()) + u"\nVorgang: " + OrDash(error.operation()) + u"\n\nDas Programm wird beendet.";
}

}  // namespace rt
