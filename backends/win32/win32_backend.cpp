/*
 * Connects the runtime to Win32. Constructing the backend registers the window classes, on which
 * creating a form depends; Run then pumps the thread's messages until Quit posts the one that ends
 * it.
 */
#include "win32_backend.h"

#include <windows.h>

#include "error_message.h"
#include "form_peer.h"
#include "text.h"
#include "window_classes.h"

namespace win32_backend {
namespace {

// Every window of ours takes Tab, Shift-Tab and Space as a dialog does; the dialog manager
// dispatches all of its messages then.
bool DispatchedAsDialog(MSG& message) {
  // A message posted to the thread has no window and skips the dialog handling.
  HWND top_level = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  return top_level != nullptr && IsDialogMessageW(top_level, &message);
}

}  // namespace

Backend::Backend() : classes_registered_(RegisterWindowClasses(GetModuleHandleW(nullptr))) {}

std::unique_ptr<rt::FormPeer> Backend::CreateFormWindow(rt::Form& form, rt::PeerEvents& events) {
  if (!classes_registered_)
    return nullptr;
  auto peer = std::make_unique<FormPeer>(form, events);
  // A peer without a window is destroyed here, and the caller gets null.
  if (peer->Window() == nullptr)
    return nullptr;
  return peer;
}

int Backend::Run() {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // Zero means WM_QUIT, whose wParam is the status given to Quit.
    if (got == 0)
      return static_cast<int>(message.wParam);
    // GetMessageW returns -1 on an error, which a plain truth test would take for a message.
    if (got == -1)
      return 1;
    if (DispatchedAsDialog(message))
      continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Backend::Quit(int exit_status) {
  PostQuitMessage(exit_status);
}

void Backend::ShowRunTimeError(const rt::RunTimeError& error) {
  const std::wstring text = ToWide(rt::RunTimeErrorMessage(error));
  const std::wstring title = ToWide(rt::kRunTimeErrorTitle);
  MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace win32_backend

std::unique_ptr<rt::Backend> rt::MakeBackend() {
  return std::make_unique<win32_backend::Backend>();
}
