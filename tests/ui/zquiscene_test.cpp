// One small scene drawn under the virtual display and read back pixel by pixel.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "gfx/zqfont.h"
#include "gfx/zqquad.h"
#include "tests/support/zqglcontext.h"
#include "tests/support/zqtempdir.h"
#include "ui/zquicheckbox.h"
#include "ui/zquidialog.h"
#include "ui/zquiplane.h"

namespace {

// A texture of one opaque colour (0xAARRGGBB).
class SolidTexture {
 public:
  explicit SolidTexture(uint32_t argb) {
    const uint32_t texels[4] = {argb, argb, argb, argb};
    glGenTextures(1, &m_nName);
    glBindTexture(GL_TEXTURE_2D, m_nName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  ~SolidTexture() { glDeleteTextures(1, &m_nName); }
  uint32_t Name() const { return m_nName; }

 private:
  GLuint m_nName = 0;
};

// Layer units on the 800 x 600 buffer, with the blending and alpha test the
// UI layer draws under: one layer unit is 600 pixels.
void SetUpLayerDrawing() {
  const float aspect = 600.0f / 800.0f;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1, 1, -1, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glScalef(2 * aspect, 2, 1);
  glTranslatef(-0.5f / aspect, -0.5f, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.1f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, 1);
}

void Place(ZQ::UIPlane& plane, float x, float y, float w, float h) {
  plane.SetX(x);
  plane.SetY(y);
  plane.SetWidth(w);
  plane.SetHeight(h);
}

// Red, green and blue each within 2 of the expected colour; alpha is ignored.
::testing::AssertionResult NearRgb(uint32_t actual, uint32_t expected) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = (actual >> shift) & 0xFF;
    const int e = (expected >> shift) & 0xFF;
    if (std::abs(a - e) > 2) {
      return ::testing::AssertionFailure() << std::hex << "0x" << (actual & 0xFFFFFF) << " is not 0x"
                                           << (expected & 0xFFFFFF);
    }
  }
  return ::testing::AssertionSuccess();
}

constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
// Green under the grey (0.5, 0.5, 0.5, 0.8), blended over black: 255 * 0.5 * 0.8.
constexpr uint32_t kDimmedGreen = 0xFF006600u;

TEST(UIScene, ClipsGreysDrawsCheckBoxesAndDims) {
  ZQTest::GLContext& gl = ZQTest::SharedGLContext();
  ASSERT_TRUE(gl.Ok());
  ZQ::Font font(L"细黑", L"Data/stxihei.ttf");
  ASSERT_TRUE(font.IsValid());
  SolidTexture green(kGreen);
  SolidTexture red(0xFFFF0000u);

  // A blue panel, pixels 60-300, with a green child reaching out of it to 420.
  ZQ::UIPlane panel;
  Place(panel, 0.1f, 0.1f, 0.4f, 0.4f);
  panel.SetColor(kBlue);
  ZQ::UIPlane child;
  Place(child, 0.3f, 0.3f, 0.4f, 0.4f);
  child.SetTexture(green.Name(), 0, 0, 1, 1);
  panel.AddChild(L"child", &child);

  // A disabled green plane, pixels x 360-480, y 60-180.
  ZQ::UIPlane disabled;
  Place(disabled, 0.6f, 0.1f, 0.2f, 0.2f);
  disabled.SetTexture(green.Name(), 0, 0, 1, 1);
  disabled.SetEnabled(0);

  // A checked box, pixels x 540-600, y 60-120, with a red caption from x 600.
  ZQ::UICheckBox check;
  Place(check, 0.9f, 0.1f, 0.3f, 0.1f);
  check.SetImage(red.Name(), 0, 0, 1, 1, ZQ::Normal, 0);
  check.SetImage(green.Name(), 0, 0, 1, 1, ZQ::Normal, 1);
  check.SetChecked(1);
  check.SetFont(&font);
  check.SetFontSize(64);
  check.SetTextColor(1, 0, 0, 1);
  check.SetText(L"AB");

  // A green modal dialog, pixels x 60-240, y 360-480, drawn over the dim grey
  // that its owner sets for what lies under it, before another green plane at
  // x 360-480, drawn in the full colour the dialog leaves; a hidden dialog
  // draws nothing.
  ZQ::UIDialog dialog(1);
  Place(dialog, 0.1f, 0.6f, 0.3f, 0.2f);
  dialog.SetTexture(green.Name(), 0, 0, 1, 1);
  ZQ::UIPlane after;
  Place(after, 0.6f, 0.6f, 0.2f, 0.2f);
  after.SetTexture(green.Name(), 0, 0, 1, 1);
  ZQ::UIDialog hidden(1);
  Place(hidden, 0.9f, 0.6f, 0.2f, 0.2f);

  SetUpLayerDrawing();
  dialog.Show();
  panel.Render();
  disabled.Render();
  check.Render();
  glColor4fv(ZQ::kDimColour);
  dialog.Render();
  after.Render();
  hidden.Render();
  dialog.Hide();
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  gl.SavePng(ZQTest::OutputPath("ui_scene.png").c_str());

  EXPECT_TRUE(NearRgb(gl.Pixel(120, 120), kBlue));
  EXPECT_TRUE(NearRgb(gl.Pixel(270, 270), kGreen)) << "child inside its parent";
  EXPECT_TRUE(NearRgb(gl.Pixel(330, 270), 0)) << "child clipped at its parent's right edge";
  EXPECT_TRUE(NearRgb(gl.Pixel(270, 330), 0)) << "child clipped at its parent's top edge";
  EXPECT_TRUE(NearRgb(gl.Pixel(420, 120), kDimmedGreen)) << "disabled plane greyed";
  EXPECT_TRUE(NearRgb(gl.Pixel(570, 90), kGreen)) << "box of the checked state";
  EXPECT_TRUE(NearRgb(gl.Pixel(150, 420), kGreen)) << "modal dialog in full colour";
  EXPECT_TRUE(NearRgb(gl.Pixel(420, 420), kGreen)) << "drawn after the modal dialog, in its full colour";
  EXPECT_TRUE(NearRgb(gl.Pixel(600, 420), 0)) << "hidden dialog";

  // The caption: red glyphs right of the box, in the em above the baseline at
  // pixel 66, over the check box's own translucent quad; none left of the box's edge.
  int captionPixels = 0;
  for (int y = 66; y < 141; ++y) {
    for (int x = 600; x < 700; ++x) {
      const uint32_t p = gl.Pixel(x, y);
      if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 80) ++captionPixels;
    }
  }
  EXPECT_GT(captionPixels, 200);
  int leftOfCaption = 0;
  for (int y = 66; y < 141; ++y) {
    if (((gl.Pixel(535, y) >> 16) & 0xFF) > 200) ++leftOfCaption;
  }
  EXPECT_EQ(leftOfCaption, 0);
}

}  // namespace
