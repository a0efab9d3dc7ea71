#pragma once

#include <span>
#include <string_view>

namespace rt {

class Form;

enum class Event { kLoad, kClick };

// An event procedure as the dispatch calls it: given the form, it runs to its end or raises
// a run-time error.
using Procedure = void (*)(Form& me);

// One row of a form's binding table. An empty control name stands for the form itself.
struct EventBinding {
  std::string_view control;
  Event event;
  Procedure procedure;
};

using EventTable = std::span<const EventBinding>;

// The bound procedure of an event, or null: an unbound event runs none of the program's code.
Procedure FindProcedure(EventTable table, std::string_view control, Event event);

}  // namespace rt
