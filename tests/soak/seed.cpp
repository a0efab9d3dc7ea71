#include "seed.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace soak {

std::uint64_t SoakSeed() {
  if (const char* given = std::getenv("KLAVUT_SOAK_SEED"); given != nullptr && *given != '\0')
    return std::stoull(given);
  // A fixed sequence by default, so that every run of the test command checks the same one;
  // other seeds are for exploring.
  return 20261219;
}

}  // namespace soak
