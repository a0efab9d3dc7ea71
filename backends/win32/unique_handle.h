#pragma once

#include <windows.h>

#include <utility>

namespace win32_backend {

// Owns one handle and gives it back to the system with `Free` when it goes.
template <class Handle, auto Free>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  ~UniqueHandle() { Reset(); }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  // Gives up ownership without freeing.
  Handle Release() { return std::exchange(handle_, nullptr); }
  void Reset(Handle handle = nullptr) {
    if (Handle old = std::exchange(handle_, handle))
      Free(old);
  }

 private:
  Handle handle_ = nullptr;
};

using UniqueWindow = UniqueHandle<HWND, ::DestroyWindow>;
using UniqueFont = UniqueHandle<HFONT, ::DeleteObject>;
using UniqueIcon = UniqueHandle<HICON, ::DestroyIcon>;

}  // namespace win32_backend
