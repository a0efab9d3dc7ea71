#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace soak {

// What a user can do to the running program.
enum class Action {
  kClickSonne,
  kClickRegen,
  kClickQuelltext,
  kClickEnde,
  kTab,
  kShiftTab,
  kSpace,
  kReturn,
  kKeypadEnter,
  kEscape,
  kResizeMain,
  kResizeSource,
  kCloseMain,
  kCloseSource,
};

std::string_view NameOf(Action action);
// The main window button that a click action presses.
const char* ButtonOf(Action click);

enum class Answer { kQuestion, kSun, kRain };
enum class Source { kNeverOpened, kOpen, kClosed };

// What the program should show after a sequence of actions, worked out without it.
struct UserModel {
  bool main_loaded = true;
  Answer answer = Answer::kQuestion;
  Source source = Source::kNeverOpened;
  bool global_made = false;
  // Tab index of the main window's focus widget.
  int focus = 0;
  bool ended = false;

  // Whether the action has something to act on: a window that is there.
  bool Possible(Action action) const;
  void Apply(Action action);

  // The controls that take the focus now, in tab order.
  std::vector<int> TabCycle() const;

 private:
  void Press(int tab_index);
  void UnloadMain();
};

// The stored tab index of a main window control by name, and back.
int TabIndexOf(std::string_view control);
std::string_view ControlAtTabIndex(int tab_index);

}  // namespace soak
