#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "peer.h"

namespace test {

// A back end without a display: it records what the runtime asks of it and lets a test play
// the user (clicks, close requests) and the window system's failures.
class RecordingBackend : public rt::Backend {
 public:
  std::unique_ptr<rt::FormPeer> CreateFormWindow(rt::Form& form, rt::PeerEvents& events) override;
  int Run() override { return quit_status_.value_or(0); }
  void Quit(int exit_status) override;
  void ShowRunTimeError(const rt::RunTimeError&) override { ++errors_shown_; }

  // The user's side.
  void Click(rt::Form& form, std::string_view control);
  void Close(rt::Form& form);

  // What a window shows, as its peer last heard.
  struct Window {
    bool exists = false;
    bool shown = false;
    int shows = 0;
  };
  struct Widget {
    bool visible = false;
    std::u16string text;
    bool underline = false;
  };
  Window WindowOf(const std::string& form) const;
  Widget WidgetOf(const std::string& control) const;
  int WindowsMade() const { return windows_made_; }
  int ErrorsShown() const { return errors_shown_; }
  const std::optional<int>& QuitStatus() const { return quit_status_; }
  int Quits() const { return quits_; }
  // How many native controls exist now, of all windows.
  std::size_t Widgets() const { return widgets_.size(); }

  // Every call the runtime made, in order, e.g. "window Klavut", "control Label1", "show Klavut".
  std::vector<std::string> log;
  // Called with each entry as it is logged, inside the runtime's call to the peer.
  std::function<void(const std::string& entry)> on_log;
  bool fail_window_creation = false;
  // The Nth control asked for (1 = the first) is not made; 0 fails none.
  int fail_control_creation = 0;
  // What every set and Show returns; a positive status is a success too.
  rt::Status success_status = rt::kOk;

 private:
  friend class RecordingFormPeer;
  friend class RecordingControlPeer;
  void Log(std::string entry);
  std::map<std::string, Window> windows_;
  std::map<std::string, Widget> widgets_;
  std::map<std::string, rt::PeerEvents*> events_;
  std::optional<int> quit_status_;
  int quits_ = 0;
  int windows_made_ = 0;
  int controls_asked_ = 0;
  int errors_shown_ = 0;
};

}  // namespace test
