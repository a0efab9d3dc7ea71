/*
 * Keeps the live count level: a text counts once when made, a move hands over the holding flag
 * without counting, and Free takes off one only while the flag is set.
 */
#include "text_string.h"

#include <utility>

#include "release_recorder.h"

namespace rt {

String::String(std::u16string_view text) : text_(text), holds_(true) {
  ++live_;
}

String::String(String&& other) noexcept : text_(std::move(other.text_)), holds_(std::exchange(other.holds_, false)) {
  other.text_.clear();
}

String& String::operator=(String other) noexcept {
  Free();
  text_ = std::move(other.text_);
  holds_ = std::exchange(other.holds_, false);
  return *this;
}

void String::Free() {
  if (holds_) {
    ReleaseRecorder::Freed(text_);
    holds_ = false;
    text_.clear();
    --live_;
  }
}

}  // namespace rt
