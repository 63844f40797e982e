// The board drawing, checked on the pixels of a hidden window. The two sheets
// are made here: every region the layer draws from has a colour of its own.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "ai/zqrenju.h"
#include "core/zqconfiginfo.h"
#include "game/zqtickcount.h"
#include "tests/game/zqforbiddenposition.h"
#include "tests/game/zqtestgamelayer.h"
#include "tests/support/zqglcontext.h"
#include "gfx/zqsheetlayout.h"
#include "tests/support/zqtempdir.h"

namespace {

const uint32_t kBackground = 0xFF203060;
const uint32_t kStrip = 0xFF20A040;
const uint32_t kBoard = 0xFFC08040;
const uint32_t kBlackStone = 0xFF101010;
const uint32_t kWhiteStone = 0xFFF0F0F0;
const uint32_t kFire = 0xFFFF4000;  // "fire" frame j is kFire + j
const uint32_t kEmptyMarker = 0xFF0000FF;
const uint32_t kStoneMarker = 0xFFFFFF00;
const uint32_t kForbiddenMark = 0xFFE01020;
const uint32_t kMark = 0xFFFF00FF;
const uint32_t kClear = 0x00000000;

// A sheet of flat colours, addressed in pixels from its top-left corner.
class FlatSheet {
 public:
  FlatSheet() : m_Pixels(ZQ::Sheet::kSide * ZQ::Sheet::kSide, kClear) {}

  void Fill(const ZQ::Sheet::Pixels& p, uint32_t argb) {
    for (int v = p.top; v < p.bottom; ++v)
      for (int u = p.left; u < p.right; ++u) m_Pixels[Row(v) + u] = argb;
  }

  // A frame `width` pixels thick, transparent inside.
  void Frame(const ZQ::Sheet::Pixels& p, int width, uint32_t argb) {
    Fill(p, argb);
    Fill({p.left + width, p.top + width, p.right - width, p.bottom - width}, kClear);
  }

  // Uploads the sheet bottom row first, as the game's pictures are.
  GLuint Upload() const {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, ZQ::Sheet::kSide, ZQ::Sheet::kSide, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 m_Pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return name;
  }

 private:
  static size_t Row(int v) { return static_cast<size_t>(ZQ::Sheet::kSide - 1 - v) * ZQ::Sheet::kSide; }
  std::vector<uint32_t> m_Pixels;
};

uint32_t g_Now = 0;
uint32_t TestClock() { return g_Now; }

class BoardDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Context.Ok()) << "no OpenGL context (run under a virtual display)";
    FlatSheet background;
    background.Fill(ZQ::Sheet::kBackground, kBackground);
    background.Fill(ZQ::Sheet::kStrip, kStrip);
    FlatSheet chess;
    chess.Fill(ZQ::Sheet::kBoard, kBoard);
    chess.Fill(ZQ::Sheet::StoneFrame(1, 0), kBlackStone);
    chess.Fill(ZQ::Sheet::StoneFrame(2, 0), kWhiteStone);
    for (int j = 0; j < ZQ::Sheet::kFireFrames; ++j) chess.Fill(ZQ::Sheet::StoneFrame(1, j + 1), kFire + j);
    chess.Frame(ZQ::Sheet::kFreeMarker, 24, kEmptyMarker);
    chess.Frame(ZQ::Sheet::kTakenMarker, 24, kStoneMarker);
    chess.Fill({ZQ::Sheet::kForbiddenMarker.left + 60, ZQ::Sheet::kForbiddenMarker.top + 60,
                ZQ::Sheet::kForbiddenMarker.right - 60, ZQ::Sheet::kForbiddenMarker.bottom - 60},
               kForbiddenMark);
    // The last-move mark as a ring well inside its square: a stone's middle
    // still shows through it, and it lies 8 to 12 pixels from the middle.
    const ZQ::Sheet::Pixels mark = ZQ::Sheet::kLastMoveMark;
    chess.Frame({mark.left + 20, mark.top + 20, mark.right - 20, mark.bottom - 20}, 20, kMark);
    m_nBackground = background.Upload();
    m_nChess = chess.Upload();
    m_Layer.SetTextures(m_nBackground, m_nChess);
    ZQ::SetTickSource(TestClock);
  }

  void TearDown() override {
    ZQ::SetTickSource(nullptr);
    glDeleteTextures(1, &m_nBackground);
    glDeleteTextures(1, &m_nChess);
  }

  // One frame as the application draws it, white colour and cleared buffers.
  void Draw() {
    glColor4f(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_Layer.Render();
  }

  // The window pixel of an intersection.
  static void Intersection(int x, int y, int* px, int* py) {
    *px = static_cast<int>(std::lround(ZQ::BoardLayout::IntersectionX(x) * 600));
    *py = static_cast<int>(std::lround(ZQ::BoardLayout::IntersectionY(y) * 600));
  }

  uint32_t AtIntersection(int x, int y, int dx = 0) {
    int px, py;
    Intersection(x, y, &px, &py);
    return m_Context.Pixel(px + dx, py);
  }

  // Moves the pointer onto an intersection, in layer units.
  void PointAt(int x, int y) {
    int px, py;
    Intersection(x, y, &px, &py);
    m_Layer.OnMouseMove(px / 600.0f, py / 600.0f);
  }

  ZQTest::GLContext& m_Context = ZQTest::SharedGLContext();
  ZQTest::TestGameLayer m_Layer;
  GLuint m_nBackground = 0;
  GLuint m_nChess = 0;
};

