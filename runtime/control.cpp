/*
 * Routes visibility changes through Set, and cuts a control off from its form, after which setters
 * fail with kObjectNotLoaded.
 */
#include "control.h"

namespace rt {

Status Control::SetVisible(Boolean visible) {
  return Set(
      "Visible", [&] { visible_ = visible ? True : False; },
      [&](ControlPeer& peer) { return peer.SetVisible(visible_ != False); });
}

void Control::Detach() {
  peer_.reset();
  parent_ = nullptr;
}

}  // namespace rt
