#pragma once

#include "canvas.h"
#include "description.h"

namespace bmpgen {

// The whole code editor window: outline, frame, title bar, the two boxes and the code pane.
Canvas DrawWindow(const Description& description);

}  // namespace bmpgen
