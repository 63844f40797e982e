#include "gfx/zqtexture.h"

#include <GL/glew.h>
#include <gtest/gtest.h>
#include <FreeImage.h>

#include <cmath>

#include <random>
#include <vector>

#include <GL/glu.h>

#include "gfx/zqmipchain.h"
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

// Every level of a texture as GL holds it, BGRA bytes from level 0 down to 1 x 1.
std::vector<std::vector<uint8_t>> Levels(uint32_t texture) {
  std::vector<std::vector<uint8_t>> levels;
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  for (int level = 0;; ++level) {
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
    if (width == 0 || height == 0) break;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glGetTexImage(GL_TEXTURE_2D, level, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    levels.push_back(std::move(pixels));
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  return levels;
}

std::vector<std::vector<uint8_t>> GluLevels(int side, const std::vector<uint8_t>& pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  EXPECT_EQ(gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, side, side, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data()), 0);
  std::vector<std::vector<uint8_t>> levels = Levels(texture);
  glDeleteTextures(1, &texture);
  return levels;
}

// Our own 2 x 2 filter must give GLU's bytes at every level, whether the
// texture filters them itself or is handed them ready (as from the worker).
// Random bytes meet every rounding case; a real sheet meets real pictures.
TEST(Texture, FiltersEveryLevelToGLUsBytes) {
  ZQTest::GLContext gl;
  ASSERT_TRUE(gl.Ok());
  std::mt19937 random(20261216);
  for (const int side : {2, 4, 64, 512}) {
    SCOPED_TRACE(side);
    std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4);
    for (uint8_t& byte : pixels) byte = static_cast<uint8_t>(random());
    const std::vector<std::vector<uint8_t>> expected = GluLevels(side, pixels);
    ASSERT_EQ(expected.size(), static_cast<size_t>(std::log2(side)) + 1);

    ZQ::Texture filteredHere;
    ASSERT_EQ(filteredHere.Create(side, side, 32, pixels.data()), 1);
    ZQ::MipChain chain;
    ASSERT_EQ(chain.Build(side, pixels.data()), 1);
    ZQ::Texture handedLevels;
    ASSERT_EQ(handedLevels.Create(side, side, 32, pixels.data(), &chain), 1);
    for (const uint32_t texture : {filteredHere.GetId(), handedLevels.GetId()}) {
      const std::vector<std::vector<uint8_t>> levels = Levels(texture);
      ASSERT_EQ(levels.size(), expected.size());
      for (size_t level = 0; level < levels.size(); ++level) {
        EXPECT_EQ(levels[level], expected[level]) << "level " << level;
      }
    }
  }
}

TEST(Texture, FiltersASheetOfTheGameToGLUsBytes) {
  ZQTest::GLContext gl;
  ASSERT_TRUE(gl.Ok());
  FIBITMAP* sheet = FreeImage_Load(FIF_PNG, "Data/ui.png", 0);
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(FreeImage_GetBPP(sheet), 32u);
  const int side = static_cast<int>(FreeImage_GetWidth(sheet));
  const std::vector<uint8_t> pixels(FreeImage_GetBits(sheet), FreeImage_GetBits(sheet) + side * side * 4);
  FreeImage_Unload(sheet);
  ZQ::Texture texture;
  ASSERT_EQ(texture.Create(side, side, 32, pixels.data()), 1);
  const std::vector<std::vector<uint8_t>> levels = Levels(texture.GetId());
  const std::vector<std::vector<uint8_t>> expected = GluLevels(side, pixels);
  ASSERT_EQ(levels.size(), 11u);
  ASSERT_EQ(expected.size(), 11u);
  for (size_t level = 0; level < levels.size(); ++level) EXPECT_TRUE(levels[level] == expected[level]) << level;
}

TEST(MipChain, RefusesSidesThatAreNotPowersOfTwo) {
  const std::vector<uint8_t> pixels(12 * 12 * 4, 7);
  for (const int side : {0, 3, 12}) {
    ZQ::MipChain chain;
    EXPECT_EQ(chain.Build(side, pixels.data()), 0) << side;
    EXPECT_EQ(chain.Count(), 0) << side;
  }
  ZQ::MipChain chain;
  ASSERT_EQ(chain.Build(8, pixels.data()), 1);
  ASSERT_EQ(chain.Count(), 3);
  EXPECT_EQ(chain.Side(1), 4);
  EXPECT_EQ(chain.Side(3), 1);
  EXPECT_EQ(chain.Pixels(3)[0], 7);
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
