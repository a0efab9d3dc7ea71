/*
 * Passes form loading and unloading to the current runtime, unless the fault injector supplies a
 * status, which is then returned without touching the form.
 */
#include "global.h"

#include "fault_injector.h"
#include "runtime.h"

namespace rt {

Status GlobalObject::Load(Form& form) {
  if (auto injected = FaultInjector::Take("Load"))
    return *injected;
  return Runtime::Current().LoadForm(form);
}

Status GlobalObject::Unload(Form& form) {
  if (auto injected = FaultInjector::Take("Unload"))
    return *injected;
  return Runtime::Current().UnloadForm(form);
}

}  // namespace rt

#include "slot.h"

namespace rt {

Slot<GlobalObject> Global;

}  // namespace rt
