#pragma once

#include <span>

#include "description.h"
#include "event_binding.h"

namespace rt {

class Form;

// One form of the program: its stored description, its event bindings, how to make one.
struct FormClass {
  const FormDescription& description;
  EventTable events;
  Form* (*create)();
};

// What the program hands the runtime at start.
struct ProjectHeader {
  std::span<const FormClass* const> forms;
  const FormClass& startup_form;
  // The program has no start-up procedure and one thread.
  Procedure startup_procedure = nullptr;
  int threads = 1;
};

class Runtime;
template <class T>
class Ref;

// Creates the start-up form into `form`, raises its Load event and, unless that ended the run,
// shows it. A failure is reported as a run-time error would be.
void OpenStartupForm(Runtime& runtime, const ProjectHeader& project, Ref<Form>& form);

// Creates the start-up form, raises its Load event, shows it and runs the message loop until
// the last form is unloaded; then ends the process with the loop's exit status.
[[noreturn]] void Start(const ProjectHeader& project);

}  // namespace rt
