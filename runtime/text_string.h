#pragma once

#include <string>
#include <string_view>

namespace rt {

// An owned UTF-16 text. Every live one is counted, so a test can see that none is left behind.
class String {
 public:
  String() = default;
  explicit String(std::u16string_view text);
  String(const String& other) : String(other.View()) {}
  String(String&& other) noexcept;
  String& operator=(String other) noexcept;
  ~String() { Free(); }

  std::u16string_view View() const { return text_; }
  std::size_t Length() const { return text_.size(); }
  bool Holds() const { return holds_; }

  // Releases the text; the string is empty afterwards.
  void Free();

  static int Live() { return live_; }

 private:
  std::u16string text_;
  bool holds_ = false;
  static inline int live_ = 0;
};

}  // namespace rt
