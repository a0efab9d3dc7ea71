#pragma once

#include <chrono>
#include <functional>

namespace e2e {

// Polls until the condition holds; false when the timeout passes first. The condition is always
// tried once more at the deadline, so a slow poll cannot miss a state that has come about.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval = std::chrono::milliseconds(20));

}  // namespace e2e
