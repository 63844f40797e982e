// The strong board's incremental state against a board built afresh.
#include "ai/zqstrongboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "ai/zqrenju.h"
#include "tests/ai/zqaitestboard.h"

namespace {

// The lists of threat cells hold exactly the empty cells of each threat,
// the strongest first.
void ExpectListsMatchCells(const ZQ::StrongBoard& board) {
  for (int stone = 0; stone < 2; ++stone) {
    for (int least = ZQ::ThreatThree; least < ZQ::kCellThreats; ++least) {
      std::vector<int> listed(ZQ_MAX_CELL_NUM);
      listed.resize(board.ThreatCells(stone, static_cast<ZQ::CellThreat>(least), listed.data()));
      EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), [&](int a, int b) {
        return board.Threat(stone, a) > board.Threat(stone, b);
      }));
      std::vector<int> scanned;
      for (int i = 0; i < board.CellCount(); ++i) {
        const int cell = board.Cells()[i];
        if (board.IsEmpty(cell) && board.Threat(stone, cell) >= least) scanned.push_back(cell);
      }
      std::sort(listed.begin(), listed.end());
      ASSERT_EQ(scanned, listed) << "stone " << stone << " threat " << least;
    }
  }
}

// Everything the search reads of a board, cell by cell.
void ExpectSameState(const ZQ::StrongBoard& a, const ZQ::StrongBoard& b) {
  ASSERT_EQ(a.Key(), b.Key());
  EXPECT_EQ(a.Evaluate(0), b.Evaluate(0));
  EXPECT_EQ(a.Evaluate(1), b.Evaluate(1));
  for (int i = 0; i < a.CellCount(); ++i) {
    const int cell = a.Cells()[i];
    ASSERT_EQ(a.StoneAt(cell), b.StoneAt(cell));
    ASSERT_EQ(a.IsNear(cell), b.IsNear(cell));
    for (int stone = 0; stone < 2; ++stone) {
      ASSERT_EQ(a.Threat(stone, cell), b.Threat(stone, cell)) << i;
      ASSERT_EQ(a.Score(stone, cell), b.Score(stone, cell)) << i;
    }
  }
  for (int threat = ZQ::ThreatNone; threat < ZQ::kCellThreats; ++threat) {
    EXPECT_EQ(a.CountAtLeast(0, static_cast<ZQ::CellThreat>(threat)), b.CountAtLeast(0, static_cast<ZQ::CellThreat>(threat)));
  }
  ExpectListsMatchCells(a);
}

class StrongBoardRule : public ::testing::TestWithParam<int> {};

TEST_P(StrongBoardRule, PlayAndUndoMatchABoardLoadedAfresh) {
  const int rule = GetParam();
  for (int gridNum : {ZQ_MIN_GRID_NUM, ZQ_GRID_NUM, ZQ_MAX_GRID_NUM}) {
    std::mt19937 random(static_cast<unsigned>(gridNum * 31 + rule));
    ZQ::StrongBoard board;
    board.Reset(gridNum, rule, 0);
    std::vector<unsigned char> plain(gridNum * gridNum, ZQ_CELL_EMPTY);
    const int moves = gridNum * gridNum * 2 / 3;
    for (int move = 0; move < moves; ++move) {
      int index;
      do index = static_cast<int>(random() % plain.size()); while (plain[index] != ZQ_CELL_EMPTY);
      plain[index] = static_cast<unsigned char>(move % 2);
      board.Play(board.Cells()[index], move % 2);
    }
    ZQ::StrongBoard fresh;
    fresh.Reset(gridNum, rule, 0);
    fresh.Load(plain.data());
    ExpectSameState(board, fresh);
    // Undoing every move returns the empty board.
    for (int move = 0; move < moves; ++move) board.Undo();
    ZQ::StrongBoard empty;
    empty.Reset(gridNum, rule, 0);
    ExpectSameState(board, empty);
  }
}

