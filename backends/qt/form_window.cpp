/*
 * Refuses each close event, so Qt leaves the window open, then calls the stored callback unless it
 * has been dropped.
 */
#include "form_window.h"

#include <QCloseEvent>

namespace qt_backend {

FormWindow::FormWindow(QImage picture, QColor background, std::function<void()> on_close_request)
    : PictureWidget(nullptr, std::move(picture), background), on_close_request_(std::move(on_close_request)) {}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (on_close_request_)
    on_close_request_();
}

}  // namespace qt_backend
