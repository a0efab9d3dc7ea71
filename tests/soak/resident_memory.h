#pragma once

#include <cstdint>

namespace soak {

// The bytes of this process resident in memory now, from /proc/self/statm.
std::int64_t ResidentBytes();

}  // namespace soak