// Outside a game: background over the whole window, the strip right of the
// board, the empty board; no marker and no stones even where they stand.
TEST_F(BoardDrawing, IdleShowsOnlyBackgroundStripAndBoard) {
  m_Layer.PlaceStone(7, 7, ZQ::GameLayer::kBlackPool);
  PointAt(3, 3);
  Draw();
  m_Context.SavePng(ZQTest::OutputPath("game-idle.png").c_str());
  EXPECT_EQ(kBackground, m_Context.Pixel(2, 2));
  EXPECT_EQ(kBackground, m_Context.Pixel(797, 597)) << "the whole 4/3 width";
  EXPECT_EQ(kBackground, m_Context.Pixel(52, 300)) << "left of the board";
  EXPECT_EQ(kBoard, m_Context.Pixel(56, 44)) << "the board from pixel 54, 42";
  EXPECT_EQ(kBoard, m_Context.Pixel(562, 550)) << "the board up to pixel 564, 552";
  EXPECT_EQ(kBackground, m_Context.Pixel(300, 555)) << "above the board";
  EXPECT_EQ(kStrip, m_Context.Pixel(600, 300)) << "the strip stands from x 567 to 630";
  EXPECT_EQ(kStrip, m_Context.Pixel(570, 40));
  EXPECT_EQ(kStrip, m_Context.Pixel(627, 580));
  EXPECT_EQ(kBackground, m_Context.Pixel(640, 300));
  EXPECT_EQ(kBoard, AtIntersection(7, 7)) << "no stone drawn";
  EXPECT_EQ(kBoard, AtIntersection(3, 3, 14)) << "no marker drawn";
}

struct StoneCase {
  const char* name;
  int pool;
  int x, y;
  uint32_t colour;
};

class StoneDrawing : public BoardDrawing, public ::testing::WithParamInterface<StoneCase> {};

// A stone is a 33-pixel square (0.055 layer units) centred on its intersection.
TEST_P(StoneDrawing, StoneIsCentredOnItsIntersection) {
  const StoneCase& c = GetParam();
  m_Layer.SetPlaying(1);
  m_Layer.PlaceStone(c.x, c.y, c.pool);
  m_Layer.OnMouseMove(1.2f, 0.5f);
  Draw();
  EXPECT_EQ(c.colour, AtIntersection(c.x, c.y));
  for (int d : {-15, 15}) {
    EXPECT_EQ(c.colour, AtIntersection(c.x, c.y, d)) << d;
    int px, py;
    Intersection(c.x, c.y, &px, &py);
    EXPECT_EQ(c.colour, m_Context.Pixel(px, py + d)) << d;
  }
  for (int d : {-19, 19}) EXPECT_NE(c.colour, AtIntersection(c.x, c.y, d)) << d;
}

