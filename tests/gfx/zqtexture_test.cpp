#include "gfx/zqtexture.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <GL/glu.h>

#include "tests/gfx/zqfullview.h"
#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqglcontext.h"

namespace {

// A 3 x 3 picture: the bottom two rows of one repeated pixel, the top row of
// another, rows padded to 4 bytes with poison, so a wrong pitch or byte order
// shows up in the drawn colours. (Both sides are scaled by GLU: its one-axis
// scaling loses rows.)
struct DepthCase {
  int bpp;
  std::vector<uint8_t> bottomPixel;
  std::vector<uint8_t> topPixel;
  uint32_t bottomArgb;
  uint32_t topArgb;
};

std::vector<uint8_t> PaddedPicture(const DepthCase& c) {
  const size_t bytes = c.bottomPixel.size();
  const size_t pitch = (3 * bytes + 3) & ~size_t{3};
  std::vector<uint8_t> pixels(pitch * 3, 0xEE);
  for (int row = 0; row < 3; ++row) {
    const std::vector<uint8_t>& pixel = row < 2 ? c.bottomPixel : c.topPixel;
    for (int column = 0; column < 3; ++column) {
      std::copy(pixel.begin(), pixel.end(), pixels.begin() + row * pitch + column * bytes);
    }
  }
  return pixels;
}

TEST(Texture, CreatesFromEverySupportedDepth) {
  ZQTest::GLContext gl;
  ASSERT_TRUE(gl.Ok());
  const DepthCase cases[] = {
      // Luminance only: grey and opaque.
      {8, {0x40}, {0xC0}, 0xFF404040, 0xFFC0C0C0},
      // (alpha, luminance) byte pairs; the pitch at width 3 is 8, not 6.
      {16, {0x80, 0x20}, {0xFF, 0xA0}, 0x80202020, 0xFFA0A0A0},
      // Blue, green, red: opaque; 9-byte rows padded to 12.
      {24, {0x10, 0x20, 0x30}, {0x90, 0xA0, 0xB0}, 0xFF302010, 0xFFB0A090},
      // Blue, green, red, alpha: the alpha is kept.
      {32, {0x10, 0x20, 0x30, 0x40}, {0x50, 0x60, 0x70, 0x80}, 0x40302010, 0x80706050},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.bpp);
    ZQTest::DiagCapture diag;
    ZQ::Texture texture;
    const std::vector<uint8_t> pixels = PaddedPicture(c);
    ASSERT_EQ(texture.Create(3, 3, c.bpp, pixels.data()), 1);
    ASSERT_NE(texture.GetId(), 0u);
    ZQTest::DrawFullView(texture.GetId());
    EXPECT_EQ(gl.Pixel(400, 50), c.bottomArgb);
    EXPECT_EQ(gl.Pixel(400, 550), c.topArgb);
    EXPECT_EQ(diag.Text(), L"");
  }
}

TEST(Texture, RefusesOtherDepthsSilently) {
  ZQTest::GLContext gl;
  ASSERT_TRUE(gl.Ok());
  const std::vector<uint8_t> pixels(64, 0);
  for (const int bpp : {1, 4, 64}) {
    SCOPED_TRACE(bpp);
    ZQTest::DiagCapture diag;
    ZQ::Texture texture;
    EXPECT_EQ(texture.Create(2, 2, bpp, pixels.data()), 0);
    EXPECT_EQ(texture.GetId(), 0u);
    EXPECT_EQ(diag.Text(), L"");
  }
}

TEST(Texture, AcceptsSidesThatAreNotPowersOfTwo) {
  ZQTest::GLContext gl;
  ASSERT_TRUE(gl.Ok());
  // Left half red, right half blue, opaque.
  std::vector<uint32_t> pixels(800 * 600);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i % 800 < 400) ? 0xFFFF0000u : 0xFF0000FFu;
  ZQ::Texture texture;
  ASSERT_EQ(texture.Create(800, 600, 32, reinterpret_cast<const uint8_t*>(pixels.data())), 1);
  ZQTest::DrawFullView(texture.GetId());
  EXPECT_EQ(gl.Pixel(100, 300), 0xFFFF0000u);
  EXPECT_EQ(gl.Pixel(700, 300), 0xFF0000FFu);
}

