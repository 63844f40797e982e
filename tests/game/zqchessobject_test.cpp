#include "game/zqchessobject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/zqtickcount.h"
#include "tests/game/zqtestgamelayer.h"
#include "gfx/zqsheetlayout.h"

namespace {

const float kSprite = 0.055f;
const uint32_t kChessTexture = 77;

// A stone that keeps the frames it is asked to draw instead of drawing them.
class RecordingStone : public ZQ::ChessObject {
 public:
  using ChessObject::ChessObject;
  void DrawSprite(const ZQ::SpriteFrame& frame) override { m_Drawn.push_back(frame); }
  std::vector<ZQ::SpriteFrame> m_Drawn;
};

// The sheet column a frame was cut from: "normal" is column 0, "fire" 1 to 5.
int Column(const ZQ::SpriteFrame& frame) {
  return static_cast<int>(std::lround(frame.m_TexCoords[0] * 1024 / 155));
}

// The clock the animations read while a test runs.
uint32_t g_Now = 0;
uint32_t TestClock() { return g_Now; }

class Stones : public ::testing::Test {
 protected:
  Stones() {
    ZQ::SetTickSource(TestClock);
    m_Layer.SetTextures(0, kChessTexture);
  }
  ~Stones() override { ZQ::SetTickSource(nullptr); }

  // Renders at the given tick and returns the sheet column drawn.
  int RenderAt(RecordingStone& stone, uint32_t tick) {
    g_Now = tick;
    stone.m_Drawn.clear();
    stone.Render();
    EXPECT_EQ(1u, stone.m_Drawn.size());
    return stone.m_Drawn.empty() ? -1 : Column(stone.m_Drawn.back());
  }

