#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

// Everything the program holds a reference to: forms, controls, the Global object.
// Counted by hand, as the event procedures' frame takes and releases each reference itself.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  void AddRef() { ++references_; }
  void Release();
  std::int32_t References() const { return references_; }

  // The object's interface name, as a run-time error names it.
  virtual std::string_view Interface() const = 0;
  virtual std::string_view Name() const = 0;

 protected:
  Object() = default;
  virtual ~Object() = default;

 private:
  std::int32_t references_ = 0;
};

}  // namespace rt
