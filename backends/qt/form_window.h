#pragma once

#include <functional>

#include "picture_widget.h"

namespace qt_backend {

// A form's top-level window. A close request from the window manager goes to the runtime,
// which decides whether the window goes; the window never closes itself.
class FormWindow : public PictureWidget {
 public:
  FormWindow(QImage picture, QColor background, std::function<void()> on_close_request);

  void DropCloseRequests() { on_close_request_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> on_close_request_;
};

}  // namespace qt_backend
