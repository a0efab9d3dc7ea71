/*
 * Counts loaded forms, runs their event procedures and ends the run when the last form is
 * unloaded. A click finds its procedure by control name and passes through Dispatch, which admits
 * one event at a time, to Invoke, which turns run-time errors and failed allocations into a report
 * and a status. The constructor registers the instance for Current, so one must be destroyed
 * before the next is made.
 */
#include "runtime.h"

#include <cassert>
#include <new>

#include "control.h"
#include "form.h"
#include "ref.h"

namespace rt {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(Backend& backend) : Runtime(backend, nullptr) {}

Runtime::Runtime(Backend& backend, ErrorReporter reporter) : backend_(backend), reporter_(std::move(reporter)) {
  if (!reporter_) {
    reporter_ = [this](const RunTimeError& error) { ReportToUser(error); };
  }
  assert(current == nullptr);
  current = this;
}

Runtime::~Runtime() {
  current = nullptr;
}

Runtime& Runtime::Current() {
  assert(current != nullptr);
  return *current;
}

Status Runtime::LoadForm(Form& form) {
  if (form.IsLoaded())
    return kOk;
  if (Status status = form.CreateFromDescription(backend_, *this); Failed(status))
    return status;
  // Counted before the Load procedure runs, so that if it unloads its own form the count returns
  // from 1 to 0 and the run ends.
  ++loaded_forms_;
  // An error in the Load procedure goes to the reporter like any other; the form stays loaded.
  if (Procedure on_load = FindProcedure(form.Events(), {}, Event::kLoad)) {
    // Bypasses Dispatch, which would skip the Load procedure whenever a click procedure loads a
    // form.
    Invoke(on_load, form);
  }
  return kOk;
}

Status Runtime::UnloadForm(Form& form) {
  if (!form.IsLoaded())
    return kOk;
  form.Destroy();
  if (--loaded_forms_ == 0) {
    EndRun(0);
  }
  return kOk;
}

Status Runtime::Dispatch(Procedure procedure, Form& form) {
  // The event is dropped, not queued, and kOk comes back although nothing ran.
  if (dispatching_)
    return kOk;
  dispatching_ = true;
  const Status status = Invoke(procedure, form);
  dispatching_ = false;
  return status;
}

Status Runtime::Invoke(Procedure procedure, Form& form) {
  try {
    procedure(form);
    return kOk;
  } catch (const RunTimeError& error) {
    reporter_(error);
    return error.status();
  } catch (const std::bad_alloc&) {
    const RunTimeError error(kOutOfMemory, std::string(form.Name()), std::string(form.Interface()), "Speicher");
    reporter_(error);
    return error.status();
  }
}

void Runtime::EndRun(int exit_status) {
  if (ended_)
    return;
  ended_ = true;
  exit_status_ = exit_status;
  backend_.Quit(exit_status);
}

void Runtime::Click(Control& control) {
  // The procedure may unload the form, which lets go of its controls.
  const Ref<Control> keep(&control);
  Form* form = control.Parent();
  if (form == nullptr)
    return;
  if (Procedure on_click = FindProcedure(form->Events(), control.Name(), Event::kClick)) {
    Dispatch(on_click, *form);
  }
}

void Runtime::CloseRequest(Form& form) {
  // A close request during a dispatched event is ignored, so the form is not destroyed under the
  // running procedure.
  if (dispatching_)
    return;
  UnloadForm(form);
}

void Runtime::ReportToUser(const RunTimeError& error) {
  backend_.ShowRunTimeError(error);
  EndRun(1);
}

}  // namespace rt
