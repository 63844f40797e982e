// One OpenGL texture of a single level, made from decoded pixels.
//
// The pixels come as the picture decoder delivers them: rows padded to 4 bytes,
// bottom row first, so t = 0 is the picture's bottom edge. Everyone but the
// resource manager only sees the texture's GL name.
#pragma once

#include <cstdint>

namespace ZQ {

// Gives the texture bound to GL_TEXTURE_2D the pixels (unsigned bytes, rows
// padded to 4) as its one level, sampled linearly both ways and wrapped as
// wrap says: set once here, so a texture looks the same from its first frame
// on. Sides GL takes as they are go up unchanged; any other size (a side that
// is not a power of two, or larger than GL takes) is rescaled to exactly the
// level 0 that gluBuild2DMipmaps would make of it. 0, or GL's or GLU's error
// code.
int UploadLinearTexture(int internalFormat, int width, int height, unsigned pixelFormat, const uint8_t* pixels,
                        int wrap);

class Texture {
 public:
  Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  // Deletes the GL texture: the context must still be current.
  virtual ~Texture();

  // bpp 8 (luminance), 16 (luminance+alpha), 24 (BGR) or 32 (BGRA). Returns 1,
  // or 0 for any other depth (no message) or when GL refuses the pixels
  // (message). The texture repeats past its edges, as sprites' coordinates
  // expect; the new texture is left bound. Call once per object.
  int Create(int width, int height, int bpp, const uint8_t* pixels);

  uint32_t GetId() const { return m_nId; }

 private:
  uint32_t m_nId = 0;
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_nBpp = 0;
};

}  // namespace ZQ
