/*
 * Tests the game layer's board geometry and its stone bookkeeping, using a test layer. The
 * geometry tests convert between cells and layer coordinates. CellToPos gives the lower-left
 * corner of the square centred on an intersection. PointToCell maps a point back and reports
 * whether it lies in the grid area, and CellIndex flattens x, y to x + 15y. The stone tests place
 * stones from the black or white pool, mark and clear them, and check the 225-byte array that
 * BuildBoard produces for each colour setting.
 */
#include "game/zqgamelayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/zqconfiginfo.h"
#include "game/zqchessobject.h"
#include "tests/game/zqtestgamelayer.h"

namespace {

// The board picture's lines in the 800 x 600 window, in layer units.
const float kLeftLine = 0.104f;
const float kBottomLine = 0.089f;
// Fifteen lines leave fourteen gaps, so the pitch is 0.817 / 14, about 0.0583571 of the window
// height.
const float kPitch = (0.921f - 0.104f) / 14;

// ---------------------------------------------------------------------------
// Geometry

TEST(BoardGeometry, FiguresOfTheWindow) {
  ZQTest::TestGameLayer layer;
  const int corner[2] = {0, 0};
  float pos[2];
  float pitch = 0.0f;
  ASSERT_EQ(1, layer.CellToPos(corner, pos, &pitch));
  EXPECT_NEAR(0.0583571f, pitch, 1e-6f);
  // The corner square starts half a pitch before each line: 0.104 - 0.0291786 = 0.0748214 across
  // and 0.089 - 0.0291786 = 0.0598214 up.
  EXPECT_NEAR(0.0748214f, pos[0], 1e-6f) << "the grid area's left edge";
  EXPECT_NEAR(0.0598214f, pos[1], 1e-6f) << "the grid area's bottom edge";
  const int far[2] = {14, 14};
  ASSERT_EQ(1, layer.CellToPos(far, pos, nullptr));
  // Cell 14 is fourteen pitches on, so its square's centre lands on the far lines: 0.089 + 14 *
  // 0.0583571 = 0.906.
  EXPECT_NEAR(0.921f, pos[0] + pitch / 2, 1e-5f) << "the right line";
  EXPECT_NEAR(0.906f, pos[1] + pitch / 2, 1e-5f) << "the top line";
  // 0.0583571 of a 600-pixel height is about 35 pixels.
  EXPECT_NEAR(35.0f, pitch * 600, 0.1f) << "pixels per pitch";
}

struct PointCase {
  const char* name;
  float x, y;
  int inside;
  int cellX, cellY;
};

class PointToCell : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointToCell, SelectsTheCellWhoseSquareHoldsThePoint) {
  const PointCase& c = GetParam();
  ZQTest::TestGameLayer layer;
  const float point[2] = {c.x, c.y};
  float cell[2] = {-1, -1};
  float pitch = 0.0f;
  EXPECT_EQ(c.inside, layer.PointToCell(point, cell, &pitch));
  EXPECT_NEAR(kPitch, pitch, 1e-6f) << "the pitch is given inside and outside";
  // The cell comes back as floats, and truncating them gives the index; points outside are
  // expected to leave 0, 0 here.
  EXPECT_EQ(c.cellX, static_cast<int>(cell[0]));
  EXPECT_EQ(c.cellY, static_cast<int>(cell[1]));
}

