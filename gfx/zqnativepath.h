// File paths are wide strings throughout the program; the C libraries that
// open files here (FreeType, FreeImage) take the locale's multibyte form.
#pragma once

#include <string>

namespace ZQ {

// Converts path to the current locale's multibyte encoding. 1, or 0 when a
// character cannot be represented there.
int ToNativePath(const std::wstring& path, std::string* out);

}  // namespace ZQ