// The search asks which stones would stop a threat without playing them.
TEST_P(StrongBoardRule, ThreatIfBlockedIsTheThreatAfterTheBlock) {
  const int rule = GetParam();
  std::mt19937 random(static_cast<unsigned>(rule + 7));
  ZQ::StrongBoard board;
  board.Reset(ZQ_GRID_NUM, rule, 0);
  for (int move = 0; move < 60; ++move) {
    int cell;
    do cell = board.Cells()[random() % board.CellCount()]; while (!board.IsEmpty(cell));
    board.Play(cell, move % 2);
    if (move % 12 != 11) continue;
    for (int i = 0; i < board.CellCount(); ++i) {
      const int threatened = board.Cells()[i];
      for (int stone = 0; stone < 2; ++stone) {
        if (!board.IsEmpty(threatened) || board.Threat(stone, threatened) < ZQ::ThreatLow) continue;
        for (int j = 0; j < board.CellCount(); ++j) {
          const int blocker = board.Cells()[j];
          // Beyond a line's reach, on or off its lines, a stone changes nothing.
          const bool near = std::abs(board.X(blocker) - board.X(threatened)) <= ZQ::kLineReach + 1 &&
                            std::abs(board.Y(blocker) - board.Y(threatened)) <= ZQ::kLineReach + 1;
          if (!near || !board.IsEmpty(blocker)) continue;
          const ZQ::CellThreat predicted = board.ThreatIfBlocked(stone, threatened, blocker);
          board.Play(blocker, stone ^ 1);
          ASSERT_EQ(predicted, board.Threat(stone, threatened)) << "move " << move << " cell " << i << " blocker " << j;
          board.Undo();
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, StrongBoardRule,
                         ::testing::Values(ZQ::RuleFreestyle, ZQ::RuleExactFive, ZQ::RuleRenju, ZQ::RuleCaro));

// Under renju a black shape that looks like two threes but that the referee
// allows holds one true three: black may play it, and it counts as the
// three it is, for the threat searches and the evaluation alike. Here the
// diagonal's "three" can only grow into an overline.
TEST(StrongBoardRenju, ALegalLookalikeOfTwoThreesIsAThree) {
  const ZQTest::Board position = ZQTest::MakeBoard(
      {{5, 10, 0}, {8, 10, 0}, {7, 8, 0}, {8, 8, 0}, {10, 5, 0}, {6, 10, 1}});
  ZQ::RenjuReferee referee;
  referee.Load(position.data(), ZQ_GRID_NUM);
  ASSERT_FALSE(referee.IsForbidden(7 * ZQ_GRID_NUM + 8, 0));
  ZQ::StrongBoard freestyle, renju;
  freestyle.Reset(ZQ_GRID_NUM, ZQ::RuleFreestyle, 0);
  freestyle.Load(position.data());
  ASSERT_EQ(ZQ::ThreatDoubleThree, freestyle.Threat(0, freestyle.Cell(8, 7)));
  renju.Reset(ZQ_GRID_NUM, ZQ::RuleRenju, 0);
  renju.Load(position.data());
  EXPECT_TRUE(renju.IsLegal(renju.Cell(8, 7), 0));
  EXPECT_EQ(ZQ::ThreatThree, renju.Threat(0, renju.Cell(8, 7)));
}

struct PatternCase {
  const char* line;  // eleven cells around the middle: . empty, o own, x the opponent's, # off the board
  int rule;
  ZQ::LinePattern pattern;
};

void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.line << " rule " << c.rule; }

class LinePatternOf : public ::testing::TestWithParam<PatternCase> {};

TEST_P(LinePatternOf, Line) {
  const PatternCase& c = GetParam();
  uint32_t key = 0;
  for (int k = -ZQ::kLineReach; k <= ZQ::kLineReach; ++k) {
    const char cell = c.line[k + ZQ::kLineReach];
    if (k == 0) continue;
    const uint32_t code = cell == 'o' ? ZQ::kCodeStone1 : cell == 'x' ? ZQ::kCodeStone0 : cell == '#' ? ZQ::kCodeWall : ZQ::kCodeEmpty;
    key |= code << ZQ::LineSlot(k);
  }
  EXPECT_EQ(c.pattern, ZQ::LinePatternTable::Of(c.rule, 0).Pattern(key, 1));
}

using ZQ::RuleCaro;
using ZQ::RuleExactFive;
using ZQ::RuleFreestyle;
using ZQ::RuleRenju;

INSTANTIATE_TEST_SUITE_P(
    Shapes, LinePatternOf,
    ::testing::Values(PatternCase{"....oo.....", RuleFreestyle, ZQ::LineOpenTwo},
                      PatternCase{"...o.o.o...", RuleFreestyle, ZQ::LineThree},
                      PatternCase{"....ooo....", RuleFreestyle, ZQ::LineOpenThree},
                      PatternCase{"..x.ooo.x..", RuleFreestyle, ZQ::LineThree},
                      PatternCase{"...ooo.o...", RuleFreestyle, ZQ::LineFour},
                      PatternCase{".x.oooo.x..", RuleFreestyle, ZQ::LineOpenFour},
                      PatternCase{"..o.ooo.o..", RuleFreestyle, ZQ::LineDoubleFour},
                      PatternCase{"oooooo.....", RuleFreestyle, ZQ::LineFive},
                      PatternCase{"oooooo.....", RuleExactFive, ZQ::LineOverline},
                      // White's overline wins under renju; black is the stone 0 here.
                      PatternCase{"oooooo.....", RuleRenju, ZQ::LineFive},
                      PatternCase{"..oooo.o...", RuleExactFive, ZQ::LineFour},
                      PatternCase{"#####o.....", RuleFreestyle, ZQ::LineNone},
                      // Caro: exactly five blocked at both ends does not win; the border blocks nothing.
                      PatternCase{"...xooooox.", RuleCaro, ZQ::LineNone},
                      PatternCase{"####ooooox.", RuleCaro, ZQ::LineFive},
                      PatternCase{"..xoooooox.", RuleCaro, ZQ::LineFive}));

}  // namespace
