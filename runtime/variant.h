#pragma once

#include <string_view>

#include "status.h"
#include "text_string.h"

namespace rt {

// A tagged value. The program only ever puts a text into one; the error type stands for an
// omitted optional argument.
class Variant {
 public:
  enum class Type { kEmpty, kString, kError };

  Variant() = default;
  static Variant Text(std::u16string_view text);
  static Variant Error(Status code);
  // An optional argument left out.
  static Variant Missing() { return Error(kParamNotFound); }

  Type type() const { return type_; }
  bool IsMissing() const { return type_ == Type::kError && error_ == kParamNotFound; }
  std::u16string_view TextView() const { return text_.View(); }

  // Releases what the value holds; it is empty afterwards.
  void Clear();

 private:
  Type type_ = Type::kEmpty;
  String text_;
  Status error_ = kOk;
};

}  // namespace rt
