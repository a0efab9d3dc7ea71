/*
 * Ties the runtime to Qt: it sets up the application and its defaults, makes form windows, runs
 * the event loop and shows run-time errors. The constructor has to come first, since windows,
 * fonts and pixmaps need an application object. Run blocks in the event loop until Quit makes it
 * return the given status.
 */
#include "qt_backend.h"

#include <QMessageBox>
#include <QPixmap>

#include "error_message.h"
#include "form_peer.h"
#include "picture.h"
#include "qt_convert.h"
#include "resources.h"

namespace qt_backend {
namespace {

// The application icon stands for every window that stores no icon of its own.
QIcon ApplicationIcon() {
  QIcon icon;
  for (int size : {32, 16}) {
    if (const auto image = rt::DecodeIconPicture(&resources::application_icon, size)) {
      icon.addPixmap(QPixmap::fromImage(ToQImage(*image)));
    }
  }
  return icon;
}

}  // namespace

Backend::Backend() {
  if (QApplication::instance() == nullptr)
    application_ = std::make_unique<Application>();
  // Only the runtime decides when the run is over.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(DefaultFont());
  // Made after the application exists, because QPixmap needs one, and kept for forms whose own
  // icon is missing.
  default_icon_ = ApplicationIcon();
  QApplication::setWindowIcon(default_icon_);
}

std::unique_ptr<rt::FormPeer> Backend::CreateFormWindow(rt::Form& form, rt::PeerEvents& events) {
  return std::make_unique<FormPeer>(form, events, default_icon_);
}

int Backend::Run() {
  return QApplication::exec();
}

void Backend::Quit(int exit_status) {
  QCoreApplication::exit(exit_status);
}

void Backend::ShowRunTimeError(const rt::RunTimeError& error) {
  QMessageBox box(QMessageBox::Critical, ToQString(rt::kRunTimeErrorTitle), ToQString(rt::RunTimeErrorMessage(error)),
                  QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  // Blocks in a nested event loop until the user dismisses the box.
  box.exec();
}

}  // namespace qt_backend

std::unique_ptr<rt::Backend> rt::MakeBackend() {
  return std::make_unique<qt_backend::Backend>();
}
