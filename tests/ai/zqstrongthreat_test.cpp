// Wins by threats: found where they exist, refused where a defence holds.
#include "ai/zqthreatsearch.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ai/zqaitestboard.h"

namespace {

using ZQTest::Line;
using ZQTest::Stones;

// A four on row 3 whose forced block leaves the four-maker on a diagonal
// that becomes a straight four: a win by fours in two moves, (5, 3) first.
const Stones kFourThenStraightFour = Line(0, 2, 3, 1, 0, 3) + Stones{{1, 3, 1}, {7, 5, 0}, {8, 6, 0}} +
                                     Stones{{10, 10, 1}, {11, 12, 1}, {12, 10, 1}};
// Two twos whose lines cross at (8, 7): the side to move makes a double
// three there, a win by threes but not by fours.
const Stones kDoubleThree = Stones{{5, 7, 0}, {6, 7, 0}, {8, 5, 0}, {8, 6, 0}} +
                            Stones{{12, 12, 1}, {12, 2, 1}, {2, 12, 1}, {1, 1, 1}};

struct ThreatCase {
  const char* name;
  Stones stones;
  bool threes;  // a VCT rather than a VCF
  bool wins;
  std::vector<std::pair<int, int>> firstMoves;  // every winning first move; none: any
};

void PrintTo(const ThreatCase& c, std::ostream* os) { *os << c.name; }

class ThreatWin : public ::testing::TestWithParam<ThreatCase> {};

TEST_P(ThreatWin, IsFoundOrRefused) {
  const ThreatCase& c = GetParam();
  ZQ::StrongBoard board;
  board.Reset(ZQ_GRID_NUM, ZQ::RuleFreestyle, 0);
  board.Load(ZQTest::MakeBoard(c.stones).data());
  ZQ::SearchClock clock;
  clock.Start(0, 0, 0, nullptr);
  ZQ::ThreatSearch search(&board, &clock);
  int move = -1;
  const bool won = c.threes ? search.Vct(0, 3, &move) : search.Vcf(0, 20, &move);
  ASSERT_EQ(c.wins, won);
  if (!won || c.firstMoves.empty()) return;
  bool listed = false;
  for (const auto& first : c.firstMoves) listed = listed || board.Cell(first.first, first.second) == move;
  EXPECT_TRUE(listed) << board.X(move) << "," << board.Y(move);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ThreatWin,
    ::testing::Values(
        ThreatCase{"FourThenStraightFour", kFourThenStraightFour, false, true, {{5, 3}}},
        ThreatCase{"TheDiagonalBlocked", kFourThenStraightFour + Stones{{6, 4, 1}}, false, false, {}},
        ThreatCase{"TheFourMadeFirstByTheDefender", kFourThenStraightFour + Stones{{5, 3, 1}}, false, false, {}},
        // A four of the defender's that the attacker's block does not stop wins first.
        ThreatCase{"TheDefenderFivesFirst", kFourThenStraightFour + Line(1, 9, 1, 0, 1, 4), false, false, {}},
        ThreatCase{"NoFourForADoubleThree", kDoubleThree, false, false, {}},
        ThreatCase{"ADoubleThreeByThrees", kDoubleThree, true, true, {}}));

// A proven win marks every cell it plays, for either side, and the fives it
// ends on: a stone on any of them before the attack may refute it. Here the
// opponent's three at (7, 5)-(7, 7), blocked below at (7, 3), becomes a
// straight four at (7, 8); the far-end block (7, 9) stops it as well as
// (7, 4) and (7, 8) do.
TEST(ThreatMarks, TheFivesAtTheEndAreMarkedToo) {
  ZQ::StrongBoard board;
  board.Reset(ZQ_GRID_NUM, ZQ::RuleFreestyle, 0);
  board.Load(ZQTest::MakeBoard(Line(1, 7, 5, 0, 1, 3) + Stones{{7, 3, 0}, {2, 2, 0}}).data());
  ZQ::SearchClock clock;
  clock.Start(0, 0, 0, nullptr);
  ZQ::ThreatSearch search(&board, &clock);
  search.MarkPlayed(true);
  int move = -1;
  ASSERT_TRUE(search.Vcf(1, 20, &move));
  search.MarkPlayed(false);
  for (const int y : {4, 8, 9}) EXPECT_TRUE(search.Played(board.Cell(7, y))) << "(7, " << y << ")";
}

}  // namespace
