// bmpgen ART_FOLDER OUTPUT.bmp: draws the source-text window's picture from its description.
#include <fstream>
#include <iostream>

#include "bmp_writer.h"
#include "description.h"
#include "window_art.h"

// Exit codes are 0 on success, 1 for any reported failure and 2 for a wrong argument count.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bmpgen ART_FOLDER OUTPUT.bmp\n";
    return 2;
  }
  try {
    const auto description = bmpgen::Description::Load(argv[1]);
    const auto canvas = bmpgen::DrawWindow(description);
    // Has to follow DrawWindow, since layout names are marked as they are read. An exception up to
    // this point leaves an existing output file untouched.
    description.CheckAllUsed();
    const auto bytes = bmpgen::EncodeBmp(canvas);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, so that a failed open, write or final flush all end up here.
    if (!out) {
      std::cerr << "bmpgen: cannot write " << argv[2] << "\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "bmpgen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
