/*
 * Records a release before the count can delete the object.
 */
#include "object.h"

#include "release_recorder.h"

namespace rt {

void Object::Release() {
  ReleaseRecorder::Released(*this);
  if (--references_ == 0) {
    delete this;
  }
}

}  // namespace rt
