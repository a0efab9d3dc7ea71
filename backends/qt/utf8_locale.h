#pragma once

namespace qt_backend {

// Text reaches the window system through the C library's locale, the legacy window title among
// it; the plain C locale knows only ASCII there. A process left in the C locale, by choice or
// because the one asked for is not installed, takes C.UTF-8 for its characters instead, as
// several language runtimes do. Call before the toolkit starts: it reads the environment.
void PreferUtf8OverPlainCLocale();

}  // namespace qt_backend
