/*
 * Keeps a process-wide list of armed failures, which Take counts down and removes once used.
 */
#include "fault_injector.h"

#include <algorithm>

namespace rt {

std::vector<FaultInjector::Rule>& FaultInjector::Rules() {
  static std::vector<Rule> rules;
  return rules;
}

void FaultInjector::Fail(std::string_view operation, Status status, int occurrence) {
  Rules().push_back({std::string(operation), status, occurrence});
}

void FaultInjector::Clear() {
  Rules().clear();
}

std::optional<Status> FaultInjector::Take(std::string_view operation) {
  auto& rules = Rules();
  if (rules.empty())
    return std::nullopt;
  for (auto it = rules.begin(); it != rules.end(); ++it) {
    // The name is tested first, so other operations do not use up the count. With occurrence 2,
    // the first matching call passes and the second fails.
    if (it->operation == operation && --it->remaining == 0) {
      Status status = it->status;
      rules.erase(it);
      return status;
    }
  }
  return std::nullopt;
}

}  // namespace rt