  ZQTest::TestGameLayer m_Layer;
};

struct SpriteCase {
  const char* name;
  int state;
  int x, y;
  float top, bottom;  // t of the sprite row
};

class StoneSprite : public Stones, public ::testing::WithParamInterface<SpriteCase> {};

// The still frame: a 0.055 square centred on the intersection, cut from the
// colour's row of the sheet, corners listed top-left, top-right, bottom-right,
// bottom-left. It stays the same frame however much time passes.
TEST_P(StoneSprite, NormalFrameIsCentredOnTheIntersection) {
  const SpriteCase& c = GetParam();
  RecordingStone stone(c.state);
  ASSERT_EQ(1, stone.SetCell(c.x, c.y));
  EXPECT_EQ(L"normal", stone.GetAnimation());
  EXPECT_EQ(0, RenderAt(stone, 5000));
  EXPECT_EQ(0, RenderAt(stone, 9000));

  const ZQ::SpriteFrame& f = stone.m_Drawn.back();
  const float cx = ZQ::BoardLayout::IntersectionX(c.x), cy = ZQ::BoardLayout::IntersectionY(c.y);
  const float x0 = cx - kSprite / 2, x1 = cx + kSprite / 2;
  const float y0 = cy - kSprite / 2, y1 = cy + kSprite / 2;
  const float xyz[12] = {x0, y1, 0, x1, y1, 0, x1, y0, 0, x0, y0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(xyz[i], f.m_Vertices[i], 1e-5f) << i;
  const float s1 = 155 / 1024.0f;
  const float st[8] = {0, c.top, s1, c.top, s1, c.bottom, 0, c.bottom};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(st[i], f.m_TexCoords[i]) << i;
  EXPECT_EQ(kChessTexture, f.m_nTexture);
}

INSTANTIATE_TEST_SUITE_P(Cells, StoneSprite,
                         ::testing::Values(
                             SpriteCase{"BlackBottomLeft", 1, 0, 0, 479 / 1024.0f, 324 / 1024.0f},
                             SpriteCase{"WhiteTopRight", 2, 14, 14, 324 / 1024.0f, 169 / 1024.0f},
                             SpriteCase{"BlackInside", 1, 7, 3, 479 / 1024.0f, 324 / 1024.0f},
                             SpriteCase{"WhiteTopLeft", 2, 0, 14, 324 / 1024.0f, 169 / 1024.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BeatCase {
  const char* name;
  std::vector<uint32_t> priming;  // ticks that bring the last advance to the base
  uint32_t base;
};

class FireBeat : public Stones, public ::testing::WithParamInterface<BeatCase> {};

// Each fire frame stays up until more than 200 ms have passed, then the next
// follows, 0 to 4 and round again, also where the 32-bit counter wraps. The
// frame drawn is the one the time calls for: the beat moves on first.
TEST_P(FireBeat, FramesCycleAfterMoreThanTwoHundredMilliseconds) {
  const BeatCase& c = GetParam();
  RecordingStone stone(1);
  g_Now = c.base;
  ASSERT_EQ(1, stone.SetCell(7, 7));
  for (uint32_t tick : c.priming) RenderAt(stone, tick);
  ASSERT_EQ(1, stone.SetCell(7, 7));  // back to frame 0, its beat starting at base
  stone.SetAnimation(L"fire");

  const struct {
    uint32_t offset;
    int frame;
  } steps[] = {{0, 0},   {200, 0},  {201, 1},  {402, 2},  {603, 3},
               {804, 4}, {1005, 0}, {1005, 0}, {1206, 1}, {1407, 2}};
  for (const auto& step : steps) {
    EXPECT_EQ(step.frame + 1, RenderAt(stone, c.base + step.offset)) << "at +" << step.offset;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, FireBeat,
    ::testing::Values(BeatCase{"Early", {1000}, 1000},
                      BeatCase{"AcrossCounterWrap",
                               {0x40000000u, 0x80000000u, 0xC0000000u, 0xFFFFFF38u},
                               0xFFFFFF38u},
                      // Placed while the count stands at 2^31 or beyond: its
                      // beat starts with it, not at 0.
                      BeatCase{"PlacedAtTwoToThe31Minus1", {}, 0x7FFFFFFFu},
                      BeatCase{"PlacedAtTwoToThe31", {}, 0x80000000u},
                      BeatCase{"PlacedAtTwoToThe32Minus1", {}, 0xFFFFFFFFu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stones, NothingIsDrawnWithoutAFrameList) {
  RecordingStone fresh(1);
  fresh.Render();
  EXPECT_TRUE(fresh.m_Drawn.empty()) << "a stone never placed has no animations";

  RecordingStone placed(2);
  ASSERT_EQ(1, placed.SetCell(3, 4));
  placed.SetAnimation(L"smoke");
  placed.Render();
  EXPECT_TRUE(placed.m_Drawn.empty());
}

// A frame is due only when drawing now would show another picture than the
// last one drawn: never for a still stone once drawn, for a burning one each
// time its beat moves on, and never again on the last frame of a flame that
// does not loop.
TEST_F(Stones, AFrameIsDueOnlyForAnotherPicture) {
  RecordingStone stone(2);
  g_Now = 1000;
  EXPECT_EQ(0, stone.IsFrameDue()) << "never placed: nothing to draw";
  ASSERT_EQ(1, stone.SetCell(3, 4));
  EXPECT_EQ(1, stone.IsFrameDue()) << "placed, not yet drawn";
  RenderAt(stone, 1000);
  g_Now = 9000;
  EXPECT_EQ(0, stone.IsFrameDue()) << "normal: one still frame";
  stone.SetAnimation(L"fire");
  EXPECT_EQ(1, stone.IsFrameDue()) << "switched to the flame";
  const uint32_t shown = 9000;
  RenderAt(stone, shown);
  const struct {
    uint32_t offset;
    int due;
  } steps[] = {{0, 0}, {200, 0}, {201, 1}};
  for (const auto& step : steps) {
    g_Now = shown + step.offset;
    EXPECT_EQ(step.due, stone.IsFrameDue()) << "at +" << step.offset;
  }
  stone.SetLoop(0);
  for (uint32_t t = shown + 201; t < shown + 3000; t += 201) RenderAt(stone, t);
  EXPECT_EQ(5, Column(stone.m_Drawn.back())) << "held on the last flame";
  g_Now += 1000;
  EXPECT_EQ(0, stone.IsFrameDue()) << "the held frame is drawn already";
  stone.SetAnimation(L"smoke");
  EXPECT_EQ(0, stone.IsFrameDue()) << "no such animation";
}

TEST(Stone, CannotBePlacedWithoutTheGameLayer) {
  ZQ::ChessObject stone(1);
  EXPECT_EQ(0, stone.SetCell(3, 4));
}

TEST_F(Stones, StoneTakenAgainShowsNormal) {
  ZQ::ChessObjectPool pool(2, 1);
  ZQ::ChessObject* stone = pool.Acquire();
  ASSERT_EQ(1, stone->SetCell(1, 2));
  stone->SetAnimation(L"fire");
  pool.Recycle(stone);
  ASSERT_EQ(stone, pool.Acquire());
  ASSERT_EQ(1, stone->SetCell(5, 6));
  EXPECT_EQ(L"normal", stone->GetAnimation());
  EXPECT_EQ(5, stone->GetCellX());
  EXPECT_EQ(6, stone->GetCellY());
  pool.Recycle(stone);
}

TEST(ChessObjectPool, FirstInFirstOut) {
  ZQ::ChessObjectPool pool(1, 3);
  ZQ::ChessObject* a = pool.Acquire();
  ZQ::ChessObject* b = pool.Acquire();
  ZQ::ChessObject* c = pool.Acquire();
  EXPECT_EQ(nullptr, pool.Acquire());
  pool.Recycle(c);
  pool.Recycle(a);
  pool.Recycle(b);
  EXPECT_EQ(c, pool.Acquire());
  EXPECT_EQ(a, pool.Acquire());
  EXPECT_EQ(b, pool.Acquire());
  for (ZQ::ChessObject* o : {a, b, c}) pool.Recycle(o);
}

TEST(ChessObjectPool, TwoHundredTwentyFiveAcquisitionsEmptyIt) {
  ZQ::ChessObjectPool pool(2, 225);
  std::set<ZQ::ChessObject*> taken;
  for (int i = 0; i < 225; ++i) {
    ZQ::ChessObject* o = pool.Acquire();
    ASSERT_NE(nullptr, o) << i;
    EXPECT_EQ(2, o->GetState());
    taken.insert(o);
  }
  EXPECT_EQ(225u, taken.size()) << "every stone is a different one";
  EXPECT_EQ(nullptr, pool.Acquire());
  for (ZQ::ChessObject* o : taken) pool.Recycle(o);
}

TEST(ChessObjectPoolDeathTest, StoneOfTheOtherColourIsABrokenInvariant) {
  ZQ::ChessObjectPool black(1, 1);
  ZQ::ChessObject white(2);
  EXPECT_DEATH(black.Recycle(&white), "o->GetState\\( \\) == m_State");
}

}  // namespace
