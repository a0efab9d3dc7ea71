#pragma once

#include "form.h"
#include "object.h"
#include "ref.h"
#include "status.h"

namespace rt {

// The runtime's global object: loading and unloading forms.
class GlobalObject : public Object {
 public:
  std::string_view Interface() const override { return "Global"; }
  std::string_view Name() const override { return "Global"; }

  Status Load(Form& form);
  Status Unload(Form& form);
};

}  // namespace rt
