// icogen: turns a text pixel map into an ICO file and, for the executable, icon resources.
//   icogen <art.txt> [--ico <out.ico>] [--resources <dir> <first-id>]
// --resources writes <dir>/icon_<id>.bin for each image and <dir>/icon_group.bin.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "art.h"
#include "ico_writer.h"

namespace {

bool Write(const std::string& path, const icogen::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the test below also catches an error that appears only then,
  // such as a full disk.
  out.close();
  if (!out)
    std::cerr << "icogen: cannot write " << path << "\n";
  return static_cast<bool>(out);
}

// Returns 2 so that a wrong command line can be told from a failed run, which returns 1.
int Usage() {
  std::cerr << "usage: icogen <art.txt> [--ico <out.ico>] [--resources <dir> <first-id>]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2)
    return Usage();
  std::string art_path = argv[1];
  std::string ico_path;
  std::string resource_dir;
  int first_id = 0;
  for (int i = 2; i < argc; ++i) {
    std::string option = argv[i];
    // An option whose values are missing fails these bounds checks and ends in the usage message.
    // If an option is repeated, its last values win.
    if (option == "--ico" && i + 1 < argc) {
      ico_path = argv[++i];
    } else if (option == "--resources" && i + 2 < argc) {
      resource_dir = argv[++i];
      first_id = std::stoi(argv[++i]);
    } else {
      return Usage();
    }
  }
  // At least one kind of output must be requested; both may be given in one run.
  if (ico_path.empty() && resource_dir.empty())
    return Usage();

  std::ifstream in(art_path, std::ios::binary);
  if (!in) {
    std::cerr << "icogen: cannot read " << art_path << "\n";
    return 1;
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  icogen::Art art;
  try {
    art = icogen::ParseArt(text);
  } catch (const icogen::ArtError& error) {
    // The path:line: form points at the faulty line of the pixel map.
    std::cerr << art_path << ":" << error.Line() << ": " << error.what() << "\n";
    return 1;
  }

  bool ok = true;
  if (!ico_path.empty())
    ok = Write(ico_path, icogen::EncodeIco(art)) && ok;
  if (!resource_dir.empty()) {
    int id = first_id;
    for (const icogen::Picture& picture : art.pictures) {
      // Numbers the files as EncodeGroup numbers its entries: with first id 5, two pictures become
      // icon_5.bin and icon_6.bin, and the group names 5 and 6.
      ok = Write(resource_dir + "/icon_" + std::to_string(id++) + ".bin", icogen::EncodeImage(picture)) && ok;
    }
    ok = Write(resource_dir + "/icon_group.bin", icogen::EncodeGroup(art, first_id)) && ok;
  }
  return ok ? 0 : 1;
}
