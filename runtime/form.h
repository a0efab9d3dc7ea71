#pragma once

#include <memory>
#include <string>
#include <vector>

#include "control.h"
#include "description.h"
#include "event_binding.h"
#include "object.h"
#include "peer.h"
#include "ref.h"
#include "status.h"
#include "variant.h"

namespace rt {

// A form object. It lives as long as it is referenced; loading creates its controls and its
// window from the stored description, unloading discards both and keeps the object.
class Form : public Object {
 public:
  Form(const FormDescription& description, EventTable events);
  ~Form() override;

  std::string_view Interface() const override { return "Form"; }
  std::string_view Name() const override { return description_.name; }
  const FormDescription& Description() const { return description_; }
  EventTable Events() const { return events_; }

  std::u16string_view Caption() const { return caption_; }
  bool IsLoaded() const { return peer_ != nullptr; }

  // Shows the window, loading the form first if needed. Only the modeless style without an
  // owner is supported: both arguments omitted, or a modal style of 0.
  Status Show(const Variant& modal = Variant::Missing(), const Variant& owner = Variant::Missing());

  // The control stored at `index`, with a reference for the caller. Raises a run-time error
  // when the form is not loaded, as it then has no controls.
  template <class T>
  Ref<T> Fetch(std::size_t index) const;

  std::size_t ControlCount() const { return controls_.size(); }
  Control& ControlAt(std::size_t index) const { return *controls_[index]; }
  FormPeer* Peer() const { return peer_.get(); }

  // For the runtime's Load and Unload.
  Status CreateFromDescription(Backend& backend, PeerEvents& events);
  void Destroy();

 private:
  Control& CheckedControl(std::size_t index) const;

  const FormDescription& description_;
  EventTable events_;
  std::u16string caption_;
  std::vector<Ref<Control>> controls_;
  std::unique_ptr<FormPeer> peer_;
};

template <class T>
Ref<T> Form::Fetch(std::size_t index) const {
  return Ref<T>(static_cast<T*>(&CheckedControl(index)));
}

}  // namespace rt
