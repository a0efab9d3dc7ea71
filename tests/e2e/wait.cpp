/*
 * Blocks the calling thread, alternating tries and sleeps against a steady-clock deadline.
 */
#include "wait.h"

#include <thread>

namespace e2e {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition())
      return true;
    std::this_thread::sleep_for(interval);
  }
  // With a zero timeout the loop never runs, making this the only try.
  return condition();
}

}  // namespace e2e
