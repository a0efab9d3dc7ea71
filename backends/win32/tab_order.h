#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace win32_backend {

struct TabStop {
  std::int16_t tab_index;
  HWND window;
};

// The keyboard moves through a window's children in their z-order: put them in tab-index order.
void ArrangeTabOrder(std::vector<TabStop> stops);

// The first child in tab order that can take the focus now; null when none can.
HWND FirstTabStop(HWND parent);

// Whether the focus may rest on this child now: a visible, enabled tab stop.
bool TakesFocus(HWND child);

}  // namespace win32_backend
