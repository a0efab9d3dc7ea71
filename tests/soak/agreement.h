#pragma once

#include <string>
#include <vector>

#include "live_program.h"
#include "user_model.h"

namespace soak {

// Where the program's state, as the runtime holds it and as its windows show it, differs
// from the model's; empty when they agree. `texts_without_main` is rt::String::Live() with
// the main form unloaded.
std::vector<std::string> Disagreements(const LiveProgram& program, const UserModel& model, int texts_without_main);

}  // namespace soak
