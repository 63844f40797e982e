// A decoded picture in the one form textures are made from: 32 bits a pixel
// (blue, green, red, alpha), rows bottom-up.
#pragma once

#include <cstdint>

struct FIBITMAP;

namespace ZQ {

class Picture {
 public:
  // Takes over a bitmap as FreeImage decoded it, whatever its type and depth
  // (palette, grey, grey and alpha, 16 bits a channel, 1 bit...), and
  // converts it. IsValid() is 0 when FreeImage cannot convert it.
  explicit Picture(FIBITMAP* decoded);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  int IsValid() const { return m_pBitmap != nullptr; }
  int Width() const;
  int Height() const;
  // Rows of Width() x 4 bytes, the bottom row first.
  const uint8_t* Pixels() const;

 private:
  FIBITMAP* m_pBitmap = nullptr;
};

}  // namespace ZQ
