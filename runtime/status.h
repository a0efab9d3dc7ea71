#pragma once

#include <cstdint>

namespace rt {

// What every tested operation returns: zero or positive is success, negative is failure.
using Status = std::int32_t;

inline constexpr Status kOk = 0;

// The failures our runtime reports itself.
inline constexpr Status kFail = static_cast<Status>(0x80004005);
inline constexpr Status kOutOfMemory = static_cast<Status>(0x8007000E);
inline constexpr Status kInvalidArgument = static_cast<Status>(0x80070057);
inline constexpr Status kNotImplemented = static_cast<Status>(0x80004001);
inline constexpr Status kObjectNotLoaded = static_cast<Status>(0x800A016C);
inline constexpr Status kParamNotFound = static_cast<Status>(0x80020004);

inline constexpr bool Failed(Status status) {
  return status < 0;
}

// Boolean property values: True has all bits set.
using Boolean = std::int16_t;
inline constexpr Boolean True = -1;
inline constexpr Boolean False = 0;

}  // namespace rt