TEST(Texture, ReportsARefusedUploadAndStillFreesItsName) {
  ZQTest::GLContext gl;
  ASSERT_TRUE(gl.Ok());
  ZQTest::DiagCapture diag;
  const uint8_t pixels[16] = {};
  uint32_t name = 0;
  {
    ZQ::Texture texture;
    EXPECT_EQ(texture.Create(0, 4, 32, pixels), 0);
    name = texture.GetId();
    EXPECT_NE(name, 0u);
  }
  // GLU's code for an invalid value, 100901.
  EXPECT_EQ(diag.Text(), L"Failed to create texture [ERROR:00018A25] : size '0 x 4, 32'.\n");
  EXPECT_FALSE(glIsTexture(name));
}

// Level 0 of a texture as GL holds it, BGRA bytes, and how many levels it has.
struct Levels {
  GLint width = 0;
  GLint height = 0;
  std::vector<uint8_t> base;
  int count = 0;
};

Levels LevelsOf(uint32_t texture) {
  Levels levels;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &levels.width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &levels.height);
  levels.base.resize(static_cast<size_t>(levels.width) * levels.height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, levels.base.data());
  for (GLint width = levels.width; width > 0; ++levels.count) {
    width = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, levels.count + 1, GL_TEXTURE_WIDTH, &width);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  return levels;
}

// The level 0 that GLU builds its mipmaps from: for sides that are not
// powers of two, its own rescale.
Levels GluLevels(int width, int height, GLenum format, const std::vector<uint8_t>& pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  EXPECT_EQ(gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, width, height, format, GL_UNSIGNED_BYTE, pixels.data()), 0);
  Levels levels = LevelsOf(texture);
  glDeleteTextures(1, &texture);
  return levels;
}

// The texture holds one level, sampled linearly from the start, and that
// level is the one GLU would build its chain from, rescale included: random
// bytes meet every rounding case of the rescale.
TEST(Texture, HoldsOneLevelOfGLUsBaseBytes) {
  ZQTest::GLContext gl;
  ASSERT_TRUE(gl.Ok());
  std::mt19937 random(20261216);
  const struct {
    int width, height, bpp;
    GLenum format;
  } cases[] = {{1, 1, 32, GL_BGRA},    {64, 64, 32, GL_BGRA}, {512, 256, 32, GL_BGRA}, {24, 24, 32, GL_BGRA},
               {40, 40, 32, GL_BGRA},  {100, 60, 32, GL_BGRA}, {13, 7, 24, GL_BGR}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", " << c.bpp);
    const int pitch = (c.width * c.bpp / 8 + 3) & ~3;
    std::vector<uint8_t> pixels(static_cast<size_t>(pitch) * c.height);
    for (uint8_t& byte : pixels) byte = static_cast<uint8_t>(random());
    const Levels expected = GluLevels(c.width, c.height, c.format, pixels);

    ZQ::Texture texture;
    ASSERT_EQ(texture.Create(c.width, c.height, c.bpp, pixels.data()), 1);
    GLint minFilter = 0, magFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
    const Levels levels = LevelsOf(texture.GetId());
    EXPECT_EQ(levels.count, 1);
    EXPECT_EQ(levels.width, expected.width);
    EXPECT_EQ(levels.height, expected.height);
    EXPECT_TRUE(levels.base == expected.base);
  }
}

TEST(Texture, DestructorDeletesTheGLTexture) {
  ZQTest::GLContext gl;
  ASSERT_TRUE(gl.Ok());
  const uint8_t pixels[16] = {};
  uint32_t name = 0;
  {
    ZQ::Texture texture;
    ASSERT_EQ(texture.Create(2, 2, 32, pixels), 1);
    name = texture.GetId();
    EXPECT_TRUE(glIsTexture(name));
  }
  EXPECT_FALSE(glIsTexture(name));
}

}  // namespace
