#include "gfx/zqtexture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "core/zqdiag.h"

namespace ZQ {

namespace {

// Rows of bytes padded to 4, as both the picture decoder and GL lay them out.
int PaddedPitch(int rowBytes) { return (rowBytes + 3) & ~3; }

// Two-byte pixels arrive as (alpha, luminance); GL_LUMINANCE_ALPHA wants
// luminance first. Padding bytes stay zero.
std::vector<uint8_t> SwapLuminanceAlpha(int width, int height, const uint8_t* pixels) {
  const int pitch = PaddedPitch(width * 2);
  std::vector<uint8_t> swapped(static_cast<size_t>(pitch) * height, 0);
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const size_t offset = static_cast<size_t>(r) * pitch + 2 * c;
      swapped[offset] = pixels[offset + 1];
      swapped[offset + 1] = pixels[offset];
    }
  }
  return swapped;
}

}  // namespace

Texture::~Texture() {
  glDeleteTextures(1, &m_nId);
  m_nId = 0;
}

int Texture::Create(int width, int height, int bpp, const uint8_t* pixels) {
  // Step 1. Remember what the texture was made from.
  m_nWidth = width;
  m_nHeight = height;
  m_nBpp = bpp;

  // Step 2. Choose the GL formats; unsupported depths never reach GL.
  GLint internalFormat = 0;
  GLenum pixelFormat = 0;
  switch (bpp) {
    case 8: internalFormat = GL_LUMINANCE; pixelFormat = GL_LUMINANCE; break;
    case 16: internalFormat = GL_LUMINANCE_ALPHA; pixelFormat = GL_LUMINANCE_ALPHA; break;
    case 24: internalFormat = GL_RGBA; pixelFormat = GL_BGR; break;
    case 32: internalFormat = GL_RGBA; pixelFormat = GL_BGRA; break;
    default: return 0;
  }

  // Step 3. Only the 16-bit layout differs from what GL reads.
  std::vector<uint8_t> swapped;
  if (bpp == 16) {
    swapped = SwapLuminanceAlpha(width, height, pixels);
    pixels = swapped.data();
  }

  // Step 4. Upload with the whole mipmap chain (GLU also rescales sides that
  // are not powers of two).
  glGenTextures(1, &m_nId);
  glBindTexture(GL_TEXTURE_2D, m_nId);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  const GLint error = gluBuild2DMipmaps(GL_TEXTURE_2D, internalFormat, width, height, pixelFormat,
                                        GL_UNSIGNED_BYTE, pixels);
  if (error == 0) return 1;

  // Step 5. The name stays in m_nId for the destructor to delete.
  Diag(L"Failed to create texture [ERROR:%08X] : size '%u x %u, %u'.\n", static_cast<unsigned>(error),
       static_cast<unsigned>(width), static_cast<unsigned>(height), static_cast<unsigned>(bpp));
  return 0;
}

}  // namespace ZQ
