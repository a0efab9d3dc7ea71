#pragma once

#include <cassert>
#include <optional>
#include <type_traits>

#include "ref.h"
#include "tested.h"

namespace rt {

// Creates an object of class T into an empty program-wide slot.
template <class T>
void NewIntoSlot(Ref<T>& slot) {
  assert(!slot);
  slot = MakeRef<T>();
}

// A program-wide slot that fills itself on first use and is never cleared by the program.
// `->` reads the object straight from the slot, without a temporary reference.
template <class T, class View = Tested<T>>
class Slot {
 public:
  View* operator->() {
    view_.emplace(*Filled());
    return &*view_;
  }

  // A counted reference to the object, for a call that takes one.
  operator Ref<Form>() requires std::is_base_of_v<Form, T> { return Ref<Form>(Filled()); }

  T* Peek() const { return slot_.Get(); }
  // Only tests empty a slot, so that each case starts from a fresh program.
  void ClearForTests() {
    view_.reset();
    slot_.Reset();
  }

 private:
  T* Filled() {
    if (!slot_)
      NewIntoSlot(slot_);
    return slot_.Get();
  }

  Ref<T> slot_;
  std::optional<View> view_;
};

// The slot of a form's default instance: its procedures call Show on it.
template <class F>
using DefaultInstance = Slot<F, Tested<Form>>;

// The slot of the runtime's global object.
extern Slot<GlobalObject> Global;

}  // namespace rt
