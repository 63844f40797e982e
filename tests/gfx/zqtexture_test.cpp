#include "gfx/zqtexture.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqglcontext.h"

namespace {

// Draws texture over the whole viewport, texel for texel as far as possible.
void DrawFullView(uint32_t texture) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0); glVertex2f(-1, -1);
  glTexCoord2f(1, 0); glVertex2f(1, -1);
  glTexCoord2f(1, 1); glVertex2f(1, 1);
  glTexCoord2f(0, 1); glVertex2f(-1, 1);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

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
    DrawFullView(texture.GetId());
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
  DrawFullView(texture.GetId());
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