// The grid area runs half a pitch past the outer lines, from 0.0748 to 0.9502 across and from
// 0.0598 to 0.9352 up. So 0.07, 0.951, 0.059 and 0.936 just miss it, while a point 0.025 past a
// line still falls in the edge cell. A point 0.02 off an intersection, under half a pitch, stays
// in that intersection's cell.
INSTANTIATE_TEST_SUITE_P(
    Points, PointToCell,
    ::testing::Values(
        PointCase{"BottomLeftIntersection", kLeftLine, kBottomLine, 1, 0, 0},
        PointCase{"TopRightIntersection", 0.921f, 0.906f, 1, 14, 14},
        PointCase{"BesideTheLeftLine", kLeftLine - 0.025f, 0.5f, 1, 0, 7},
        PointCase{"BesideTheRightLine", 0.921f + 0.025f, kBottomLine - 0.025f, 1, 14, 0},
        PointCase{"AboveTheTopLine", 0.5f, 0.906f + 0.025f, 1, 7, 14},
        PointCase{"NearAnIntersection", kLeftLine + 3 * kPitch + 0.02f,
                  kBottomLine + 5 * kPitch - 0.02f, 1, 3, 5},
        PointCase{"LeftOfTheGridArea", 0.07f, 0.5f, 0, 0, 0},
        PointCase{"RightOfTheGridArea", 0.951f, 0.5f, 0, 0, 0},
        PointCase{"BelowTheGridArea", 0.5f, 0.059f, 0, 0, 0},
        PointCase{"AboveTheGridArea", 0.5f, 0.936f, 0, 0, 0},
        PointCase{"OverTheToolbar", 1.1f, 0.6f, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The grid area's edges themselves are outside; the first value past them is in.
TEST(BoardGeometry, BordersAreStrict) {
  ZQTest::TestGameLayer layer;
  const int corner[2] = {0, 0};
  float edge[2];
  layer.CellToPos(corner, edge, nullptr);
  float cell[2];
  const float onLeft[2] = {edge[0], 0.5f};
  const float onBottom[2] = {0.5f, edge[1]};
  EXPECT_EQ(0, layer.PointToCell(onLeft, cell, nullptr));
  EXPECT_EQ(0, layer.PointToCell(onBottom, cell, nullptr));
  // std::nextafter moves each coordinate by one float step toward 1, giving the first value the
  // strict test accepts.
  const float pastCorner[2] = {std::nextafter(edge[0], 1.0f), std::nextafter(edge[1], 1.0f)};
  EXPECT_EQ(1, layer.PointToCell(pastCorner, cell, nullptr));
  EXPECT_EQ(0, static_cast<int>(cell[0]));
  EXPECT_EQ(0, static_cast<int>(cell[1]));
}

TEST(BoardGeometry, CornerCellsAreTheFirstAndLastIndex) {
  ZQTest::TestGameLayer layer;
  EXPECT_EQ(0, layer.CellIndex(0, 0));
  EXPECT_EQ(14, layer.CellIndex(14, 0));
  // (0, 14) lies fourteen rows of 15 on, at 210; the last cell is 224.
  EXPECT_EQ(210, layer.CellIndex(0, 14));
  EXPECT_EQ(224, layer.CellIndex(14, 14));
}

TEST(BoardGeometryDeathTest, CellsOffTheBoardAreBrokenInvariants) {
  ZQTest::TestGameLayer layer;
  // Each call must stop the process through an assertion whose text matches the pattern; 225 is
  // one past the last index.
  EXPECT_DEATH(layer.CellIndex(15, 0), "x < ZQ_GRID_NUM");
  EXPECT_DEATH(layer.CellIndex(-1, 0), "x < ZQ_GRID_NUM");
  EXPECT_DEATH(layer.CellIndex(0, 15), "y < ZQ_GRID_NUM");
  EXPECT_DEATH(layer.IsOccupied(225), "index < m_ShowingList.size\\( \\)");
  EXPECT_DEATH(layer.RecycleStone(nullptr), "o != NULL");
}

// ---------------------------------------------------------------------------
// Stones on the board

TEST(BoardStones, PlacingTakesFromTheChosenPoolAndClearingGivesBack) {
  ZQTest::TestGameLayer layer;
  ASSERT_EQ(1, layer.PlaceStone(3, 4, ZQ::GameLayer::kBlackPool));
  ASSERT_EQ(1, layer.PlaceStone(14, 14, ZQ::GameLayer::kWhitePool));
  EXPECT_EQ(1, layer.IsOccupied(3, 4));
  EXPECT_EQ(1, layer.IsOccupied(224));
  EXPECT_EQ(0, layer.IsOccupied(4, 3));
  // State 1 is a black stone and 2 a white one, following the pool that placed it.
  EXPECT_EQ(1, layer.GetStone(3, 4)->GetState());
  EXPECT_EQ(2, layer.GetStone(14, 14)->GetState());
  EXPECT_EQ(3, layer.GetStone(3, 4)->GetCellX());
  EXPECT_EQ(4, layer.GetStone(3, 4)->GetCellY());

  // A taken cell refuses the new stone and keeps the first one.
  EXPECT_EQ(0, layer.PlaceStone(3, 4, ZQ::GameLayer::kWhitePool)) << "taken cell";
  EXPECT_EQ(1, layer.GetStone(3, 4)->GetState());
  // 2 names no pool, so nothing is placed.
  EXPECT_EQ(0, layer.PlaceStone(5, 5, 2)) << "no such pool";

  layer.ClearBoard();
  EXPECT_EQ(0, layer.IsOccupied(3, 4));
  EXPECT_EQ(0, layer.IsOccupied(14, 14));
}

TEST(BoardStones, AMarkedStoneBurnsAndComesBackNormal) {
  ZQTest::TestGameLayer layer;
  EXPECT_EQ(0, layer.MarkStone(2, 2, L"fire", 1)) << "no stone there";
  // A pool of 225 hands every stone out once before the first comes round again.
  ASSERT_EQ(1, layer.PlaceStone(2, 2, ZQ::GameLayer::kWhitePool));
  const ZQ::ChessObject* burnt = layer.GetStone(2, 2);
  ASSERT_EQ(1, layer.MarkStone(2, 2, L"fire", 1));
  EXPECT_EQ(L"fire", burnt->GetAnimation());
  layer.ClearBoard();
  // ClearBoard returns the burnt stone to the pool, behind the 224 that never left it. Filling
  // every cell in index order therefore hands it out last, at (14, 14), with its animation reset
  // to normal.
  for (int i = 0; i < 225; ++i) {
    ASSERT_EQ(1, layer.PlaceStone(i % 15, i / 15, ZQ::GameLayer::kWhitePool)) << i;
  }
  EXPECT_EQ(burnt, layer.GetStone(14, 14)) << "first in, first out";
  EXPECT_EQ(L"normal", burnt->GetAnimation());
  // Every stone is out and every cell taken, so a further placement fails.
  EXPECT_EQ(0, layer.PlaceStone(0, 0, ZQ::GameLayer::kWhitePool)) << "the board is full";
}

struct BoardArrayCase {
  const char* name;
  int32_t playerWhite;
  uint8_t black, white;  // the byte of each colour's stones
};

class BoardArray : public ::testing::TestWithParam<BoardArrayCase> {};

TEST_P(BoardArray, PlayersStonesAreOneAndTheComputersZero) {
  const BoardArrayCase& c = GetParam();
  ZQ::ConfigInfo config;
  // Any nonzero setting, such as a hand-edited 2, counts as the player playing white.
  config.m_bPlayerWhite = c.playerWhite;
  ZQTest::TestGameLayer layer;
  layer.PlaceStone(0, 0, ZQ::GameLayer::kBlackPool);
  layer.PlaceStone(14, 14, ZQ::GameLayer::kWhitePool);
  layer.PlaceStone(7, 3, ZQ::GameLayer::kWhitePool);
  std::vector<uint8_t> board;
  layer.BuildBoard(board);
  // Empty cells are 255 in the board array.
  std::vector<uint8_t> expected(225, 255);
  expected[0] = c.black;
  expected[224] = c.white;
  // (7, 3) flattens to 7 + 3 * 15 = 52.
  expected[7 + 3 * 15] = c.white;
  EXPECT_EQ(expected, board);
}

INSTANTIATE_TEST_SUITE_P(Settings, BoardArray,
                         ::testing::Values(BoardArrayCase{"PlayerWhite", 1, 0, 1},
                                           BoardArrayCase{"PlayerBlack", 0, 1, 0},
                                           BoardArrayCase{"HandEditedTwoIsWhite", 2, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
