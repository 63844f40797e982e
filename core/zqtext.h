// Texts and file paths are wide strings throughout the program; the C
// libraries that open files (the C runtime, FreeType, FreeImage) take the
// locale's multibyte form, and the window system takes UTF-8.
#pragma once

#include <string>

namespace ZQ {

// Converts path to the current locale's multibyte encoding. 1, or 0 when a
// character cannot be represented there.
int ToNativePath(const std::wstring& path, std::string* out);

// Encodes text as UTF-8, whatever the locale; characters above U+FFFF too.
std::string ToUtf8(const std::wstring& text);

// Decodes UTF-8, whatever the locale; a malformed sequence becomes U+FFFD.
std::wstring FromUtf8(const std::string& text);

}  // namespace ZQ
