#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "object.h"

namespace rt {

// Lets a test see the order in which the program lets go of things: each text freed, as
// "text " and the text, and each reference released, as "object " and the object's name.
// Inert unless a test starts it; unarmed, a release only tests a flag.
class ReleaseRecorder {
 public:
  // Starts recording afresh.
  static void Start();
  // Stops recording and forgets what was recorded.
  static void Stop();
  static const std::vector<std::u16string>& Recorded() { return Entries(); }

  static void Freed(std::u16string_view text) {
    if (armed_)
      Record(u"text ", text);
  }
  static void Released(const Object& object) {
    if (armed_)
      RecordObject(object);
  }

 private:
  static void Record(std::u16string_view kind, std::u16string_view what);
  static void RecordObject(const Object& object);
  static std::vector<std::u16string>& Entries();

  static inline bool armed_ = false;
};

}  // namespace rt