INSTANTIATE_TEST_SUITE_P(
    Stones, StoneDrawing,
    ::testing::Values(StoneCase{"BlackCentre", ZQ::GameLayer::kBlackPool, 7, 7, kBlackStone},
                      StoneCase{"WhiteBottomLeft", ZQ::GameLayer::kWhitePool, 0, 0, kWhiteStone},
                      StoneCase{"BlackTopRight", ZQ::GameLayer::kBlackPool, 14, 14, kBlackStone}),
    [](const auto& info) { return std::string(info.param.name); });

// Over an empty cell the first marker; over a stone the second, in front of
// the stone, which shows only through the marker's transparent middle.
TEST_F(BoardDrawing, MarkerFollowsThePointerAndStaysInFrontOfAStone) {
  m_Layer.SetPlaying(1);
  m_Layer.PlaceStone(7, 7, ZQ::GameLayer::kWhitePool);
  PointAt(3, 3);
  Draw();
  EXPECT_EQ(kEmptyMarker, AtIntersection(3, 3, 14));
  EXPECT_EQ(kBoard, AtIntersection(3, 3)) << "transparent middle";

  PointAt(7, 7);
  Draw();
  m_Context.SavePng(ZQTest::OutputPath("game-marker.png").c_str());
  EXPECT_EQ(kStoneMarker, AtIntersection(7, 7, 14)) << "the marker hides the stone";
  EXPECT_EQ(kStoneMarker, AtIntersection(7, 7, -14));
  EXPECT_EQ(kWhiteStone, AtIntersection(7, 7));
  EXPECT_EQ(kBoard, AtIntersection(3, 3, 14)) << "the marker left the old cell";

  m_Layer.OnMouseMove(1.2f, 0.5f);
  Draw();
  EXPECT_EQ(kWhiteStone, AtIntersection(7, 7, 14)) << "no marker off the grid";
}

TEST_F(BoardDrawing, MarkedStoneBurnsFrameAfterFrame) {
  m_Layer.SetPlaying(1);
  m_Layer.PlaceStone(5, 9, ZQ::GameLayer::kBlackPool);
  g_Now = 1000;
  Draw();  // the still stone's first advance sets the beat at 1000
  m_Layer.PlaceStone(6, 9, ZQ::GameLayer::kBlackPool);
  ASSERT_EQ(1, m_Layer.MarkStone(5, 9, L"fire", 1));
  const struct {
    uint32_t tick;
    uint32_t colour;
  } frames[] = {{1000, kFire + 0}, {1201, kFire + 1}, {1402, kFire + 2}, {1603, kFire + 3},
                {1804, kFire + 4}, {2005, kFire + 0}, {2206, kFire + 1}};
  for (const auto& f : frames) {
    g_Now = f.tick;
    Draw();
    EXPECT_EQ(f.colour, AtIntersection(5, 9)) << f.tick;
    EXPECT_EQ(kBlackStone, AtIntersection(6, 9)) << "its neighbour stays still";
  }
}

