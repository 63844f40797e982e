#include "core/zqtext.h"

#include <climits>
#include <cstdint>
#include <cwchar>

namespace ZQ {

namespace {

// A path's byte b that does not decode is held as the character kByteEscape + b.
const uint32_t kByteEscape = 0xDC00;

bool IsByteEscape(uint32_t c) { return c >= kByteEscape + 0x80 && c <= kByteEscape + 0xFF; }

void AppendUtf8(uint32_t c, std::string* out) {
  if (c < 0x80) {
    *out += static_cast<char>(c);
  } else if (c < 0x800) {
    *out += static_cast<char>(0xC0 | (c >> 6));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out += static_cast<char>(0xE0 | (c >> 12));
    *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | (c >> 18));
    *out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The lead bytes of well-formed UTF-8 and the range their second byte must
// fall in: the narrow ranges leave out overlong forms, surrogates and
// anything past U+10FFFF, so each character has exactly one encoding.
struct LeadByte {
  uint8_t first, last;  // the lead bytes this row covers
  size_t length;        // the sequence's length in bytes
  uint8_t low, high;    // the second byte's range; later bytes are 0x80 to 0xBF
};

const LeadByte kLeadBytes[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// What starts at one position of a byte string: a character, or a malformed
// run of bytes, as many as read as the start of a sequence (at least one).
struct Sequence {
  size_t length;
  bool wellFormed;
  uint32_t c;
};

Sequence ReadSequence(const std::string& text, size_t i) {
  const auto lead = static_cast<uint8_t>(text[i]);
  if (lead < 0x80) return {1, true, lead};
  for (const LeadByte& row : kLeadBytes) {
    if (lead < row.first || lead > row.last) continue;
    uint32_t c = lead & (0x7F >> row.length);
    uint8_t low = row.low, high = row.high;
    size_t taken = 1;
    for (; taken < row.length && i + taken < text.size(); ++taken) {
      const auto next = static_cast<uint8_t>(text[i + taken]);
      if (next < low || next > high) break;
      c = (c << 6) | (next & 0x3F);
      low = 0x80;
      high = 0xBF;
    }
    return {taken, taken == row.length, c};
  }
  return {1, false, 0};
}

// Decodes text; malformed(run, out) appends what a malformed run becomes.
template <typename Malformed>
std::wstring Decode(const std::string& text, Malformed malformed) {
  std::wstring out;
  for (size_t i = 0; i < text.size();) {
    const Sequence sequence = ReadSequence(text, i);
    if (sequence.wellFormed) {
      out += static_cast<wchar_t>(sequence.c);
    } else {
      malformed(text.substr(i, sequence.length), &out);
    }
    i += sequence.length;
  }
  return out;
}

bool LocaleCanShow(wchar_t c) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return !IsByteEscape(static_cast<uint32_t>(c)) && std::wcrtomb(bytes, c, &state) != static_cast<size_t>(-1);
}

}  // namespace

std::string ToUtf8(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) AppendUtf8(static_cast<uint32_t>(c), &out);
  return out;
}

std::wstring FromUtf8(const std::string& text) {
  return Decode(text, [](const std::string&, std::wstring* out) { *out += L'\xFFFD'; });
}

std::string ToNativePath(const std::wstring& path) {
  std::string out;
  for (wchar_t wc : path) {
    const auto c = static_cast<uint32_t>(wc);
    if (IsByteEscape(c)) {
      out += static_cast<char>(c - kByteEscape);
    } else {
      AppendUtf8(c, &out);
    }
  }
  return out;
}

std::wstring FromNativePath(const std::string& bytes) {
  return Decode(bytes, [](const std::string& run, std::wstring* out) {
    for (unsigned char byte : run) *out += static_cast<wchar_t>(kByteEscape + byte);
  });
}

std::wstring Displayable(const std::wstring& text) {
  std::wstring out;
  for (wchar_t c : text) {
    if (LocaleCanShow(c)) {
      out += c;
      continue;
    }
    for (unsigned char byte : ToNativePath(std::wstring(1, c))) {
      wchar_t escape[8];
      std::swprintf(escape, 8, L"\\x%02X", byte);
      out += escape;
    }
  }
  return out;
}

}  // namespace ZQ
