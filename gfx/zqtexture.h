// One OpenGL texture, with its full mipmap chain, made from decoded pixels.
//
// The pixels come as the picture decoder delivers them: rows padded to 4 bytes,
// bottom row first, so t = 0 is the picture's bottom edge. Everyone but the
// resource manager only sees the texture's GL name.
#pragma once

#include <cstdint>

namespace ZQ {

class MipChain;

class Texture {
 public:
  Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  // Deletes the GL texture: the context must still be current.
  virtual ~Texture();

  // bpp 8 (luminance), 16 (luminance+alpha), 24 (BGR) or 32 (BGRA). Returns 1,
  // or 0 for any other depth (no message) or when GL refuses the pixels
  // (message). The new texture is left bound. Call once per object.
  // levels, when given, are the lower levels already filtered from these
  // 32-bit square pixels (a worker thread makes them while the window is
  // made); without them such pixels are filtered here. Every other picture,
  // or one larger than GL takes, is left to gluBuild2DMipmaps. Either way the
  // texture's levels are the same bytes.
  int Create(int width, int height, int bpp, const uint8_t* pixels, const MipChain* levels = nullptr);

  uint32_t GetId() const { return m_nId; }

 private:
  uint32_t m_nId = 0;
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_nBpp = 0;
};

}  // namespace ZQ
