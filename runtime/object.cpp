#include "object.h"

namespace rt {

void Object::Release() {
  if (--references_ == 0) {
    delete this;
  }
}

}  // namespace rt
