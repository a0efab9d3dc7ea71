#pragma once

#include <cstdint>

namespace soak {

// The seed of a randomised run: KLAVUT_SOAK_SEED when set, to replay a run; a fresh one
// otherwise, so that each run explores other sequences.
std::uint64_t SoakSeed();

}  // namespace soak
