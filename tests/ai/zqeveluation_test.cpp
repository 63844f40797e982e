#include "ai/zqeveluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ai/zqaitestboard.h"

namespace {

using ZQTest::Line;
using ZQTest::MakeBoard;
using ZQTest::Stones;

struct AssessCase {
  const char* name;
  Stones stones;
  int forSide0;  // Assess(board, 0)
  int forSide1;  // Assess(board, 1)
};

void PrintTo(const AssessCase& c, std::ostream* os) { *os << c.name; }

class AssessTable : public ::testing::TestWithParam<AssessCase> {};

TEST_P(AssessTable, ScoresBothSides) {
  const AssessCase& c = GetParam();
  const ZQTest::Board board = MakeBoard(c.stones);
  ZQ::Eveluation eveluation;
  EXPECT_EQ(c.forSide0, eveluation.Assess(board.data(), 0));
  EXPECT_EQ(c.forSide1, eveluation.Assess(board.data(), 1));
}

// Values worked out by hand from the pattern rules, the cascade and the sums.
INSTANTIATE_TEST_SUITE_P(
    Positions, AssessTable,
    ::testing::Values(
        AssessCase{"Empty", {}, 0, 0},
        AssessCase{"OneStoneAtCentre", {{7, 7, 0}}, 7, -7},
        AssessCase{"OpenThree", Line(0, 6, 7, 1, 0, 3), 9950, -119},
        AssessCase{"OpenFour", Line(0, 5, 7, 1, 0, 4), 9990, -9970},
        AssessCase{"BlockedFour", Line(0, 5, 7, 1, 0, 4) + Stones{{4, 7, 1}}, 9980, -20},
        AssessCase{"BothFivesSideZeroDecides", Line(0, 0, 0, 1, 0, 5) + Line(1, 0, 2, 1, 0, 5), 9999, -9999},
        AssessCase{"SixInARow", Line(0, 2, 7, 1, 0, 6), 9999, -9999},
        AssessCase{"CornerDiagonalTooShort", Line(0, 11, 0, 1, 1, 4), 2, -2},
        AssessCase{"CornerAntiDiagonalTooShort", Line(0, 0, 3, 1, -1, 4), 2, -2},
        AssessCase{"TwoAtIndexOneIsClosed", Line(0, 1, 7, 1, 0, 2), 4, -4},
        AssessCase{"TwoAtIndexTwoIsClosed", Line(0, 2, 7, 1, 0, 2), 6, -6},
        AssessCase{"TwoAtIndexThreeIsOpen", Line(0, 3, 7, 1, 0, 2), 11, -11},
        AssessCase{"TwoEndingOnLastCell", Line(0, 13, 7, 1, 0, 2), 1, -1},
        AssessCase{"TwoEndingOnLastCellKeepsLeftSplit", Stones{{11, 7, 0}} + Line(0, 13, 7, 1, 0, 2), 14, -14},
        AssessCase{"SplitThree", Stones{{5, 7, 0}} + Line(0, 7, 7, 1, 0, 2), 9950, -118},
        AssessCase{"SplitFourOfTwoTwos", Line(0, 3, 7, 1, 0, 2) + Line(0, 6, 7, 1, 0, 2), 9980, -20},
        AssessCase{"ThreeWithSplitFourLeftAndHalfThreeRight", Stones{{3, 7, 0}} + Line(0, 5, 7, 1, 0, 3), 9980, -31},
        AssessCase{"TwoHalfFoursMakeAnOpenFour",
                   Line(0, 4, 7, 1, 0, 4) + Stones{{3, 7, 1}} + Line(0, 4, 2, 1, 0, 4) + Stones{{3, 2, 1}}, 9990,
                   -9970},
        AssessCase{"HalfFourWithOpenThreeAgainst", Line(1, 4, 7, 1, 0, 4) + Stones{{3, 7, 0}} + Line(1, 6, 2, 1, 0, 3),
                   -9960, 9980},
        AssessCase{"TwoOpenThreesAgainstNothing", Line(1, 6, 7, 1, 0, 3) + Line(1, 6, 2, 1, 0, 3), -9940, 9950},
        AssessCase{"TwoOpenThreesFacingAHalfFourAreSummed",
                   Line(0, 6, 7, 1, 0, 3) + Line(0, 6, 2, 1, 0, 3) + Stones{{3, 12, 0}} + Line(1, 4, 12, 1, 0, 4),
                   2019, 9980},
        AssessCase{"HalfThreeHoldsOffTwoOpenThrees",
                   Line(0, 6, 7, 1, 0, 3) + Line(0, 6, 2, 1, 0, 3) + Stones{{3, 12, 0}} + Line(1, 4, 12, 1, 0, 3),
                   9950, -511}),
    [](const auto& info) { return std::string(info.param.name); });

// The split two "c _ c c" is closed when its single stone sits at index 0 of
// the line (the run starts at index 2) and open when mirrored to the line's far
// end; each direction's index order decides which end is which.
INSTANTIATE_TEST_SUITE_P(
    SplitTwoOrientation, AssessTable,
    ::testing::Values(
        AssessCase{"RowAtStart", Stones{{0, 7, 0}} + Line(0, 2, 7, 1, 0, 2), 6, -6},
        AssessCase{"RowAtEnd", Line(0, 11, 7, 1, 0, 2) + Stones{{14, 7, 0}}, 9, -9},
        AssessCase{"ColumnAtStart", Stones{{7, 0, 0}} + Line(0, 7, 2, 0, 1, 2), 6, -6},
        AssessCase{"ColumnAtEnd", Line(0, 7, 11, 0, 1, 2) + Stones{{7, 14, 0}}, 9, -9},
        AssessCase{"DiagonalAtStart", Stones{{0, 0, 0}} + Line(0, 2, 2, 1, 1, 2), 6, -6},
        AssessCase{"DiagonalAtEnd", Line(0, 11, 11, 1, 1, 2) + Stones{{14, 14, 0}}, 9, -9},
        // The anti-diagonal starts at its end with the largest y.
        AssessCase{"AntiDiagonalAtStart", Stones{{0, 14, 0}} + Line(0, 2, 12, 1, -1, 2), 6, -6},
        AssessCase{"AntiDiagonalAtEnd", Line(0, 11, 3, 1, -1, 2) + Stones{{14, 0, 0}}, 9, -9}),
    [](const auto& info) { return std::string(info.param.name); });

// Exposes the scratch arrays, to see where and how often a pattern is recorded.
class PatternProbe : public ZQ::Eveluation {
 public:
  explicit PatternProbe(int gridNum = ZQ_GRID_NUM) : Eveluation(gridNum) {}
  int Pattern(int x, int y, int d) const { return m_CellPatterns[y][x][d]; }
  int Count(int side, int code) const { return m_PatternCount[side][code]; }
};

struct RecordCase {
  const char* name;
  Stones stones;
  int x, y, d;  // where the pattern is written
  int code;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class PatternRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(PatternRecord, IsWrittenOnOneStoneAndCountedOnce) {
  const RecordCase& c = GetParam();
  const ZQTest::Board board = MakeBoard(c.stones);
  PatternProbe probe;
  probe.Assess(board.data(), 0);
  EXPECT_EQ(c.code, probe.Pattern(c.x, c.y, c.d));
  EXPECT_EQ(1, probe.Count(0, c.code));
  for (const ZQTest::Stone& s : c.stones) {
    if (s.x == c.x && s.y == c.y) continue;
    EXPECT_EQ(ZQ::Seen, probe.Pattern(s.x, s.y, c.d)) << s.x << "," << s.y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PatternRecord,
    ::testing::Values(
        // A three records at its right end; on the anti-diagonal that is the
        // stone with the smallest y, the first the row-major visit reaches.
        RecordCase{"OpenThreeInRow", Line(0, 6, 7, 1, 0, 3), 8, 7, 0, ZQ::OpenThree},
        RecordCase{"OpenThreeOnAntiDiagonal", Line(0, 6, 8, 1, -1, 3), 8, 6, 3, ZQ::OpenThree},
        RecordCase{"SixInARowIsOneFive", Line(0, 2, 7, 1, 0, 6), 2, 7, 0, ZQ::Five},
        RecordCase{"SplitThreeOnTheTwosLeftEnd", Stones{{5, 7, 0}} + Line(0, 7, 7, 1, 0, 2), 7, 7, 0,
                   ZQ::OpenThree}),
    [](const auto& info) { return std::string(info.param.name); });

// The evaluation reclassifies only the lines that changed since its previous
// call: whatever it was asked before, its answer must be a fresh object's.
TEST(Eveluation, AnswersAsAFreshObjectWhateverCameBefore) {
  unsigned seed = 7;
  auto next = [&seed](int bound) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(bound));
  };
  for (int gridNum : {ZQ_GRID_NUM, 20}) {
    PatternProbe kept(gridNum);
    int rule = ZQ::RuleFreestyle;
    std::vector<unsigned char> board(gridNum * gridNum, ZQ_CELL_EMPTY);
    for (int step = 0; step < 400; ++step) {
      // Mostly a stone or two set or taken away, as in a search; now and then
      // a whole new position or another rule.
      if (next(40) == 0) board.assign(board.size(), ZQ_CELL_EMPTY);
      if (next(60) == 0) {
        rule = next(2) ? ZQ::RuleCaro : ZQ::RuleFreestyle;
        kept.SetRule(rule, 0);
      }
      for (int n = 1 + next(3); n > 0; --n) {
        const int cell = next(gridNum * gridNum);
        board[cell] = board[cell] == ZQ_CELL_EMPTY ? static_cast<unsigned char>(next(2)) : ZQ_CELL_EMPTY;
      }
      PatternProbe fresh(gridNum);
      fresh.SetRule(rule, 0);
      const int side = next(2);
      ASSERT_EQ(fresh.Assess(board.data(), side), kept.Assess(board.data(), side)) << "step " << step;
      for (int y = 0; y < gridNum; ++y) {
        for (int x = 0; x < gridNum; ++x) {
          for (int d = 0; d < 4; ++d) ASSERT_EQ(fresh.Pattern(x, y, d), kept.Pattern(x, y, d)) << step;
        }
      }
    }
  }
}

TEST(CellWeight, IsTheDistanceToTheNearestBorder) {
  for (int n : {ZQ_MIN_GRID_NUM, ZQ_GRID_NUM, 20, ZQ_MAX_GRID_NUM}) {
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        const int expected = std::min(std::min(x, y), std::min(n - 1 - x, n - 1 - y));
        EXPECT_EQ(expected, ZQ::CellWeight(x, y, n)) << x << "," << y << " of " << n;
      }
    }
  }
  EXPECT_EQ(7, ZQ::CellWeight(7, 7, ZQ_GRID_NUM));
}

}  // namespace
