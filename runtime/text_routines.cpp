/*
 * Makes texts for the program, in a caller's variant or as a plain string. The fault injector is
 * asked first, before anything is written, so an injected failure leaves `result` as it was.
 */
#include "text_routines.h"

#include <string>

#include "fault_injector.h"
#include "run_time_error.h"

namespace rt {
namespace {

// Untested operations fail only by raising a run-time error.
void RaiseIfInjected(std::string_view operation) {
  if (auto status = FaultInjector::Take(operation)) {
    RaiseError(*status, operation);
  }
}

}  // namespace

Variant& Chr(Variant& result, int code) {
  RaiseIfInjected("Chr");
  if (code < 0 || code > 0xFFFF) {
    RaiseError(kInvalidArgument, "Chr");
  }
  const char16_t character = static_cast<char16_t>(code);
  result = Variant::Text(std::u16string_view(&character, 1));
  return result;
}

Variant& VarCat(Variant& result, Operand left, Operand right) {
  RaiseIfInjected("VarCat");
  // Joined in a buffer of its own: the operands are views, and one may look into `result` itself,
  // whose text the assignment replaces.
  std::u16string joined;
  joined.reserve(left.Text().size() + right.Text().size());
  joined.append(left.Text()).append(right.Text());
  result = Variant::Text(joined);
  return result;
}

String StrVarVal(const Variant& value) {
  RaiseIfInjected("StrVarVal");
  return String(value.TextView());
}

}  // namespace rt
