// The threat searches asked directly, without the strong search's shortcuts
// in front of them: every win of the tactics suite proven, every position
// that is not won refused, and renju's legality as the referee has it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ai/zqrenju.h"
#include "ai/zqthreatsearch.h"
#include "tests/ai/zqaitestboard.h"
#include "tests/ai/zqtacticssuite.h"

namespace {

using ZQTest::Line;
using ZQTest::Stones;

// Enough for the longest win of the suite, and a bound on a search that
// goes astray.
constexpr long long kThreatNodes = 200000;

// A threat search on its own board and clock, the side to move's stones 0.
class Threats {
 public:
  explicit Threats(const unsigned char* board, long long nodes = kThreatNodes) : m_Search(&m_Board, &m_Clock) {
    m_Board.Reset(ZQ_GRID_NUM, ZQ::RuleFreestyle, 0);
    m_Board.Load(board);
    m_Clock.Start(0, 0, nodes, nullptr);
  }
  bool Vcf(int attacker, int* move) { return m_Search.Vcf(attacker, 40, move); }
  bool Vct(int attacker, int depth, int* move) { return m_Search.Vct(attacker, depth, move); }
  // The index the suite uses for a board cell.
  int Index(int cell) const { return m_Board.X(cell) + m_Board.Y(cell) * ZQ_GRID_NUM; }
  bool Capped() { return m_Clock.Capped(); }

 private:
  ZQ::StrongBoard m_Board;
  ZQ::SearchClock m_Clock;
  ZQ::ThreatSearch m_Search;
};

std::vector<ZQTest::TacticsPosition> Suite(const char* kind) {
  return ZQTest::ReadTactics(std::string(ZQ_TACTICS_DIR) + "/" + kind + ".txt");
}

// Most of these the strong search answers before any threat search runs,
// so only a direct call shows whether the VCF proves them.
TEST(ThreatProof, EveryWinByFoursOfTheSuiteIsProvenWithOneOfItsFirstMoves) {
  const std::vector<ZQTest::TacticsPosition> positions = Suite("vcf");
  ASSERT_FALSE(positions.empty());
  for (size_t i = 0; i < positions.size(); ++i) {
    Threats threats(positions[i].board.data());
    int move = -1;
    ASSERT_TRUE(threats.Vcf(0, &move)) << "vcf position " << i + 1;
    EXPECT_TRUE(positions[i].IsAnswer(threats.Index(move))) << "vcf position " << i + 1;
  }
}

// Wins by threes are no wins by fours; in the defence positions the side to
// move has none, and the opponent, were it to move, has one.
TEST(ThreatProof, PositionsWithoutAWinByFoursAreRefused) {
  for (const char* kind : {"vct", "defence"}) {
    const std::vector<ZQTest::TacticsPosition> positions = Suite(kind);
    ASSERT_FALSE(positions.empty()) << kind;
    for (size_t i = 0; i < positions.size(); ++i) {
      Threats threats(positions[i].board.data());
      int move = -1;
      EXPECT_FALSE(threats.Vcf(0, &move)) << kind << " position " << i + 1;
      EXPECT_FALSE(threats.Capped()) << kind << " position " << i + 1 << ": not refused within the budget";
      if (std::string(kind) == "defence") {
        EXPECT_TRUE(threats.Vcf(1, &move)) << "defence position " << i + 1;
      }
    }
  }
}

// A win by threes claimed within a small budget starts on one of the
// suite's answers; a search that takes a closed three for a threat claims
// wins that are none.
TEST(ThreatProof, WinsByThreesClaimedStartWithAnAnswer) {
  const std::vector<ZQTest::TacticsPosition> positions = Suite("vct");
  int claimed = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    Threats threats(positions[i].board.data(), 5000);
    int move = -1;
    if (!threats.Vct(0, 8, &move)) continue;
    ++claimed;
    EXPECT_TRUE(positions[i].IsAnswer(threats.Index(move))) << "vct position " << i + 1;
  }
  EXPECT_GT(claimed, 0);
}

