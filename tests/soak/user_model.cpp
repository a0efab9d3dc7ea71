/*
 * Predicts from the user's actions alone what the program should show. Apply moves the model one
 * action on: clicks and keys end in Press, which changes the answer, opens the source window or
 * unloads the main one. The run ends when neither window is left, whichever goes last. The names
 * and tab indexes here are also what the live program's driver and the comparison use to find
 * controls.
 */
#include "user_model.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace soak {
namespace {

struct TabStop {
  std::string_view control;
  int tab_index;
};

constexpr std::array<TabStop, 7> kTabStops{{
    {"cmdsonne", 0},
    {"cmdregen", 1},
    {"picsonne", 2},
    {"picregen", 3},
    {"Label1", 4},
    {"cmdexit", 5},
    {"Command1", 6},
}};

}  // namespace

std::string_view NameOf(Action action) {
  switch (action) {
    case Action::kClickSonne:
      return "click Heute Sonne";
    case Action::kClickRegen:
      return "click Leider Regen";
    case Action::kClickQuelltext:
      return "click Quelltext";
    case Action::kClickEnde:
      return "click Ende";
    case Action::kTab:
      return "Tab";
    case Action::kShiftTab:
      return "Shift-Tab";
    case Action::kSpace:
      return "Space";
    case Action::kReturn:
      return "Return";
    case Action::kKeypadEnter:
      return "keypad Enter";
    case Action::kEscape:
      return "Escape";
    case Action::kResizeMain:
      return "resize main";
    case Action::kResizeSource:
      return "resize source";
    case Action::kCloseMain:
      return "close main";
    case Action::kCloseSource:
      return "close source";
  }
  return "?";
}

// Meant for the four click actions only; anything other than the first three yields cmdexit.
const char* ButtonOf(Action click) {
  switch (click) {
    case Action::kClickSonne:
      return "cmdsonne";
    case Action::kClickRegen:
      return "cmdregen";
    case Action::kClickQuelltext:
      return "Command1";
    default:
      return "cmdexit";
  }
}

// Throws on an unknown name, whereas the reverse lookup returns "(none)", the same text the
// comparison uses for a missing focus widget.
int TabIndexOf(std::string_view control) {
  for (const TabStop& stop : kTabStops) {
    if (stop.control == control)
      return stop.tab_index;
  }
  throw std::out_of_range(std::string(control));
}

std::string_view ControlAtTabIndex(int tab_index) {
  for (const TabStop& stop : kTabStops) {
    if (stop.tab_index == tab_index)
      return stop.control;
  }
  return "(none)";
}

bool UserModel::Possible(Action action) const {
  if (ended)
    return false;
  // The source window can outlive the main one, so its actions depend on it alone; all others need
  // the main window.
  switch (action) {
    case Action::kResizeSource:
    case Action::kCloseSource:
      return source == Source::kOpen;
    default:
      return main_loaded;
  }
}

// Label1 is left out although it has a tab index, and a picture takes part only while visible.
// After kSun the cycle is 0, 1, 2, 5, 6.
std::vector<int> UserModel::TabCycle() const {
  std::vector<int> cycle{TabIndexOf("cmdsonne"), TabIndexOf("cmdregen")};
  if (answer == Answer::kSun)
    cycle.push_back(TabIndexOf("picsonne"));
  if (answer == Answer::kRain)
    cycle.push_back(TabIndexOf("picregen"));
  cycle.push_back(TabIndexOf("cmdexit"));
  cycle.push_back(TabIndexOf("Command1"));
  return cycle;
}

void UserModel::Apply(Action action) {
  switch (action) {
    case Action::kClickSonne:
    case Action::kClickRegen:
    case Action::kClickQuelltext:
    case Action::kClickEnde: {
      // Pressing the mouse on a button gives it the focus first.
      focus = TabIndexOf(ButtonOf(action));
      Press(focus);
      break;
    }
    case Action::kTab:
    case Action::kShiftTab: {
      const std::vector<int> cycle = TabCycle();
      // The focus is found in the cycle: an answer changes only through cmdsonne or cmdregen,
      // which then hold the focus, so a picture never disappears while focused.
      const auto at = std::find(cycle.begin(), cycle.end(), focus);
      const auto n = static_cast<std::ptrdiff_t>(cycle.size());
      const std::ptrdiff_t here = at - cycle.begin();
      // Stepping back adds n - 1, as a negative remainder would not wrap. In a cycle of five,
      // Shift-Tab from place 0 gives 4 % 5, the last entry.
      focus = cycle[static_cast<std::size_t>((here + (action == Action::kTab ? 1 : n - 1)) % n)];
      break;
    }
    case Action::kSpace:
    case Action::kReturn:
    case Action::kKeypadEnter:
      Press(focus);
      break;
    case Action::kEscape:
    case Action::kResizeMain:
    case Action::kResizeSource:
      break;
    case Action::kCloseMain:
      UnloadMain();
      break;
    case Action::kCloseSource:
      source = Source::kClosed;
      // Closing the source window ends the run only if the main one went earlier.
      ended = !main_loaded;
      break;
  }
}

// A click, or Space on the focused control: only the four buttons act.
void UserModel::Press(int tab_index) {
  // A focused picture matches none of the names below, so a key pressed on it changes nothing.
  const std::string_view control = ControlAtTabIndex(tab_index);
  if (control == "cmdsonne") {
    answer = Answer::kSun;
  } else if (control == "cmdregen") {
    answer = Answer::kRain;
  } else if (control == "Command1") {
    global_made = true;
    // Also covers pressing again while open, and reopening after a close.
    source = Source::kOpen;
  } else if (control == "cmdexit") {
    global_made = true;
    UnloadMain();
  }
}

void UserModel::UnloadMain() {
  main_loaded = false;
  // An open source window keeps the run going.
  ended = source != Source::kOpen;
}

}  // namespace soak
