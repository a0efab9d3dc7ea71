/*
 * Owns a folder from mkdtemp to its recursive removal.
 */
#include "temporary_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace e2e {

TemporaryFolder::TemporaryFolder(const std::string& prefix)
    : path_((std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string()) {
  // Replaces the six X's in place, so path_ then holds the real name.
  if (mkdtemp(path_.data()) == nullptr)
    throw std::runtime_error("cannot create a temporary folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // The error_code overload reports a failed removal without throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace e2e
