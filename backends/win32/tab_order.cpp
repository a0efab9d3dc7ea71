/*
 * Makes z-order serve as tab order and reads it back: ArrangeTabOrder sets it, and FirstTabStop
 * then walks the children from the top.
 */
#include "tab_order.h"

#include <algorithm>

namespace win32_backend {

void ArrangeTabOrder(std::vector<TabStop> stops) {
  // Stable, so children with equal indexes keep the order in which they were passed.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const TabStop& a, const TabStop& b) { return a.tab_index < b.tab_index; });
  HWND after = HWND_TOP;
  for (const TabStop& stop : stops) {
    SetWindowPos(stop.window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The next window goes directly behind this one.
    after = stop.window;
  }
}

bool TakesFocus(HWND child) {
  // The style, not IsWindowVisible: the form itself may not be shown yet.
  const LONG style = GetWindowLongW(child, GWL_STYLE);
  return (style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

HWND FirstTabStop(HWND parent) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (TakesFocus(child))
      return child;
  }
  return nullptr;
}

}  // namespace win32_backend
