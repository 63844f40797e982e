// What wins under each rule, at the board's edges, and renju's forbidden points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/zqboard.h"
#include "ai/zqeveluation.h"
#include "ai/zqrenju.h"

namespace {

struct Stone {
  int x, y, side;
};

// n stones of side from (x, y) in steps of (dx, dy).
std::vector<Stone> Line(int side, int x, int y, int dx, int dy, int n) {
  std::vector<Stone> stones;
  for (int k = 0; k < n; ++k) stones.push_back({x + k * dx, y + k * dy, side});
  return stones;
}

std::vector<Stone> operator+(std::vector<Stone> a, const std::vector<Stone>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<unsigned char> MakeBoard(int gridNum, const std::vector<Stone>& stones) {
  std::vector<unsigned char> board(gridNum * gridNum, ZQ_CELL_EMPTY);
  for (const Stone& s : stones) board[s.y * gridNum + s.x] = static_cast<unsigned char>(s.side);
  return board;
}

struct WinCase {
  const char* name;
  int gridNum;
  int rule;
  int black;  // under renju, the stone value of black
  std::vector<Stone> stones;
  bool wins;  // side 0 has won
};

void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class RuleWin : public ::testing::TestWithParam<WinCase> {};

TEST_P(RuleWin, IsJudgedByTheRule) {
  const WinCase& c = GetParam();
  ZQ::Eveluation eveluation(c.gridNum);
  eveluation.SetRule(c.rule, c.black);
  const std::vector<unsigned char> board = MakeBoard(c.gridNum, c.stones);
  EXPECT_EQ(c.wins, eveluation.Assess(board.data(), 0) == ZQ_WIN_SCORE);
  EXPECT_EQ(c.wins, eveluation.Assess(board.data(), 1) == -ZQ_WIN_SCORE);
}

using ZQ::RuleCaro;
using ZQ::RuleExactFive;
using ZQ::RuleFreestyle;
using ZQ::RuleRenju;

INSTANTIATE_TEST_SUITE_P(
    Edges, RuleWin,
    ::testing::Values(
        WinCase{"FreestyleFiveOnTheBottomRow", 15, RuleFreestyle, 0, Line(0, 0, 0, 1, 0, 5), true},
        WinCase{"FreestyleSixOnTheTopRow", 20, RuleFreestyle, 0, Line(0, 14, 19, 1, 0, 6), true},
        WinCase{"FreestyleFourIsNoWin", 20, RuleFreestyle, 0, Line(0, 16, 19, 1, 0, 4), false},
        WinCase{"ExactFiveInTheCornerColumn", 20, RuleExactFive, 0, Line(0, 19, 15, 0, 1, 5), true},
        WinCase{"ExactFiveOverlineOnTheEdge", 15, RuleExactFive, 0, Line(0, 0, 9, 0, 1, 6), false},
        WinCase{"ExactFiveOverlineOnTheDiagonal", 20, RuleExactFive, 0, Line(0, 14, 14, 1, 1, 6), false},
        WinCase{"RenjuBlackFive", 15, RuleRenju, 0, Line(0, 10, 0, 1, 0, 5), true},
        WinCase{"RenjuBlackOverline", 15, RuleRenju, 0, Line(0, 9, 0, 1, 0, 6), false},
        WinCase{"RenjuWhiteOverline", 15, RuleRenju, 1, Line(0, 9, 14, 1, 0, 6), true},
        // The border blocks nothing; one opponent's stone at an end is not enough.
        WinCase{"CaroFiveAgainstTheBorder", 20, RuleCaro, 0, Line(0, 0, 0, 1, 0, 5) + Line(1, 5, 0, 1, 0, 1), true},
        WinCase{"CaroFiveBlockedAtBothEnds", 20, RuleCaro, 0,
                Line(0, 1, 19, 1, 0, 5) + Line(1, 0, 19, 1, 0, 1) + Line(1, 6, 19, 1, 0, 1), false},
        WinCase{"CaroAntiDiagonalBlockedAtBothEnds", 15, RuleCaro, 0,
                Line(0, 1, 13, 1, -1, 5) + Line(1, 0, 14, 1, 0, 1) + Line(1, 6, 8, 1, 0, 1), false},
        WinCase{"CaroAntiDiagonalOpenAtOneEnd", 15, RuleCaro, 0,
                Line(0, 1, 13, 1, -1, 5) + Line(1, 0, 14, 1, 0, 1), true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ForbiddenCase {
  const char* name;
  std::vector<Stone> stones;  // black is 0, white 1
  int x, y;                   // black's move
  bool forbidden;
};

void PrintTo(const ForbiddenCase& c, std::ostream* os) { *os << c.name; }

class RenjuForbidden : public ::testing::TestWithParam<ForbiddenCase> {};

TEST_P(RenjuForbidden, MatchesTheKnownPosition) {
  const ForbiddenCase& c = GetParam();
  const std::vector<unsigned char> board = MakeBoard(15, c.stones);
  ZQ::RenjuReferee referee;
  referee.Load(board.data(), 15);
  EXPECT_EQ(c.forbidden, referee.IsForbidden(c.y * 15 + c.x, 0) != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, RenjuForbidden,
    ::testing::Values(
        ForbiddenCase{"DoubleThree", Line(0, 5, 7, 1, 0, 2) + Line(0, 7, 5, 0, 1, 2), 7, 7, true},
        ForbiddenCase{"DoubleThreeSplit", Line(0, 4, 7, 1, 0, 1) + Line(0, 6, 7, 1, 0, 1) + Line(0, 7, 8, 0, 1, 2), 7,
                      7, true},
        ForbiddenCase{"DoubleFour", Line(0, 4, 7, 1, 0, 3) + Line(0, 7, 4, 0, 1, 3) + Line(1, 3, 7, 1, 0, 1), 7, 7,
                      true},
        ForbiddenCase{"DoubleFourInOneLine", Line(0, 3, 7, 1, 0, 1) + Line(0, 5, 7, 1, 0, 2) + Line(0, 9, 7, 1, 0, 1),
                      7, 7, true},
        ForbiddenCase{"Overline", Line(0, 2, 7, 1, 0, 4) + Line(0, 7, 7, 1, 0, 1), 6, 7, true},
        ForbiddenCase{"FiveWithAnOverlineElsewhereWins",
                      Line(0, 2, 7, 1, 0, 4) + Line(0, 6, 4, 0, 1, 3) + Line(0, 6, 8, 0, 1, 2), 6, 7, false},
        ForbiddenCase{"TheOverlineAlone", Line(0, 6, 4, 0, 1, 3) + Line(0, 6, 8, 0, 1, 2), 6, 7, true},
        // The three blocked by white cannot become a straight four.
        ForbiddenCase{"BlockedThreeIsNoThree", Line(0, 5, 7, 1, 0, 2) + Line(1, 4, 7, 1, 0, 1) + Line(0, 7, 5, 0, 1, 2),
                      7, 7, false},
        // Each way to a straight four would need an overline to complete it.
        ForbiddenCase{"ThreeWhoseFourWouldOverlineIsFalse",
                      Line(0, 1, 7, 1, 0, 1) + Line(0, 4, 7, 1, 0, 2) + Line(0, 9, 7, 1, 0, 1) + Line(0, 6, 5, 0, 1, 2),
                      6, 7, false},
        ForbiddenCase{"TheSameThreesWithoutTheOverlineStones", Line(0, 4, 7, 1, 0, 2) + Line(0, 6, 5, 0, 1, 2), 6, 7,
                      true},
        // The row's three 4-5-6 could become a straight four only on (3, 7) or
        // (7, 7), and each of those is itself forbidden (an overline in its
        // column): the recursive check finds a single real three.
        ForbiddenCase{"ThreeWhoseFourPointsAreForbiddenIsFalse",
                      Line(0, 4, 7, 1, 0, 2) + Line(0, 6, 5, 0, 1, 2) + Line(0, 7, 4, 0, 1, 3) + Line(0, 7, 8, 0, 1, 3) +
                          Line(0, 3, 4, 0, 1, 3) + Line(0, 3, 8, 0, 1, 3),
                      6, 7, false},
        ForbiddenCase{"OneFourPointStillFreeKeepsTheThreeReal",
                      Line(0, 4, 7, 1, 0, 2) + Line(0, 6, 5, 0, 1, 2) + Line(0, 7, 4, 0, 1, 3) + Line(0, 7, 8, 0, 1, 3),
                      6, 7, true},
        ForbiddenCase{"FourThreeIsAllowed", Line(0, 4, 7, 1, 0, 3) + Line(1, 3, 7, 1, 0, 1) + Line(0, 7, 5, 0, 1, 2), 7,
                      7, false},
        ForbiddenCase{"SingleThreeIsAllowed", Line(0, 5, 7, 1, 0, 2), 7, 7, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
