#pragma once

#include <memory>
#include <string_view>

#include "font.h"
#include "status.h"

namespace rt {

class Control;
class Form;
class RunTimeError;

// The native side of a control. Destroying the peer destroys the native control.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual Status SetVisible(bool visible) = 0;
  virtual Status SetText(std::u16string_view text) = 0;
  virtual Status SetFont(const Font& font) = 0;
};

// The native side of a loaded form: its top-level window. Destroying the peer destroys the
// window, deferred where the window is still inside one of its own events.
class FormPeer {
 public:
  virtual ~FormPeer() = default;
  // Creates the native control from the model's current state.
  virtual std::unique_ptr<ControlPeer> CreateControl(Control& control) = 0;
  // Shows the window modeless and raises it.
  virtual Status Show() = 0;
};

// What a back end reports to the runtime.
class PeerEvents {
 public:
  virtual void Click(Control& control) = 0;
  virtual void CloseRequest(Form& form) = 0;

 protected:
  ~PeerEvents() = default;
};

// One window system.
class Backend {
 public:
  virtual ~Backend() = default;
  // Creates the window of a form from the model's current state, not yet shown; null on failure.
  virtual std::unique_ptr<FormPeer> CreateFormWindow(Form& form, PeerEvents& events) = 0;
  // Runs the message loop until Quit; returns the exit status.
  virtual int Run() = 0;
  // Ends the loop once the event being handled has returned.
  virtual void Quit(int exit_status) = 0;
  // Tells the user of an unhandled run-time error; returns when the user has dismissed it.
  virtual void ShowRunTimeError(const RunTimeError& error) = 0;
};

// Each back end defines this once; the build picks the back end. It takes no command line: the
// program has none.
std::unique_ptr<Backend> MakeBackend();

}  // namespace rt
