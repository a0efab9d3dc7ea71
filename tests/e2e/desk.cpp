/*
 * Names each desk for test names, with a question mark for a value outside the enumeration.
 */
#include "desk.h"

namespace e2e {

const char* NameOf(Desk desk) {
  switch (desk) {
    case Desk::kBareXvfb:
      return "BareXvfb";
    case Desk::kOpenbox:
      return "Openbox";
  }
  return "?";
}

}  // namespace e2e
