/*
 * Turns the bytes of a stored picture into something GDI can draw. A file with an icon header is
 * searched for an image of the wanted width, which becomes a native icon; if that yields nothing,
 * the bytes go to the bitmap decoder. Draw uses whichever of the two exists and draws nothing when
 * neither does.
 */
#include "native_picture.h"

#include <cstdint>
#include <span>

#include "picture.h"

namespace win32_backend {
namespace {

constexpr int kIconWidth = 32;
constexpr std::size_t kDirectoryHeader = 6;
constexpr std::size_t kDirectoryEntry = 16;
// The version of the icon resource format that CreateIconFromResourceEx reads.
constexpr DWORD kIconFormatVersion = 0x00030000;

// The lowest byte comes first: 20 01 reads as 0x0120. There is no bounds check, so callers make
// sure that the bytes exist; size is at most 4.
std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i)
    value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

// The size test comes first and keeps both reads inside the header.
bool IsIconFile(std::span<const std::uint8_t> file) {
  return file.size() >= kDirectoryHeader && ReadLittleEndian(file, 0, 2) == 0 && ReadLittleEndian(file, 2, 2) == 1;
}

// The bytes of the image of that width, as the file's directory places them.
std::span<const std::uint8_t> FindIconImage(std::span<const std::uint8_t> file, int width) {
  const std::size_t count = ReadLittleEndian(file, 4, 2);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = kDirectoryHeader + i * kDirectoryEntry;
    // A directory cut short by the end of the file ends the search, whatever count the header
    // gives.
    if (entry + kDirectoryEntry > file.size())
      break;
    // One byte cannot hold 256, so the format writes that width as 0.
    const int entry_width = file[entry] == 0 ? 256 : file[entry];
    const std::size_t size = ReadLittleEndian(file, entry + 8, 4);
    const std::size_t offset = ReadLittleEndian(file, entry + 12, 4);
    // Testing the offset first keeps the subtraction from wrapping. In a file of 1000 bytes,
    // offset 900 with size 200 fails (200 > 100), and the search goes on.
    if (entry_width == width && offset <= file.size() && size <= file.size() - offset)
      return file.subspan(offset, size);
  }
  return {};
}

}  // namespace

UniqueIcon IconFromFile(rt::PictureFile file, int width) {
  if (file == nullptr || !IsIconFile(*file))
    return UniqueIcon();
  const std::span<const std::uint8_t> image = FindIconImage(*file, width);
  if (image.empty())
    return UniqueIcon();
  // The call only reads the bytes, though its parameter is not const.
  auto* bits = const_cast<PBYTE>(image.data());
  return UniqueIcon(CreateIconFromResourceEx(bits, static_cast<DWORD>(image.size()), TRUE, kIconFormatVersion, width,
                                             width, LR_DEFAULTCOLOR));
}

Picture::Picture(rt::PictureFile file) : icon_(IconFromFile(file, kIconWidth)) {
  if (!icon_)
    bitmap_ = rt::DecodePicture(file);
}

void Picture::Draw(HDC dc) const {
  if (icon_) {
    // Zero width and height without DI_DEFAULTSIZE mean the icon's own size.
    DrawIconEx(dc, 0, 0, icon_.Get(), 0, 0, 0, nullptr, DI_NORMAL);
    return;
  }
  if (!bitmap_)
    return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = bitmap_->width;
  info.bmiHeader.biHeight = -bitmap_->height;  // rows top-down, as the image holds them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(bitmap_->width), static_cast<DWORD>(bitmap_->height), 0, 0, 0,
                    static_cast<UINT>(bitmap_->height), bitmap_->pixels.data(), &info, DIB_RGB_COLORS);
}

}  // namespace win32_backend
