#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "status.h"

namespace rt {

// Lets a test make an operation of the runtime fail: the Nth call of a named operation
// returns the chosen status instead of doing its work. Inert unless a test arms it.
class FaultInjector {
 public:
  // Fails the `occurrence`th call (1 = the next one) of `operation` with `status`.
  static void Fail(std::string_view operation, Status status, int occurrence = 1);
  static void Clear();

  // Called by each operation before it does anything: the status to fail with, if armed.
  static std::optional<Status> Take(std::string_view operation);

 private:
  struct Rule {
    std::string operation;
    Status status;
    int remaining;
  };
  static std::vector<Rule>& Rules();
};

}  // namespace rt
