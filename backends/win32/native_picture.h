#pragma once

#include <windows.h>

#include <optional>

#include "description.h"
#include "image.h"
#include "unique_handle.h"

namespace win32_backend {

// A stored picture ready to draw unscaled at a window's top-left corner: an icon file as a
// native icon, drawn through its mask; a bitmap file as its pixels.
class Picture {
 public:
  explicit Picture(rt::PictureFile file);

  void Draw(HDC dc) const;

 private:
  UniqueIcon icon_;
  std::optional<rt::Image> bitmap_;
};

// The image of the given width from an icon file, as a native icon; empty when the file has none.
UniqueIcon IconFromFile(rt::PictureFile file, int width);

}  // namespace win32_backend
