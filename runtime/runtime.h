#pragma once

#include <functional>

#include "event_binding.h"
#include "peer.h"
#include "run_time_error.h"
#include "status.h"

namespace rt {

class Form;

// What happens to a run-time error that leaves an event procedure.
using ErrorReporter = std::function<void(const RunTimeError&)>;

// The running forms runtime: which forms are loaded, the dispatch of one event at a time,
// and the end of the run when the last form has been unloaded.
class Runtime final : public PeerEvents {
 public:
  // The default reporter shows the error to the user and then ends the run with status 1.
  explicit Runtime(Backend& backend);
  Runtime(Backend& backend, ErrorReporter reporter);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The one runtime of the process; there must be one.
  static Runtime& Current();

  Backend& backend() const { return backend_; }
  int LoadedForms() const { return loaded_forms_; }

  // Creates the form from its stored description and raises its Load event.
  // A form already loaded stays as it is. When its window or one of its controls cannot be
  // made, nothing of it is left and the form stays unloaded.
  Status LoadForm(Form& form);
  // Destroys the form's window and controls; the object stays. Ends the run after the
  // event being handled when no form is left loaded.
  Status UnloadForm(Form& form);

  // Calls a bound procedure for a user's event, unless another event is being handled: one
  // event at a time. Returns 0 at the procedure's end, the error's status after a run-time
  // error, which has gone to the reporter.
  Status Dispatch(Procedure procedure, Form& form);
  // Hands a run-time error to the reporter, as one leaving a procedure would be.
  void Report(const RunTimeError& error) { reporter_(error); }
  // Whether the run has been asked to end, and with which exit status.
  bool Ended() const { return ended_; }
  int ExitStatus() const { return exit_status_; }

  void Click(Control& control) override;
  void CloseRequest(Form& form) override;

 private:
  Status Invoke(Procedure procedure, Form& form);
  void ReportToUser(const RunTimeError& error);
  // The first end asked for holds.
  void EndRun(int exit_status);

  Backend& backend_;
  ErrorReporter reporter_;
  int loaded_forms_ = 0;
  bool dispatching_ = false;
  bool ended_ = false;
  int exit_status_ = 0;
};

}  // namespace rt
