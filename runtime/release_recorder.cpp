/*
 * Keeps recorded releases in one process-wide list, which Start and Stop both empty.
 */
#include "release_recorder.h"

#include "codepage1252.h"

namespace rt {

std::vector<std::u16string>& ReleaseRecorder::Entries() {
  static std::vector<std::u16string> entries;
  return entries;
}

void ReleaseRecorder::Start() {
  Entries().clear();
  armed_ = true;
}

void ReleaseRecorder::Stop() {
  armed_ = false;
  Entries().clear();
}

void ReleaseRecorder::Record(std::u16string_view kind, std::u16string_view what) {
  std::u16string entry(kind);
  entry.append(what);
  Entries().push_back(std::move(entry));
}

void ReleaseRecorder::RecordObject(const Object& object) {
  // The name is converted so that objects and freed texts share one list of UTF-16 entries.
  Record(u"object ", FromCodePage1252(object.Name()));
}

}  // namespace rt
