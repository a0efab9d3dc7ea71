// Writes one image of an ICO file as PNG, through its mask, for the icon themes of Linux.
// Usage: icon_png <file.ico> <width> <out.png>

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ico_decoder.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon_png <file.ico> <width> <out.png>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto image = rt::DecodeIcon(file, std::stoi(argv[2]));
  if (!image) {
    std::fprintf(stderr, "icon_png: %s has no readable image of width %s\n", argv[1], argv[2]);
    return 1;
  }
  QImage out(image->width, image->height, QImage::Format_ARGB32);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x)
      out.setPixel(x, y, image->At(x, y));
  }
  return out.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
