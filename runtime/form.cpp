/*
 * Carries a form between unloaded and loaded. Show loads through the runtime when there is no
 * window peer; CreateFromDescription then builds control models, the window and the control peers,
 * in that order. Destroy undoes all of it, and also serves failed creation and the destructor.
 */
#include "form.h"

#include "codepage1252.h"
#include "command_button.h"
#include "fault_injector.h"
#include "label.h"
#include "picture_box.h"
#include "run_time_error.h"
#include "runtime.h"

namespace rt {
namespace {

Ref<Control> MakeControl(Form& form, const ControlDescription& description) {
  switch (description.type) {
    case ControlType::kLabel:
      return MakeRef<Label>(form, description);
    case ControlType::kPictureBox:
      return MakeRef<PictureBox>(form, description);
    case ControlType::kCommandButton:
      return MakeRef<CommandButton>(form, description);
  }
  return {};
}

bool IsModelessStyle(const Variant& modal) {
  return modal.IsMissing() || (modal.type() == Variant::Type::kString && modal.TextView() == u"0");
}

}  // namespace

Form::Form(const FormDescription& description, EventTable events)
    : description_(description), events_(events), caption_(FromCodePage1252(description.caption)) {}

Form::~Form() {
  Destroy();
}

Status Form::Show(const Variant& modal, const Variant& owner) {
  if (auto injected = FaultInjector::Take("Show"))
    return *injected;
  if (!IsModelessStyle(modal) || !owner.IsMissing())
    return kNotImplemented;
  if (!IsLoaded()) {
    // Loading must succeed first, as it is what provides the peer used below.
    if (Status status = Runtime::Current().LoadForm(*this); Failed(status))
      return status;
  }
  return peer_->Show();
}

Control& Form::CheckedControl(std::size_t index) const {
  // An unloaded form has an empty list, so even index 0 lands here.
  if (index >= controls_.size()) {
    CheckStatus(kObjectNotLoaded, *this, Interface(), "Controls");
  }
  return *controls_[index];
}

Status Form::CreateFromDescription(Backend& backend, PeerEvents& events) {
  for (const ControlDescription& description : description_.controls) {
    // Keeps stored order, so an index into the description's controls also finds the control here.
    controls_.push_back(MakeControl(*this, description));
  }
  peer_ = backend.CreateFormWindow(*this, events);
  if (!peer_) {
    Destroy();
    return kFail;
  }
  // A form shows whole or not at all: a control that cannot be made takes the window with it.
  for (Ref<Control>& control : controls_) {
    std::unique_ptr<ControlPeer> peer = peer_->CreateControl(*control);
    if (!peer) {
      Destroy();
      return kFail;
    }
    control->AttachPeer(std::move(peer));
  }
  return kOk;
}

// Harmless on a form already unloaded. Controls are detached before the list is cleared because a
// caller may still hold a reference from Fetch; such a control keeps its values but no pointer to
// this form. Their peers go before the window's.
void Form::Destroy() {
  for (Ref<Control>& control : controls_) {
    control->Detach();
  }
  controls_.clear();
  peer_.reset();
}

}  // namespace rt
