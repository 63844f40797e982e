#include "gfx/zqtexture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "core/zqdiag.h"
#include "gfx/zqmipchain.h"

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

// Whether GL takes a square texture of this side as it is; GLU would shrink a
// larger one first.
bool FitsUnscaled(int side) {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  return side <= largest;
}

// The base level and every filtered level, as gluBuild2DMipmaps would hand
// them over; GL's error code, or 0.
GLenum UploadLevels(int side, const uint8_t* pixels, const MipChain& levels) {
  // An error left by an earlier call must not be taken for a refused upload.
  while (glGetError() != GL_NO_ERROR) {
  }
  // Told the chain's length first, the driver lays out every level at once;
  // otherwise it takes the texture for a single level, and when level 1
  // arrives moves the base into new storage for the whole chain. The same
  // levels, complete as before, sample the same.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels.Count());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
  for (int level = 1; level <= levels.Count(); ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, levels.Side(level), levels.Side(level), 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, levels.Pixels(level));
  }
  return glGetError();
}

}  // namespace

Texture::~Texture() {
  glDeleteTextures(1, &m_nId);
  m_nId = 0;
}

int Texture::Create(int width, int height, int bpp, const uint8_t* pixels, const MipChain* levels) {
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

  // Step 4. Upload with the whole mipmap chain. Square 32-bit pictures take
  // the levels of our own filter; GLU makes the others (and rescales sides
  // that are not powers of two).
  MipChain ownLevels;
  const bool square32 = bpp == 32 && width == height;
  if (square32 && !levels && ownLevels.Build(width, pixels)) levels = &ownLevels;
  const bool filtered = square32 && levels && levels->Count() > 0 && levels->Side(0) == width;
  glGenTextures(1, &m_nId);
  glBindTexture(GL_TEXTURE_2D, m_nId);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  const GLint error = filtered && FitsUnscaled(width)
                          ? static_cast<GLint>(UploadLevels(width, pixels, *levels))
                          : gluBuild2DMipmaps(GL_TEXTURE_2D, internalFormat, width, height, pixelFormat,
                                              GL_UNSIGNED_BYTE, pixels);
  if (error == 0) return 1;

  // Step 5. The name stays in m_nId for the destructor to delete.
  DiagError(L"Failed to create texture [ERROR:%08X] : size '%u x %u, %u'.\n", static_cast<unsigned>(error),
            static_cast<unsigned>(width), static_cast<unsigned>(height), static_cast<unsigned>(bpp));
  return 0;
}

}  // namespace ZQ
