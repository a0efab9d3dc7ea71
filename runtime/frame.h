#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "description.h"
#include "form.h"
#include "ref.h"
#include "run_time_error.h"
#include "tested.h"
#include "text_routines.h"
#include "variant.h"

namespace rt {

// The frame of one run of an event procedure: the reference on its form, held for the whole
// run, and the value temporaries in which texts are built. Its end is the procedure's exit
// and, after a run-time error, the cleanup: the value temporaries are released in the order
// they were made, then the form. The step's control and the final text are temporaries of
// the statement itself and are gone before that.
template <class F>
class Frame {
 public:
  Frame(F& form) : form_(&form) {}
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  ~Frame() {
    for (Variant& value : values_)
      value.Clear();
  }

  F* operator->() const { return form_.Get(); }
  // A second counted reference on the form, for a call that takes one.
  operator Ref<Form>() const { return Ref<Form>(form_.Get()); }

  const Variant& Chr(int code) { return rt::Chr(NextValue(), code); }
  const Variant& VarCat(Operand left, Operand right) { return rt::VarCat(NextValue(), left, right); }

 private:
  Variant& NextValue() {
    if (next_ == values_.size())
      RaiseError(kOutOfMemory, "Variant");
    return values_[next_++];
  }

  Ref<F> form_;
  std::array<Variant, 3> values_;
  std::size_t next_ = 0;
};

// The control of one step, fetched with a counted reference that the end of the statement
// releases, after the step's status test.
template <class T>
class Fetched {
 public:
  explicit Fetched(Ref<T> control) : control_(std::move(control)), tested_(*control_) {}
  Fetched(const Fetched&) = delete;
  Fetched& operator=(const Fetched&) = delete;
  Tested<T>* operator->() { return &tested_; }

 private:
  Ref<T> control_;
  Tested<T> tested_;
};

// A form's accessor for one of its stored controls: `->` fetches it afresh on every use.
template <class T>
class Member {
 public:
  Member(const Form& form, std::size_t index) : form_(form), index_(index) {}
  Fetched<T> operator->() const { return Fetched<T>(form_.Fetch<T>(index_)); }
  Ref<T> Get() const { return form_.Fetch<T>(index_); }

 private:
  const Form& form_;
  std::size_t index_;
};

// The position of a control in a stored description; a compile-time error if it is missing.
consteval std::size_t IndexOf(std::span<const ControlDescription> controls, std::string_view name) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].name == name)
      return i;
  }
  throw "no such control";
}

// Adapts an event procedure of form class F to the dispatch.
template <class F, void (*P)(Frame<F>)>
void Bind(Form& form) {
  P(static_cast<F&>(form));
}

}  // namespace rt
