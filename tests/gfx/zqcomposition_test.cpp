// The background, the side strip, the board and two stones composed as the
// game layer draws them, checked at the pixels where the board geometry puts
// its lines and intersections. The picture is left in the build's test output for people.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "gfx/zqbaselayer.h"
#include "gfx/zqresourcemanager.h"
#include "gfx/zqsheetlayout.h"
#include "tests/support/zqglcontext.h"
#include "tests/support/zqtempdir.h"

namespace {

// The drawing helpers of the game's layers, for a layer that draws nothing
// of its own.
class PictureLayer : public ZQ::BaseLayer {
 public:
  void Render() override {}

  // One quad, its corners in the order given.
  void Draw(uint32_t texture, const float xy[8], const float uv[8]) {
    const float xyz[12] = {xy[0], xy[1], 0, xy[2], xy[3], 0, xy[4], xy[5], 0, xy[6], xy[7], 0};
    BindTexture(texture);
    DrawTriangles(xyz, 4, uv, ZQ::kQuadIndices, ZQ::kQuadIndexCount);
    UnbindTexture();
  }
};

using ZQ::BoardLayout::IntersectionX;
using ZQ::BoardLayout::IntersectionY;

// The texture coordinates of a sheet rectangle, lower-left corner first, and
// turned upside down.
void CornersOf(const ZQ::Sheet::Pixels& pixels, float uv[8]) { ZQ::QuadTexCoords(ZQ::Sheet::TexCoords(pixels), uv); }
void FlippedCornersOf(const ZQ::Sheet::Pixels& pixels, float uv[8]) {
  ZQ::QuadTexCoords(ZQ::FlippedVertically(ZQ::Sheet::TexCoords(pixels)), uv);
}

// A stone's 0.055-unit sprite square centred on the intersection, from the
// upper-left corner on; state 1 is black, 2 white.
void DrawStone(PictureLayer& layer, uint32_t chess, int cx, int cy, int state) {
  const float x0 = IntersectionX(cx) - 0.0275f, y0 = IntersectionY(cy) - 0.0275f;
  const float x1 = x0 + 0.055f, y1 = y0 + 0.055f;
  const float xy[8] = {x0, y1, x1, y1, x1, y0, x0, y0};
  const ZQ::Rect st = ZQ::Sheet::TexCoords(ZQ::Sheet::StoneFrame(state, 0));
  const float uv[8] = {st.left, st.top, st.right, st.top, st.right, st.bottom, st.left, st.bottom};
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
  float viewUv[8];
  CornersOf(ZQ::Sheet::kBackground, viewUv);
  layer.Draw(background, view, viewUv);
  glPushMatrix();
  glRotatef(90, 0, 0, 1);
  glTranslatef(0.05f, -1.05f, 0);
  glScalef(1.05f, 0.75f, 1);
  const float strip[8] = {0, 0, 0.88f, 0, 0.88f, 0.14f, 0, 0.14f};
  float stripUv[8];
  FlippedCornersOf(ZQ::Sheet::kStrip, stripUv);
  layer.Draw(background, strip, stripUv);
  glPopMatrix();
  using namespace ZQ::BoardLayout;
  const float board[8] = {kLeft, kBottom, kLeft + kSize, kBottom, kLeft + kSize, kBottom + kSize, kLeft, kBottom + kSize};
  float boardUv[8];
  CornersOf(ZQ::Sheet::kBoard, boardUv);
  layer.Draw(chess, board, boardUv);
  glEnable(GL_DEPTH_TEST);
  DrawStone(layer, chess, 7, 7, 1);  // black
  DrawStone(layer, chess, 8, 7, 2);  // white

  EXPECT_TRUE(gl.SavePng(ZQTest::OutputPath("composition.png").c_str()));

  const auto luma = [&](float x, float y) {
    const uint32_t p = gl.Pixel(static_cast<int>(x * 600), static_cast<int>(y * 600));
    return 0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255);
  };
  // The stones stand on their intersections.
  EXPECT_LT(luma(IntersectionX(7), IntersectionY(7)), 80);
  EXPECT_GT(luma(IntersectionX(8), IntersectionY(7)), 170);
  // Lines run through the intersections; cells between them are light wood.
  for (const int cell : {0, 3, 13}) {
    SCOPED_TRACE(cell);
    const float between = IntersectionX(cell) + kPitch / 2;
    EXPECT_LT(luma(between, IntersectionY(cell)), 110);
    EXPECT_LT(luma(IntersectionX(cell), IntersectionY(cell) + kPitch / 2), 110);
    EXPECT_GT(luma(between, IntersectionY(cell) + kPitch / 2), 140);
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
