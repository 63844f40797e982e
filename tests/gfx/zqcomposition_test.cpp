// The background, the side strip, the board and two stones composed as the
// game layer draws them, checked at the pixels where the board geometry puts
// its lines and intersections. The picture is left in tests/out for people.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "gfx/zqbaselayer.h"
#include "gfx/zqresourcemanager.h"
#include "tests/support/zqglcontext.h"
#include "tests/support/zqglcontext.h"

namespace {

constexpr float kPixel = 1.0f / 1024.0f;

// The drawing helpers of the game's layers, for a layer that draws nothing
// of its own.
class PictureLayer : public ZQ::BaseLayer {
 public:
  void Render() override {}

  // One quad, its corners in the order given.
  void Draw(uint32_t texture, const float xy[8], const float uv[8]) {
    static const uint16_t kIndices[6] = {0, 1, 3, 3, 1, 2};
    const float xyz[12] = {xy[0], xy[1], 0, xy[2], xy[3], 0, xy[4], xy[5], 0, xy[6], xy[7], 0};
    BindTexture(texture);
    DrawTriangles(xyz, 4, uv, kIndices, 6);
    UnbindTexture();
  }
};

// The board geometry in layer units, for the board rectangle (0.09, 0.07, 0.85, 0.85).
constexpr float kLeftLine = 0.09f + 0.014f, kRightLine = 0.09f + 0.85f - 0.019f, kBottomLine = 0.07f + 0.019f;
constexpr float kPitch = (kRightLine - kLeftLine) / 14.0f;

float Intersection(int cell, float firstLine) { return firstLine + kPitch * static_cast<float>(cell); }

// A stone's 0.055-unit sprite square centred on the intersection; rows of the
// sheet from top (counted from the sheet's top edge).
void DrawStone(PictureLayer& layer, uint32_t chess, int cx, int cy, int top) {
  const float x0 = Intersection(cx, kLeftLine) - 0.0275f, y0 = Intersection(cy, kBottomLine) - 0.0275f;
  const float x1 = x0 + 0.055f, y1 = y0 + 0.055f;
  const float xy[8] = {x0, y1, x1, y1, x1, y0, x0, y0};
  const float s1 = 155 * kPixel, t0 = 1 - top * kPixel, t1 = 1 - (top + 155) * kPixel;
  const float uv[8] = {0, t0, s1, t0, s1, t1, 0, t1};
  layer.Draw(chess, xy, uv);
}

TEST(Composition, BoardAndStonesLandOnTheGeometrysPixels) {
  ZQTest::GLContext gl;
  ASSERT_TRUE(gl.Ok());
  ZQ::ResourceManager resources;
  const uint32_t background = resources.LoadTexture(L"Data/bkg_main.png");
  const uint32_t chess = resources.LoadTexture(L"Data/bkg_chess.png");
  ASSERT_NE(background, 0u);
  ASSERT_NE(chess, 0u);

  ZQTest::SetUpLayerUnits();
  glColor4f(1, 1, 1, 1);
  PictureLayer layer;

  const float view[8] = {0, 0, 4.0f / 3.0f, 0, 4.0f / 3.0f, 1, 0, 1};
  const float viewUv[8] = {0, 374 * kPixel, 910 * kPixel, 374 * kPixel, 910 * kPixel, 1, 0, 1};
  layer.Draw(background, view, viewUv);
  glPushMatrix();
  glRotatef(90, 0, 0, 1);
  glTranslatef(0.05f, -1.05f, 0);
  glScalef(1.05f, 0.75f, 1);
  const float strip[8] = {0, 0, 0.88f, 0, 0.88f, 0.14f, 0, 0.14f};
  const float stripUv[8] = {0, 374 * kPixel, 910 * kPixel, 374 * kPixel, 910 * kPixel, 214 * kPixel, 0, 214 * kPixel};
  layer.Draw(background, strip, stripUv);
  glPopMatrix();
  const float board[8] = {0.09f, 0.07f, 0.94f, 0.07f, 0.94f, 0.92f, 0.09f, 0.92f};
  const float boardUv[8] = {0, 484 * kPixel, 540 * kPixel, 484 * kPixel, 540 * kPixel, 1, 0, 1};
  layer.Draw(chess, board, boardUv);
  glEnable(GL_DEPTH_TEST);
  DrawStone(layer, chess, 7, 7, 545);  // black
  DrawStone(layer, chess, 8, 7, 700);  // white

  std::filesystem::create_directories("tests/out");
  EXPECT_TRUE(gl.SavePng("tests/out/composition.png"));

  const auto luma = [&](float x, float y) {
    const uint32_t p = gl.Pixel(static_cast<int>(x * 600), static_cast<int>(y * 600));
    return 0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255);
  };
  // The stones stand on their intersections.
  EXPECT_LT(luma(Intersection(7, kLeftLine), Intersection(7, kBottomLine)), 80);
  EXPECT_GT(luma(Intersection(8, kLeftLine), Intersection(7, kBottomLine)), 170);
  // Lines run through the intersections; cells between them are light wood.
  for (const int cell : {0, 3, 13}) {
    SCOPED_TRACE(cell);
    const float between = Intersection(cell, kLeftLine) + kPitch / 2;
    EXPECT_LT(luma(between, Intersection(cell, kBottomLine)), 110);
    EXPECT_LT(luma(Intersection(cell, kLeftLine), Intersection(cell, kBottomLine) + kPitch / 2), 110);
    EXPECT_GT(luma(between, Intersection(cell, kBottomLine) + kPitch / 2), 140);
  }
  // Around the board lies the dark table, and the strip's red band beside it.
  EXPECT_LT(luma(0.02f, 0.5f), 100);
  EXPECT_GT(luma(0.02f, 0.5f), 10);
  int lacquer = 0;
  for (int x = 567; x < 606; ++x) {
    const uint32_t p = gl.Pixel(x, 300);
    lacquer += ((p >> 16) & 255) > 2 * ((p >> 8) & 255);
  }
  EXPECT_GT(lacquer, 10);
}

}  // namespace