// Renju, the player black and to move: every empty intersection of a fixed
// position carries the mark exactly where the referee finds a forbidden
// point, and no stone does.
TEST_F(BoardDrawing, ForbiddenPointsAreMarkedWhereTheRefereeSays) {
  ZQ::ConfigInfo config;
  config.m_nRule = ZQ::kRuleRenju;
  config.m_bPlayerWhite = 0;
  m_Layer.NewGame();
  ZQTest::SetUpForbiddenPosition(&m_Layer);
  m_Layer.FindForbiddenPoints();
  m_Layer.OnMouseMove(1.2f, 0.5f);
  Draw();
  m_Context.SavePng(ZQTest::OutputPath("game-forbidden.png").c_str());

  std::vector<uint8_t> board;
  m_Layer.BuildBoard(board);
  ZQ::RenjuReferee referee;
  referee.Load(board.data(), 15);
  int marked = 0;
  for (int cell = 0; cell < 225; ++cell) {
    SCOPED_TRACE(cell);
    const bool forbidden = board[cell] == 255 && referee.IsForbidden(cell, 1);
    EXPECT_EQ(forbidden, AtIntersection(cell % 15, cell / 15) == kForbiddenMark);
    marked += forbidden;
  }
  EXPECT_GE(marked, 3);

  m_Layer.Resign();
  Draw();
  EXPECT_EQ(kBoard, AtIntersection(7, 7)) << "no marks once the game is decided";
}

// The stone placed last carries the mark, over a still stone and under the
// flame of a burning one; it moves on with the next stone, and leaves with
// the stones.
TEST_F(BoardDrawing, LastMoveIsMarkedOverStillStonesAndUnderTheFlame) {
  m_Layer.SetPlaying(1);
  m_Layer.PlaceStone(3, 3, ZQ::GameLayer::kWhitePool);
  Draw();
  EXPECT_EQ(kMark, AtIntersection(3, 3, 10));
  EXPECT_EQ(kWhiteStone, AtIntersection(3, 3)) << "a mark, not a stone of its own";
  m_Layer.PlaceStone(4, 4, ZQ::GameLayer::kBlackPool);
  Draw();
  m_Context.SavePng(ZQTest::OutputPath("game-last-move.png").c_str());
  EXPECT_EQ(kMark, AtIntersection(4, 4, 10));
  EXPECT_EQ(kWhiteStone, AtIntersection(3, 3, 10)) << "the mark moved on";

  ASSERT_EQ(1, m_Layer.MarkStone(4, 4, L"fire", 1));
  Draw();
  EXPECT_EQ(kFire, AtIntersection(4, 4, 10)) << "the flame in front";

  m_Layer.ClearBoard();
  Draw();
  EXPECT_EQ(kBoard, AtIntersection(4, 4, 10));
}

// The thinking sign: a stone of the computer's colour below and right of the
// pointer in full colour, ringed by dots of which one, stepping round with
// the tick count, is bright and the others faint; nothing else changes.
TEST_F(BoardDrawing, ThinkingSignIsTheComputersStoneRingedByTurningDots) {
  // The player is white by default, so the computer's stones are black.
  const int signX = 349, signY = 247;  // the sign's middle for a pointer at (0.5, 0.5)
  // The outer edge of the mark's ring in the dots at the top and at the
  // right, 23 pixels out, where no neighbouring dot reaches.
  const int topDot[2] = {signX, signY + 23 + 8};
  const int rightDot[2] = {signX + 23 + 8, signY};
  const struct {
    uint32_t tick;
    bool topBright;
  } steps[] = {{0, true}, {200, false}, {800, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.tick);
    g_Now = step.tick;
    Draw();
    m_Layer.DrawSignAt(0.5f, 0.5f);
    EXPECT_EQ(kBlackStone, m_Context.Pixel(signX, signY)) << "the stone in full colour";
    EXPECT_EQ(kBoard, m_Context.Pixel(300, 300)) << "under the pointer itself, no sign";
    EXPECT_EQ(kBoard, m_Context.Pixel(signX + 40, signY)) << "nothing beyond the ring";
    const uint32_t top = m_Context.Pixel(topDot[0], topDot[1]);
    const uint32_t right = m_Context.Pixel(rightDot[0], rightDot[1]);
    EXPECT_EQ(kMark, step.topBright ? top : right) << "the bright dot";
    EXPECT_NE(kMark, step.topBright ? right : top) << "a faint dot: the board shows through";
    EXPECT_NE(kBoard, step.topBright ? right : top) << "yet it shows";
  }
  m_Context.SavePng(ZQTest::OutputPath("game-thinking-sign.png").c_str());
}

}  // namespace
