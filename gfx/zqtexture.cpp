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

int BytesPerPixel(GLenum pixelFormat) {
  switch (pixelFormat) {
    case GL_LUMINANCE: return 1;
    case GL_LUMINANCE_ALPHA: return 2;
    case GL_RGB:
    case GL_BGR: return 3;
    default: return 4;
  }
}

bool IsPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

// Whether gluBuild2DMipmaps would hand these sides to GL unscaled.
bool TakenAsTheyAre(int width, int height) {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  return IsPowerOfTwo(width) && IsPowerOfTwo(height) && width <= largest && height <= largest;
}

// The level 0 that gluBuild2DMipmaps makes of other sizes, read back from a
// scratch texture: GLU's rescale stays GLU's to the byte. Its lower levels are
// thrown away with the scratch texture; no picture or glyph square of the
// game takes this way. 0, or GLU's error code.
GLint RescaleAsGlu(GLint internalFormat, int* width, int* height, GLenum pixelFormat, const uint8_t* pixels,
                   std::vector<uint8_t>* rescaled) {
  GLuint scratch = 0;
  glGenTextures(1, &scratch);
  glBindTexture(GL_TEXTURE_2D, scratch);
  const GLint error =
      gluBuild2DMipmaps(GL_TEXTURE_2D, internalFormat, *width, *height, pixelFormat, GL_UNSIGNED_BYTE, pixels);
  if (error == 0) {
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, height);
    rescaled->resize(static_cast<size_t>(PaddedPitch(*width * BytesPerPixel(pixelFormat))) * *height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, pixelFormat, GL_UNSIGNED_BYTE, rescaled->data());
  }
  glDeleteTextures(1, &scratch);
  return error;
}

}  // namespace

int UploadLinearTexture(int internalFormat, int width, int height, unsigned pixelFormat, const uint8_t* pixels,
                        int wrap) {
  // Step 1. The sampling, set with the texture as it is made.
  GLint target = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &target);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);

  // Step 2. Sizes GL does not take as they are become GLU's rescale of them.
  std::vector<uint8_t> rescaled;
  if (!TakenAsTheyAre(width, height)) {
    const GLint error = RescaleAsGlu(internalFormat, &width, &height, pixelFormat, pixels, &rescaled);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(target));
    if (error != 0) return error;
    pixels = rescaled.data();
  }

  // Step 3. The one level. An error left by an earlier call must not be taken
  // for a refused upload.
  while (glGetError() != GL_NO_ERROR) {
  }
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, pixelFormat, GL_UNSIGNED_BYTE, pixels);
  return static_cast<int>(glGetError());
}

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

  // Step 4. Upload; the name stays in m_nId for the destructor to delete even
  // when GL refuses the pixels.
  glGenTextures(1, &m_nId);
  glBindTexture(GL_TEXTURE_2D, m_nId);
  const int error = UploadLinearTexture(internalFormat, width, height, pixelFormat, pixels, GL_REPEAT);
  if (error == 0) return 1;
  DiagError(L"Failed to create texture [ERROR:%08X] : size '%u x %u, %u'.\n", static_cast<unsigned>(error),
            static_cast<unsigned>(width), static_cast<unsigned>(height), static_cast<unsigned>(bpp));
  return 0;
}

}  // namespace ZQ
