#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <string_view>

#include "color.h"
#include "font.h"
#include "image.h"

namespace qt_backend {

inline QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline QColor ToQColor(rt::Color color) {
  return QColor(rt::Red(color), rt::Green(color), rt::Blue(color));
}

// A font as this window system draws it; faces that do not exist here get the stand-in.
QFont ToQFont(const rt::Font& font);
// What buttons and forms use where they store no font.
QFont DefaultFont();

QImage ToQImage(const rt::Image& image);

}  // namespace qt_backend
