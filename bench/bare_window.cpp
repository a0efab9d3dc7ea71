/*
 * Builds a fixed-layout window from plain Qt widgets and changes it when an answer is given. The
 * constructor creates the widgets as children of the window, which then owns them, and connects
 * the two answer buttons to Answer. That method switches the pictures and rewrites the label; it
 * can also be called directly, without a click.
 */
#include "bare_window.h"

#include <QPixmap>

namespace bench {
namespace {

const QColor kLightCyan(192, 255, 255);
const QColor kBoxGrey(240, 240, 240);
constexpr char kFace[] = "Liberation Sans";

QFont LabelFont() {
  QFont font(QString::fromLatin1(kFace));
  font.setPixelSize(18);
  font.setBold(true);
  font.setItalic(true);
  font.setUnderline(true);
  return font;
}

QPushButton* Button(QWidget* window, const char* caption, QRect geometry) {
  auto* button = new QPushButton(QString::fromLatin1(caption), window);
  // Keeps the button from becoming a dialog's default button on gaining the focus.
  button->setAutoDefault(false);
  button->setGeometry(geometry);
  return button;
}

// The box starts hidden; Answer later shows one of the two and hides the other.
QLabel* Picture(QWidget* window, const QImage& image, QRect geometry) {
  auto* box = new QLabel(window);
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette colours = box->palette();
  colours.setColor(QPalette::Window, kBoxGrey);
  box->setPalette(colours);
  // A child widget does not paint its palette's window colour unless this is on.
  box->setAutoFillBackground(true);
  if (!image.isNull())
    box->setPixmap(QPixmap::fromImage(image));
  box->setGeometry(geometry);
  box->hide();
  return box;
}

}  // namespace

BareKlavutWindow::BareKlavutWindow(const QImage& sun, const QImage& rain) {
  // Set on the window, this font is inherited by the children; the label replaces it with its own.
  // Sizes in pixels do not vary with the screen's resolution.
  QFont small(QString::fromLatin1(kFace));
  small.setPixelSize(11);
  setFont(small);
  setWindowTitle(QString::fromUtf8("Was für ein Klavut"));
  setGeometry(148, 131, 301, 243);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kLightCyan);
  setPalette(colours);
  setAutoFillBackground(true);

  auto* quelltext = Button(this, "Quelltext", QRect(192, 112, 97, 41));
  auto* ende = Button(this, "Ende", QRect(192, 160, 97, 41));
  picregen_ = Picture(this, rain, QRect(16, 160, 49, 41));
  picsonne_ = Picture(this, sun, QRect(16, 112, 49, 41));
  regen_ = Button(this, "Leider Regen", QRect(80, 160, 97, 41));
  sonne_ = Button(this, "Heute Sonne", QRect(80, 112, 97, 41));
  label_ = new QLabel(QStringLiteral(" Wie ist den heute \n    das Klavut ?? "), this);
  label_->setFont(LabelFont());
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setWordWrap(true);
  label_->setGeometry(24, 24, 233, 65);

  // Each call places the second widget right after the first, so the calls must run along the
  // chain: sonne_, regen_, ende, quelltext. Creation order alone would give a different sequence.
  QWidget::setTabOrder(sonne_, regen_);
  QWidget::setTabOrder(regen_, ende);
  QWidget::setTabOrder(ende, quelltext);
  sonne_->setFocus();
  connect(sonne_, &QPushButton::clicked, this, [this] { Answer(true); });
  connect(regen_, &QPushButton::clicked, this, [this] { Answer(false); });
  connect(ende, &QPushButton::clicked, this, &QWidget::close);
}

void BareKlavutWindow::Answer(bool sun) {
  picsonne_->setVisible(sun);
  picregen_->setVisible(!sun);
  // font() gives read-only access, so a copy is changed and set again. Only the underline differs;
  // size, bold and italic stay.
  QFont font = label_->font();
  font.setUnderline(false);
  label_->setFont(font);
  label_->setText(sun ? QStringLiteral(" Die Sonne \n  scheint heute ") : QStringLiteral(" Es regnet \n  heute "));
}

}  // namespace bench
