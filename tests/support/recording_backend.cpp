/*
 * Stands in for a window system in memory: peer calls write log entries and update the maps that
 * tests read back. CreateFormWindow makes a form's peer, which in turn makes the control peers;
 * they hold the back end by reference, so it must outlive them. Click and Close go the other way,
 * through the events object stored under the form's name. The maps are keyed by name alone, so two
 * live controls of the same name would share one entry.
 */
#include "recording_backend.h"

#include "control.h"
#include "form.h"
#include "label.h"

namespace test {

class RecordingControlPeer : public rt::ControlPeer {
 public:
  RecordingControlPeer(RecordingBackend& backend, std::string name) : backend_(backend), name_(std::move(name)) {}
  // Erasing the entry here keeps Widgets() in step with the peers that still live.
  ~RecordingControlPeer() override { backend_.widgets_.erase(name_); }

  rt::Status SetVisible(bool visible) override {
    // The setters log before they store, so an on_log hook still sees the old state.
    backend_.Log("visible " + name_ + (visible ? " on" : " off"));
    backend_.widgets_[name_].visible = visible;
    return backend_.success_status;
  }
  rt::Status SetText(std::u16string_view text) override {
    backend_.Log("text " + name_);
    backend_.widgets_[name_].text = std::u16string(text);
    return backend_.success_status;
  }
  rt::Status SetFont(const rt::Font& font) override {
    backend_.Log("font " + name_);
    backend_.widgets_[name_].underline = font.underline;
    return backend_.success_status;
  }

 private:
  RecordingBackend& backend_;
  std::string name_;
};

class RecordingFormPeer : public rt::FormPeer {
 public:
  RecordingFormPeer(RecordingBackend& backend, std::string name) : backend_(backend), name_(std::move(name)) {
    backend_.windows_[name_] = {.exists = true};
  }
  ~RecordingFormPeer() override {
    backend_.Log("destroy " + name_);
    backend_.windows_.erase(name_);
    backend_.events_.erase(name_);
  }

  std::unique_ptr<rt::ControlPeer> CreateControl(rt::Control& control) override {
    const std::string name(control.Name());
    // The count runs on across windows and is 1 for the first control, so the default 0 matches
    // none. With fail_control_creation at 2, the second request returns null and the third
    // succeeds again.
    if (++backend_.controls_asked_ == backend_.fail_control_creation) {
      backend_.Log("control " + name + " failed");
      return nullptr;
    }
    RecordingBackend::Widget widget;
    widget.visible = control.Visible() != rt::False;
    std::string entry = "control " + name + (widget.visible ? " visible" : " hidden");
    if (auto* label = dynamic_cast<rt::Label*>(&control)) {
      widget.text = std::u16string(label->Caption());
      widget.underline = label->GetFont().underline;
      entry += " text " + std::to_string(widget.text.size());
    }
    backend_.Log(entry);
    backend_.widgets_[name] = widget;
    return std::make_unique<RecordingControlPeer>(backend_, name);
  }

  rt::Status Show() override {
    backend_.Log("show " + name_);
    auto& window = backend_.windows_[name_];
    window.shown = true;
    ++window.shows;
    return backend_.success_status;
  }

 private:
  RecordingBackend& backend_;
  std::string name_;
};

std::unique_ptr<rt::FormPeer> RecordingBackend::CreateFormWindow(rt::Form& form, rt::PeerEvents& events) {
  const std::string name(form.Name());
  Log("window " + name);
  // A failed window still leaves its log entry, but is not counted and gets no events entry.
  if (fail_window_creation)
    return nullptr;
  ++windows_made_;
  events_[name] = &events;
  return std::make_unique<RecordingFormPeer>(*this, name);
}

void RecordingBackend::Log(std::string entry) {
  log.push_back(std::move(entry));
  if (on_log)
    on_log(log.back());
}

void RecordingBackend::Quit(int exit_status) {
  Log("quit " + std::to_string(exit_status));
  ++quits_;
  // The first status wins: Quit(3) and then Quit(0) leave 3, with quits_ at 2.
  if (!quit_status_)
    quit_status_ = exit_status;
}

void RecordingBackend::Click(rt::Form& form, std::string_view control) {
  if (!form.IsLoaded())
    return;
  for (std::size_t i = 0; i < form.ControlCount(); ++i) {
    if (form.ControlAt(i).Name() == control) {
      events_.at(std::string(form.Name()))->Click(form.ControlAt(i));
      return;
    }
  }
}

void RecordingBackend::Close(rt::Form& form) {
  auto it = events_.find(std::string(form.Name()));
  // A form without a window is ignored. The handler may destroy the form's peer, which erases this
  // entry, so the iterator must not be used after the call.
  if (it != events_.end())
    it->second->CloseRequest(form);
}

RecordingBackend::Window RecordingBackend::WindowOf(const std::string& form) const {
  auto it = windows_.find(form);
  return it == windows_.end() ? Window{} : it->second;
}

RecordingBackend::Widget RecordingBackend::WidgetOf(const std::string& control) const {
  auto it = widgets_.find(control);
  return it == widgets_.end() ? Widget{} : it->second;
}

}  // namespace test
