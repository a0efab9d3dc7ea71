#pragma once

#include <string_view>

#include "text_string.h"
#include "variant.h"

namespace rt {

// An operand of a join: a value, or one of the program's constant texts, taken in place.
class Operand {
 public:
  Operand(const Variant& value) : text_(value.TextView()) {}
  template <std::size_t N>
  Operand(const char16_t (&constant)[N]) : text_(constant, N - 1) {}

  std::u16string_view Text() const { return text_; }

 private:
  std::u16string_view text_;
};

// Stores a one-character text of `code` in `result` and returns it.
Variant& Chr(Variant& result, int code);

// Joins `left` then `right` into `result` and returns it.
Variant& VarCat(Variant& result, Operand left, Operand right);

// The value's text as a plain string.
String StrVarVal(const Variant& value);

}  // namespace rt
