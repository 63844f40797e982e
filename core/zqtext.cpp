#include "core/zqtext.h"

#include <cstdint>
#include <cstdlib>

namespace ZQ {

int ToNativePath(const std::wstring& path, std::string* out) {
  const size_t length = std::wcstombs(nullptr, path.c_str(), 0);
  if (length == static_cast<size_t>(-1)) return 0;
  out->assign(length, '\0');
  std::wcstombs(out->data(), path.c_str(), length + 1);
  return 1;
}

std::string ToUtf8(const std::wstring& text) {
  std::string out;
  for (wchar_t wc : text) {
    auto c = static_cast<uint32_t>(wc);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace ZQ
