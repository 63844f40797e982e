// What wins under each rule, at the board's edges, and renju's forbidden points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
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
                Line(0, 1, 13, 1, -1, 5) + Line(1, 0, 14, 1, 0, 1), true},
        // Only a line of exactly five can be blocked: an overline wins whatever stands at its ends.
        WinCase{"CaroOverlineBlockedAtBothEnds", 15, RuleCaro, 0,
                Line(0, 4, 7, 1, 0, 6) + Line(1, 3, 7, 1, 0, 1) + Line(1, 10, 7, 1, 0, 1), true},
        WinCase{"CaroOverlineBlockedAtBothEndsInTheEdgeColumn", 20, RuleCaro, 0,
                Line(0, 19, 2, 0, 1, 7) + Line(1, 19, 1, 0, 1, 1) + Line(1, 19, 9, 0, 1, 1), true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ForbiddenCase {
  const char* name;
  std::vector<Stone> stones;  // black is 0, white 1
  int x, y;                   // black's move
  bool forbidden;
};

void PrintTo(const ForbiddenCase& c, std::ostream* os) { *os << c.name; }

class RenjuForbidden : public ::testing::TestWithParam<ForbiddenCase> {};

// On the game's board, and moved into the middle of the largest board.
TEST_P(RenjuForbidden, MatchesTheKnownPosition) {
  const ForbiddenCase& c = GetParam();
  for (const int gridNum : {ZQ_GRID_NUM, ZQ_MAX_GRID_NUM}) {
    const int shift = (gridNum - ZQ_GRID_NUM) / 2;
    std::vector<Stone> stones = c.stones;
    for (Stone& s : stones) s = {s.x + shift, s.y + shift, s.side};
    const std::vector<unsigned char> board = MakeBoard(gridNum, stones);
    ZQ::RenjuReferee referee;
    referee.Load(board.data(), gridNum);
    EXPECT_EQ(c.forbidden, referee.IsForbidden((c.y + shift) * gridNum + c.x + shift, 0) != 0) << gridNum;
  }
}

// Black stones at the listed cells.
std::vector<Stone> Black(const std::vector<std::pair<int, int>>& cells) {
  std::vector<Stone> stones;
  for (const auto& cell : cells) stones.push_back({cell.first, cell.second, 0});
  return stones;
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
        ForbiddenCase{"SingleThreeIsAllowed", Line(0, 5, 7, 1, 0, 2), 7, 7, false},
        // Black m7 (columns a-o, rows from 1 at the bottom): the row j7 k7 _ m7
        // becomes a straight four only on l7, which makes the five l5-l9 at the
        // same time, so it is no three; k9 l8 m7 is the one three.
        ForbiddenCase{"ThreeWhoseFourPointMakesFiveIsNoThree",
                      Line(0, 10, 8, 1, 0, 2) + Line(0, 11, 7, 0, 1, 1) + Line(0, 9, 6, 1, 0, 2) +
                          Line(0, 11, 4, 0, 1, 2),
                      12, 6, false},
        // Black j4: threes along row 4 (straight four on l4) and column j (only
        // on j6). j6 would make that straight four, the diagonal three j6 _ l8
        // m9 and the anti-diagonal j6 _ h8 g9, whose straight-four point i7
        // completes the five i7-i11: one three, so j6 is legal and the column
        // three real.
        ForbiddenCase{"DoubleThreeRealThroughAFourPointThatMakesFive",
                      Line(0, 10, 3, 1, 0, 1) + Line(0, 12, 3, 1, 0, 1) + Line(0, 9, 4, 0, 1, 1) +
                          Line(0, 9, 6, 0, 1, 1) + Line(0, 7, 7, -1, 1, 2) + Line(0, 8, 7, 0, 1, 4) +
                          Line(0, 11, 7, 1, 1, 2),
                      9, 3, true},
        // Black c12, then c11, e9, g11, h11, j9, l9, m8: each of the first
        // seven makes a three whose only straight-four point is the next
        // and another three beside it; m8 is plain. From m8 back the cells are
        // legal and forbidden in turn, so c12's three through c11 is real.
        ForbiddenCase{"ChainOfSevenNestedThrees",
                      Black({{1, 10}, {2, 8},   {2, 9},   {3, 9},  {3, 11}, {4, 5},   {4, 7},
                             {4, 13}, {5, 7},   {5, 9},   {5, 10}, {5, 13}, {6, 12},  {6, 13},
                             {7, 11}, {8, 9},   {8, 10},  {9, 5},  {9, 6},  {9, 12},  {10, 7},
                             {10, 8}, {10, 9},  {10, 13}, {11, 9}, {11, 11}, {12, 8}, {13, 6}}),
                      2, 11, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Renju's definitions read literally, for black (0): every four told by its
// stones, every three tried on every cell that a five through the stone could
// hold (four cells each way). Slow and plain.
class LiteralReferee {
 public:
  LiteralReferee(std::vector<unsigned char> board, int gridNum) : m_Board(std::move(board)), m_nGridNum(gridNum) {}

  // Black's move on the empty (x, y) makes no five, and an overline, two
  // fours or two threes.
  bool Forbidden(int x, int y) {
    Set(x, y, 0);
    const bool forbidden = ForbiddenPlaced(x, y);
    Set(x, y, ZQ_CELL_EMPTY);
    return forbidden;
  }

  // How often a straight four was refused because its stone made a five.
  int m_nFivesRefused = 0;

 private:
  bool ForbiddenPlaced(int x, int y) {
    for (int d = 0; d < ZQ::kDirections; ++d) {
      if (RunLength(x, y, d) == 5) return false;
    }
    for (int d = 0; d < ZQ::kDirections; ++d) {
      if (RunLength(x, y, d) > 5) return true;
    }
    bool straight = false;
    int fours = 0;
    for (int d = 0; d < ZQ::kDirections; ++d) fours += Fours(x, y, d, &straight);
    if (fours >= 2) return true;
    int threes = 0;
    for (int d = 0; d < ZQ::kDirections; ++d) threes += Fours(x, y, d, &straight) == 0 && IsThree(x, y, d);
    return threes >= 2;
  }

  bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < m_nGridNum && y < m_nGridNum; }
  int At(int x, int y) const { return OnBoard(x, y) ? m_Board[y * m_nGridNum + x] : -1; }
  void Set(int x, int y, unsigned char value) { m_Board[y * m_nGridNum + x] = value; }

  // Black's run through the black (x, y) along d: its ends as steps from (x, y).
  void Run(int x, int y, int d, int* first, int* last) const {
    *first = *last = 0;
    while (At(x + (*first - 1) * ZQ::kLineStepX[d], y + (*first - 1) * ZQ::kLineStepY[d]) == 0) --*first;
    while (At(x + (*last + 1) * ZQ::kLineStepX[d], y + (*last + 1) * ZQ::kLineStepY[d]) == 0) ++*last;
  }
  int RunLength(int x, int y, int d) const {
    int first, last;
    Run(x, y, d, &first, &last);
    return last - first + 1;
  }

  bool MakesFive(int x, int y) {
    Set(x, y, 0);
    bool five = false;
    for (int d = 0; d < ZQ::kDirections; ++d) five = five || RunLength(x, y, d) == 5;
    Set(x, y, ZQ_CELL_EMPTY);
    return five;
  }

  // The fours through the black (x, y) along d, each told by its four stones
  // (bits of their steps from (x, y), -4 to 4), which one more on the line
  // makes exactly five; straight when one of them two cells complete.
  int Fours(int x, int y, int d, bool* straight) {
    uint64_t stones[9];
    int completions[9];
    int count = 0;
    for (int k = -4; k <= 4; ++k) {
      const int cx = x + k * ZQ::kLineStepX[d], cy = y + k * ZQ::kLineStepY[d];
      if (At(cx, cy) != ZQ_CELL_EMPTY) continue;
      Set(cx, cy, 0);
      int first, last;
      Run(x, y, d, &first, &last);
      Set(cx, cy, ZQ_CELL_EMPTY);
      if (last - first != 4 || k < first || k > last) continue;
      uint64_t four = 0;
      for (int s = first; s <= last; ++s) four |= s == k ? 0 : uint64_t{1} << (s + 4);
      const int known = static_cast<int>(std::find(stones, stones + count, four) - stones);
      if (known == count) {
        stones[count] = four;
        completions[count++] = 0;
      }
      ++completions[known];
    }
    *straight = std::count(completions, completions + count, 2) > 0;
    return count;
  }

  // With black on (x, y): one more stone on the line makes a straight four,
  // makes no five at the same time, and may itself be played.
  bool IsThree(int x, int y, int d) {
    for (int k = -4; k <= 4; ++k) {
      const int cx = x + k * ZQ::kLineStepX[d], cy = y + k * ZQ::kLineStepY[d];
      if (At(cx, cy) != ZQ_CELL_EMPTY) continue;
      Set(cx, cy, 0);
      bool straight = false;
      Fours(x, y, d, &straight);
      Set(cx, cy, ZQ_CELL_EMPTY);
      if (!straight) continue;
      if (MakesFive(cx, cy)) {
        ++m_nFivesRefused;
      } else if (!Forbidden(cx, cy)) {
        return true;
      }
    }
    return false;
  }

  std::vector<unsigned char> m_Board;
  int m_nGridNum;
};

// Random positions on boards from 5 to 12 on a side, a third to two thirds
// full, two stones in three black: every empty cell judged by the fast check
// and by the literal one.
TEST(RenjuForbidden, AgreesWithTheLiteralDefinitions) {
  std::mt19937 random(19);
  int judged = 0, forbidden = 0, fivesRefused = 0;
  for (int position = 0; position < 2000; ++position) {
    const int gridNum = std::uniform_int_distribution<int>(ZQ_MIN_GRID_NUM, 12)(random);
    std::vector<unsigned char> board(gridNum * gridNum, ZQ_CELL_EMPTY);
    const int stones = std::uniform_int_distribution<int>(gridNum * gridNum / 3, gridNum * gridNum * 2 / 3)(random);
    for (int k = 0; k < stones; ++k) {
      board[random() % board.size()] = random() % 3 == 0;
    }
    ZQ::RenjuReferee referee;
    referee.Load(board.data(), gridNum);
    LiteralReferee literal(board, gridNum);
    for (int cell = 0; cell < gridNum * gridNum; ++cell) {
      if (board[cell] != ZQ_CELL_EMPTY) continue;
      const bool expected = literal.Forbidden(cell % gridNum, cell / gridNum);
      ASSERT_EQ(expected, referee.IsForbidden(cell, 0) != 0) << "position " << position << " cell " << cell;
      ++judged;
      forbidden += expected;
    }
    fivesRefused += literal.m_nFivesRefused;
  }
  // The sample reaches the forbidden points and the clause about fives.
  EXPECT_GT(forbidden, judged / 100);
  EXPECT_GT(fivesRefused, 100);
}

}  // namespace
