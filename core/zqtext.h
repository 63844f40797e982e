// Texts and file paths are wide strings throughout the program; the window
// system and the message catalogues take UTF-8, and the system names files by
// bytes.
//
// On Linux a path is a byte string in no particular encoding, so a wide path
// holds the UTF-8 decoding of its bytes, and each byte that does not decode
// stands for itself as one of the characters U+DC80 to U+DCFF (lone
// surrogates, which no decoded text holds). Every byte string comes back
// unchanged from FromNativePath then ToNativePath, whatever the locale: a
// file is named by its bytes in a folder whose name the locale cannot spell.
#pragma once

#include <string>

namespace ZQ {

// Encodes text as UTF-8, whatever the locale; characters above U+FFFF too.
std::string ToUtf8(const std::wstring& text);

// Decodes UTF-8, whatever the locale; each malformed sequence (as far as it
// reads as the start of one) becomes one U+FFFD.
std::wstring FromUtf8(const std::string& text);

// The bytes that name the file at path.
std::string ToNativePath(const std::wstring& path);

// The wide path of the file that bytes name.
std::wstring FromNativePath(const std::string& bytes);

// text as the current locale can show it: each character the locale can
// represent stays itself, any other becomes the \xHH escapes of its UTF-8
// bytes, and a byte that stands for itself in a path its own \xHH. In the C
// locale a path reads as the shell's $'...' quoting of its bytes.
std::wstring Displayable(const std::wstring& text);

}  // namespace ZQ