// Small positions the threat searches must refuse: each attack fails on a
// detail a careless search overlooks. The attacker is 0 and moves.
struct RefusalCase {
  const char* name;
  Stones stones;
  bool threes;  // a VCT rather than a VCF
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ThreatRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ThreatRefusal, IsNotAWin) {
  const RefusalCase& c = GetParam();
  const ZQTest::Board board = ZQTest::MakeBoard(c.stones);
  Threats threats(board.data());
  int move = -1;
  EXPECT_FALSE(c.threes ? threats.Vct(0, 4, &move) : threats.Vcf(0, &move)) << move;
}

// The attacker's four on row 3 from (2, 3), blocked by the defender at
// (1, 3), whose forced block at (6, 3) leaves a straight four on the
// diagonal through (6, 4): a win by fours as it stands.
const Stones kFourThenStraightFour = Line(0, 2, 3, 1, 0, 3) + Stones{{1, 3, 1}, {7, 5, 0}, {8, 6, 0}} +
                                     Stones{{10, 10, 1}, {11, 12, 1}, {12, 10, 1}};

INSTANTIATE_TEST_SUITE_P(
    Positions, ThreatRefusal,
    ::testing::Values(
        // The forced block at (6, 3) makes the defender's four on the
        // diagonal to (9, 0): the attacker must block at (5, 4), no four.
        RefusalCase{"TheBlockMakesTheDefendersFour", kFourThenStraightFour + Line(1, 7, 2, 1, -1, 3), false},
        // The same block makes a straight four of the defender's.
        RefusalCase{"TheBlockMakesTheDefendersStraightFour",
                    kFourThenStraightFour + Line(1, 7, 2, 1, -1, 2) + Stones{{5, 4, 1}}, false},
        // The defender's four stands already: its block at (6, 3) is the
        // attacker's first move, and the four it makes is blocked on (5, 3).
        RefusalCase{"TheDefenderHasAFour", kFourThenStraightFour + Line(1, 7, 2, 1, -1, 3) + Stones{{5, 4, 1}},
                    false},
        // Three stones a side: an open two, or a three closed at one end,
        // is no threat, and an open three alone is blocked.
        RefusalCase{"TwoStonesWinNothing",
                    Stones{{7, 7, 0}, {7, 9, 0}, {8, 8, 1}, {6, 8, 1}, {8, 9, 0}, {9, 10, 1}}, true}));

// Renju: whether black may play a cell, as the board judges it, is what the
// referee says, on crowded boards full of double threes, double fours and
// overlines.
TEST(RenjuLegality, TheBoardAgreesWithTheReferee) {
  std::mt19937 random(2024);
  int forbidden = 0;
  for (int round = 0; round < 6; ++round) {
    std::vector<unsigned char> plain(ZQ_CELL_NUM, ZQ_CELL_EMPTY);
    ZQ::StrongBoard board;
    board.Reset(ZQ_GRID_NUM, ZQ::RuleRenju, 0);
    // Black's stones cluster in the middle, where its lines cross.
    for (int stone = 0; stone < 70; ++stone) {
      const int side = stone % 2;
      int index;
      do {
        const int span = side == 0 ? 7 : ZQ_GRID_NUM;
        const int x = (ZQ_GRID_NUM - span) / 2 + static_cast<int>(random() % span);
        const int y = (ZQ_GRID_NUM - span) / 2 + static_cast<int>(random() % span);
        index = x + y * ZQ_GRID_NUM;
      } while (plain[index] != ZQ_CELL_EMPTY);
      plain[index] = static_cast<unsigned char>(side);
      board.Play(board.Cells()[index], side);
    }
    ZQ::RenjuReferee referee;
    referee.Load(plain.data(), ZQ_GRID_NUM);
    for (int index = 0; index < ZQ_CELL_NUM; ++index) {
      if (plain[index] != ZQ_CELL_EMPTY) continue;
      const bool illegal = referee.IsForbidden(index, 0);
      forbidden += illegal;
      ASSERT_EQ(!illegal, board.IsLegal(board.Cells()[index], 0)) << "round " << round << " cell " << index;
      ASSERT_TRUE(board.IsLegal(board.Cells()[index], 1)) << "white may play anywhere";
    }
  }
  EXPECT_GT(forbidden, 10) << "the boards should hold forbidden points to judge";
}

}  // namespace
