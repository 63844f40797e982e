/*
 * Converts a wide path with wcstombs: a first call with no buffer counts the bytes, and the second
 * fills them.
 */
#include "gfx/zqnativepath.h"

#include <cstdlib>

namespace ZQ {

int ToNativePath(const std::wstring& path, std::string* out) {
  const size_t length = std::wcstombs(nullptr, path.c_str(), 0);
  if (length == static_cast<size_t>(-1)) return 0;
  out->assign(length, '\0');
  std::wcstombs(out->data(), path.c_str(), length + 1);
  return 1;
}

}  // namespace ZQ
