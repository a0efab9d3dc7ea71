#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "object.h"
#include "status.h"

namespace rt {

// A run-time error on its way out of an event procedure to the runtime.
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(Status status, std::string object, std::string interface, std::string operation);

  Status status() const { return status_; }
  const std::string& object() const { return object_; }
  const std::string& interface() const { return interface_; }
  const std::string& operation() const { return operation_; }

 private:
  Status status_;
  std::string object_;
  std::string interface_;
  std::string operation_;
};

// Called only after a failed status: raises the run-time error and never returns.
[[noreturn]] void CheckStatus(Status status, const Object& object, std::string_view interface,
                              std::string_view operation);

// Raises the run-time error of an untested operation, one that has no object.
[[noreturn]] void RaiseError(Status status, std::string_view operation);

// The status test that follows each tested operation.
inline void TestStatus(Status status, const Object& object, std::string_view operation) {
  if (Failed(status)) {
    CheckStatus(status, object, object.Interface(), operation);
  }
}

}  // namespace rt
