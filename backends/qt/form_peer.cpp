/*
 * Builds a Qt window from a form's stored description and fills it with one child widget for each
 * control. CreateControl sets up the widget and wraps it in a ControlPeer; Show arranges the tab
 * order the first time and then brings the window forward. Clicks and close requests travel back
 * through the shared PeerEvents. Controls have to be created before the first Show to take part in
 * the tab order.
 */
#include "form_peer.h"

#include <QIcon>
#include <QPixmap>
#include <algorithm>
#include <vector>

#include "command_button.h"
#include "command_button_widget.h"
#include "control_peer.h"
#include "form.h"
#include "label.h"
#include "label_widget.h"
#include "picture.h"
#include "picture_box.h"
#include "qt_convert.h"
#include "twips.h"

namespace qt_backend {
namespace {

QRect PixelRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  return QRect(rt::TwipsToPixels(left), rt::TwipsToPixels(top), rt::TwipsToPixels(width), rt::TwipsToPixels(height));
}

// A picture that does not decode becomes a null QImage, which the widgets skip when painting.
QImage PictureOf(rt::PictureFile file) {
  const auto image = rt::DecodePicture(file);
  return image ? ToQImage(*image) : QImage();
}

QIcon IconOf(rt::PictureFile file) {
  QIcon icon;
  // Each size is added only if it decodes. With neither, the icon stays null and the constructor
  // falls back to the default one.
  for (int size : {32, 16}) {
    if (const auto image = rt::DecodeIconPicture(file, size))
      icon.addPixmap(QPixmap::fromImage(ToQImage(*image)));
  }
  return icon;
}

// Captions hold no access-key markers, so an ampersand is just an ampersand.
QString PlainCaption(std::u16string_view caption) {
  // Qt reads a single ampersand as a shortcut marker and a double one as the character: "A&B"
  // becomes "A&&B" and shows as "A&B".
  return ToQString(caption).replace(u'&', QStringLiteral("&&"));
}

}  // namespace

FormPeer::FormPeer(rt::Form& form, rt::PeerEvents& events, const QIcon& default_icon) : form_(form), events_(events) {
  const rt::FormDescription& stored = form.Description();
  window_ =
      new FormWindow(PictureOf(stored.picture), ToQColor(stored.back_color.value_or(rt::kDefaultWindowBackground)),
                     [this] { events_.CloseRequest(form_); });
  window_->setObjectName(QString::fromLatin1(stored.name.data(), static_cast<qsizetype>(stored.name.size())));
  window_->setWindowTitle(ToQString(form.Caption()));
  const QIcon icon = IconOf(stored.icon);
  window_->setWindowIcon(icon.isNull() ? default_icon : icon);
  window_->setFont(DefaultFont());
  window_->setGeometry(PixelRect(stored.client_left, stored.client_top, stored.client_width, stored.client_height));
}

FormPeer::~FormPeer() {
  if (!window_)
    return;
  // The callback captures this peer, while the window lives on until deleteLater takes effect, so
  // the callback has to go first.
  window_->DropCloseRequests();
  window_->hide();
  window_->deleteLater();
}

std::unique_ptr<rt::ControlPeer> FormPeer::CreateControl(rt::Control& control) {
  const rt::ControlDescription& stored = control.Description();
  QWidget* widget = nullptr;
  LabelWidget* label = nullptr;
  QMetaObject::Connection click;
  switch (stored.type) {
    case rt::ControlType::kLabel: {
      auto& model = static_cast<rt::Label&>(control);
      label = new LabelWidget(window_);
      label->setFont(ToQFont(model.GetFont()));
      label->SetText(ToQString(model.Caption()));
      // NoFocus also keeps labels out of ArrangeTabOrder, which selects by focus policy.
      label->setFocusPolicy(Qt::NoFocus);
      widget = label;
      break;
    }
    case rt::ControlType::kPictureBox:
      widget = new PictureWidget(window_, PictureOf(stored.picture), ToQColor(rt::kDefaultControlBackground));
      widget->setFocusPolicy(Qt::StrongFocus);
      break;
    case rt::ControlType::kCommandButton: {
      auto* button = new CommandButtonWidget(PlainCaption(static_cast<rt::CommandButton&>(control).Caption()), window_);
      // The handler refers to this peer and the control, so the connection is handed to the
      // ControlPeer, which breaks it on destruction.
      click = QObject::connect(button, &QPushButton::clicked, [this, &control] { events_.Click(control); });
      widget = button;
      break;
    }
  }
  widget->setObjectName(QString::fromLatin1(stored.name.data(), static_cast<qsizetype>(stored.name.size())));
  // ArrangeTabOrder reads this property back to sort the widgets.
  widget->setProperty("tabIndex", stored.tab_index);
  widget->setGeometry(PixelRect(stored.left, stored.top, stored.width, stored.height));
  // Set explicitly, because a child added to a window already on screen stays hidden until it is
  // shown.
  widget->setVisible(control.Visible() != rt::False);
  return std::make_unique<ControlPeer>(widget, label, click);
}

rt::Status FormPeer::Show() {
  if (!window_)
    return rt::kFail;
  if (!shown_) {
    ArrangeTabOrder();
    shown_ = true;
  }
  // show() leaves a minimised window minimised. Clearing only that flag keeps a maximised
  // window maximised.
  if (window_->isMinimized())
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->activateWindow();
  return rt::kOk;
}

// Tab follows the stored tab indices; on first show the focus goes to the first control in
// that order that can take it.
void FormPeer::ArrangeTabOrder() {
  std::vector<QWidget*> order;
  for (QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->focusPolicy() != Qt::NoFocus)
      order.push_back(child);
  }
  // Stable, so equal indices keep the order in which the children were found. Indices 2, 0, 1 sort
  // to 0, 1, 2, and the loop below links 0 to 1 and 1 to 2.
  std::stable_sort(order.begin(), order.end(), [](QWidget* a, QWidget* b) {
    return a->property("tabIndex").toInt() < b->property("tabIndex").toInt();
  });
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(order[i - 1], order[i]);
  for (QWidget* candidate : order) {
    // The window is not on screen yet on first show, so isVisible() would be false for every
    // child; isHidden() tells only whether the child itself was hidden.
    if (!candidate->isHidden()) {
      candidate->setFocus();
      break;
    }
  }
}

}  // namespace qt_backend
