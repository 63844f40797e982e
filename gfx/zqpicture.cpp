#include "gfx/zqpicture.h"

#include <FreeImage.h>

namespace ZQ {

namespace {

bool IsStandard32Bits(FIBITMAP* bitmap) {
  return FreeImage_GetImageType(bitmap) == FIT_BITMAP && FreeImage_GetBPP(bitmap) == 32;
}

// 16-bit grey as 8-bit grey, keeping the high byte as FreeImage does for the
// 16-bit colour types; its own conversion would stretch the picture to its
// darkest and brightest values.
FIBITMAP* GreyHighBytes(FIBITMAP* grey16) {
  const unsigned width = FreeImage_GetWidth(grey16), height = FreeImage_GetHeight(grey16);
  FIBITMAP* grey = FreeImage_Allocate(width, height, 8);
  if (!grey) return nullptr;
  RGBQUAD* palette = FreeImage_GetPalette(grey);
  for (int i = 0; i < 256; ++i) palette[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
  for (unsigned row = 0; row < height; ++row) {
    const auto* source = reinterpret_cast<const WORD*>(FreeImage_GetScanLine(grey16, row));
    BYTE* target = FreeImage_GetScanLine(grey, row);
    for (unsigned x = 0; x < width; ++x) target[x] = static_cast<BYTE>(source[x] >> 8);
  }
  return grey;
}

// A bitmap of the standard type (8 bits a channel at most) showing decoded:
// itself, or a new one. Null when FreeImage cannot bring it down.
FIBITMAP* ToStandardType(FIBITMAP* decoded) {
  switch (FreeImage_GetImageType(decoded)) {
    case FIT_BITMAP: return decoded;
    case FIT_UINT16: return GreyHighBytes(decoded);
    default: return FreeImage_ConvertToStandardType(decoded, TRUE);
  }
}

// The decoded bitmap as 32-bit BGRA, or null. Palettes (with their
// transparency), grey, 1 and 4 bits, 16-bit RGB and the 16-bit-a-channel types
// all convert. The decoded bitmap is released either way.
FIBITMAP* To32Bits(FIBITMAP* decoded) {
  if (!decoded || IsStandard32Bits(decoded)) return decoded;
  FIBITMAP* converted = FreeImage_ConvertTo32Bits(decoded);
  if (!converted) {
    FIBITMAP* standard = ToStandardType(decoded);
    if (standard) converted = FreeImage_ConvertTo32Bits(standard);
    if (standard && standard != decoded) FreeImage_Unload(standard);
  }
  FreeImage_Unload(decoded);
  return converted;
}

}  // namespace

Picture::Picture(FIBITMAP* decoded) : m_pBitmap(To32Bits(decoded)) {}

Picture::~Picture() {
  if (m_pBitmap) FreeImage_Unload(m_pBitmap);
}

int Picture::Width() const { return static_cast<int>(FreeImage_GetWidth(m_pBitmap)); }

int Picture::Height() const { return static_cast<int>(FreeImage_GetHeight(m_pBitmap)); }

const uint8_t* Picture::Pixels() const { return FreeImage_GetBits(m_pBitmap); }

}  // namespace ZQ
