#pragma once

#include <ostream>

namespace e2e {

// What runs on the X server beside the program: nothing, or a real window manager, which
// reparents top-level windows into frames, iconifies them and closes them on a key.
enum class Desk { kBareXvfb, kOpenbox };

// A name fit for a test's name.
const char* NameOf(Desk desk);
inline std::ostream& operator<<(std::ostream& out, Desk desk) {
  return out << NameOf(desk);
}

}  // namespace e2e
