#pragma once

#include <string>

namespace rt {

class RunTimeError;

// What the user is told of a run-time error that no procedure handled, in German.
std::u16string RunTimeErrorMessage(const RunTimeError& error);
inline constexpr char16_t kRunTimeErrorTitle[] = u"klavut - Laufzeitfehler";

}  // namespace rt
