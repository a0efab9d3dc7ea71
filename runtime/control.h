#pragma once

#include <memory>
#include <string_view>

#include "description.h"
#include "object.h"
#include "peer.h"
#include "status.h"

namespace rt {

class Form;

// What the controls share: the stored description, visibility and the native peer.
// A setter stores the value, then tells the peer; it returns the peer's status.
class Control : public Object {
 public:
  const ControlDescription& Description() const { return description_; }
  std::string_view Name() const override { return description_.name; }
  Form* Parent() const { return parent_; }

  Boolean Visible() const { return visible_; }
  Status SetVisible(Boolean visible);

  ControlPeer* Peer() const { return peer_.get(); }
  void AttachPeer(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }
  // The form is being unloaded: the native control goes, the model stays readable.
  void Detach();

  Control(Form& parent, const ControlDescription& description) : description_(description), parent_(&parent) {}

 protected:
  // Runs an injected fault or the store-then-tell sequence of a setter; a control without
  // a native peer (its form was unloaded) stores nothing and fails.
  template <class Store, class Tell>
  Status Set(std::string_view operation, Store store, Tell tell);

 private:
  const ControlDescription& description_;
  Form* parent_;
  Boolean visible_ = True;
  std::unique_ptr<ControlPeer> peer_;
};

}  // namespace rt

#include "fault_injector.h"

namespace rt {

template <class Store, class Tell>
Status Control::Set(std::string_view operation, Store store, Tell tell) {
  if (auto injected = FaultInjector::Take(operation))
    return *injected;
  if (!peer_)
    return kObjectNotLoaded;
  store();
  return tell(*peer_);
}

}  // namespace rt
