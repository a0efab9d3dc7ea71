/*
 * Builds and throws run-time errors, with or without an object's names.
 */
#include "run_time_error.h"

#include <utility>

namespace rt {

RunTimeError::RunTimeError(Status status, std::string object, std::string interface, std::string operation)
    : std::runtime_error("run-time error in " + operation),
      status_(status),
      object_(std::move(object)),
      interface_(std::move(interface)),
      operation_(std::move(operation)) {}

void CheckStatus(Status status, const Object& object, std::string_view interface, std::string_view operation) {
  // The names are copied because unwinding may release the object before the error is handled.
  throw RunTimeError(status, std::string(object.Name()), std::string(interface), std::string(operation));
}

void RaiseError(Status status, std::string_view operation) {
  // Object and interface stay empty.
  throw RunTimeError(status, {}, {}, std::string(operation));
}

}  // namespace rt
