/*
 * Searches the table in order; the first row matching both control name and event wins.
 */
#include "event_binding.h"

namespace rt {

Procedure FindProcedure(EventTable table, std::string_view control, Event event) {
  for (const EventBinding& binding : table) {
    if (binding.control == control && binding.event == event)
      return binding.procedure;
  }
  return nullptr;
}

}  // namespace rt
