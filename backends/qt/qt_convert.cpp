#include "qt_convert.h"

#include <cmath>

#include "codepage1252.h"

namespace qt_backend {
namespace {

// Stands in for the stored face, which these machines do not have; the install step
// provides it, so the window looks the same everywhere.
constexpr char kStandInFace[] = "Liberation Sans";
constexpr double kPixelsPerPoint = 96.0 / 72.0;

}  // namespace

QFont ToQFont(const rt::Font& font) {
  QFont result(QString::fromLatin1(kStandInFace));
  result.setStyleStrategy(QFont::PreferMatch);
  result.setPixelSize(static_cast<int>(std::lround(font.Points() * kPixelsPerPoint)));
  result.setWeight(static_cast<QFont::Weight>(font.weight));
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  result.setStrikeOut(font.strikethrough);
  return result;
}

QFont DefaultFont() {
  QFont result(QString::fromLatin1(kStandInFace));
  result.setPixelSize(11);
  return result;
}

QImage ToQImage(const rt::Image& image) {
  QImage result(image.width, image.height, QImage::Format_ARGB32);
  for (int y = 0; y < image.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < image.width; ++x)
      line[x] = image.At(x, y);
  }
  return result;
}

}  // namespace qt_backend
