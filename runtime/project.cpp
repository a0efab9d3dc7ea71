/*
 * Creates, loads and shows the startup form, reporting a failed status while the run goes on.
 */
#include "project.h"

#include "form.h"
#include "runtime.h"

namespace rt {

void OpenStartupForm(Runtime& runtime, const ProjectHeader& project, Ref<Form>& form) {
  form = Ref<Form>(project.startup_form.create());
  Status status = runtime.LoadForm(*form);
  // The Load procedure may have unloaded the form or ended the run.
  if (!Failed(status) && !runtime.Ended() && form->IsLoaded()) {
    status = form->Show();
  }
  if (Failed(status) && !runtime.Ended()) {
    runtime.Report(RunTimeError(status, std::string(form->Name()), std::string(form->Interface()), "Load"));
  }
}

}  // namespace rt
