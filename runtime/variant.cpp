/*
 * Builds each tagged value from an empty one, so the fields its tag does not use keep their
 * defaults.
 */
#include "variant.h"

namespace rt {

Variant Variant::Text(std::u16string_view text) {
  Variant value;
  value.type_ = Type::kString;
  value.text_ = String(text);
  return value;
}

Variant Variant::Error(Status code) {
  Variant value;
  value.type_ = Type::kError;
  value.error_ = code;
  return value;
}

void Variant::Clear() {
  text_.Free();
  type_ = Type::kEmpty;
  error_ = kOk;
}

}  // namespace rt
