#include "ai/zqnegascout_tt_hh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/ai/zqaitestboard.h"
#include "tests/ai/zqtestengine.h"

namespace {

using ZQTest::Line;
using ZQTest::MakeBoard;
using ZQTest::Stones;

const int kAnyValue = 123456;  // the case does not fix the root value

struct ChooseCase {
  const char* name;
  ZQTest::Board board;
  int x, y;  // m_ChosenMove afterwards
  int value;
  int finished;
  bool triesMove;  // false: the search tried no move at the root
};

void PrintTo(const ChooseCase& c, std::ostream* os) { *os << c.name; }

class ChooseMoveCase : public ::testing::TestWithParam<ChooseCase> {};

TEST_P(ChooseMoveCase, PicksTheCellAndReportsTheOutcome) {
  const ChooseCase& c = GetParam();
  ZQTest::TestEngine engine;
  ZQTest::Board board = c.board;
  engine.ChooseMove(board.data(), 0);

  EXPECT_EQ(c.x, engine.m_ChosenMove.x);
  EXPECT_EQ(c.y, engine.m_ChosenMove.y);
  if (c.value != kAnyValue) {
    EXPECT_EQ(c.value, engine.LastValue());
  }
  EXPECT_EQ(c.finished, engine.m_bFinished);
  // Only the chosen cell may change, and it now holds the engine's stone.
  const int chosen = c.y * ZQ_GRID_NUM + c.x;
  EXPECT_EQ(0, board[chosen]);
  for (int i = 0; i < ZQ_CELL_NUM; ++i) {
    if (i == chosen) continue;
    ASSERT_EQ(c.board[i], board[i]) << "cell " << i;
  }
  EXPECT_EQ(c.triesMove, c.board[chosen] == ZQ_CELL_EMPTY);
}

// An open four of side 0 along row 7 (and the two cells that finish it).
const Stones kOwnFour = Line(0, 5, 7, 1, 0, 4) + Stones{{7, 9, 1}, {8, 10, 1}};

INSTANTIATE_TEST_SUITE_P(
    Positions, ChooseMoveCase,
    ::testing::Values(
        // (9, 7) has the higher weight of the two winning cells, so it is tried first.
        ChooseCase{"CompletesItsFive", MakeBoard(kOwnFour), 9, 7, 9999, 1, true},
        ChooseCase{"BlocksTheOpponentsFour", MakeBoard(Line(1, 5, 7, 1, 0, 4) + Stones{{4, 7, 0}}), 9, 7, kAnyValue,
                   0, true},
        // Every move loses: the first of the root's order, the heaviest cell
        // first in row-major order, is played.
        ChooseCase{"LostPlaysTheFirstRootMove", MakeBoard(Line(1, 5, 7, 1, 0, 4)), 6, 6, -9999, 1, true},
        // A decided board: nothing is tried and the centre, where the engine
        // starts, is written over.
        ChooseCase{"OpponentAlreadyHasFive", MakeBoard(Line(1, 3, 7, 1, 0, 5) + Stones{{3, 8, 0}}), 7, 7, -9999, 1,
                   false},
        ChooseCase{"OwnFiveAlreadyStands", MakeBoard(Line(0, 3, 7, 1, 0, 5) + Stones{{3, 8, 1}}), 7, 7, 9999, 1,
                   false},
        ChooseCase{"FullBoard", ZQTest::FullBoardWithoutFive(), 7, 7, -20000, 1, false},
        ChooseCase{"EmptyBoardIsNotDecided", MakeBoard({}), 7, 7, -20000, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NegaScout, EndsWithTheKeysOfThePositionHandedIn) {
  ZQTest::TestEngine engine;
  const ZQTest::Board start = MakeBoard(Line(0, 6, 6, 1, 1, 2) + Line(1, 8, 6, 0, 1, 2) + Stones{{5, 9, 1}});
  ZQTest::Board board = start;
  engine.ChooseMove(board.data(), 0);
  const uint32_t slot = engine.SlotKey();
  const uint64_t check = engine.CheckKey();
  // Folding the same position in again must undo exactly the search's fold.
  engine.ComputeKeys(start.data());
  EXPECT_EQ(slot, engine.SlotKey());
  engine.ComputeKeys(start.data());
  EXPECT_EQ(check, engine.CheckKey());
}

TEST(NegaScout, DecidedFlagStaysSetUntilTheGameClearsIt) {
  ZQTest::TestEngine engine;
  ZQTest::Board won = MakeBoard(kOwnFour);
  engine.ChooseMove(won.data(), 0);
  ASSERT_EQ(1, engine.m_bFinished);
  ZQTest::Board quiet = MakeBoard({{7, 7, 1}});
  engine.ChooseMove(quiet.data(), 0);
  EXPECT_EQ(1, engine.m_bFinished);
  engine.m_bFinished = 0;
  engine.ChooseMove(quiet.data(), 0);
  EXPECT_EQ(0, engine.m_bFinished);
}

// The full-width search the pruning, the table and the ordering must agree
// with: five ends a line at inner nodes, leaves are assessed for the side to move.
int Negamax(ZQTest::Board& board, int depth, int rootDepth, ZQ::Eveluation& eveluation, ZQ::MoveGenerator& generator) {
  const int side = (rootDepth - depth) % 2;
  const int value = eveluation.Assess(board.data(), side);
  if (depth <= 0 || std::abs(value) == ZQ_WIN_SCORE) return value;
  const int count = generator.Generate(board.data(), depth, side);
  int best = -ZQ_SEARCH_INFINITY;
  for (int i = 0; i < count; ++i) {
    const ZQ::MoveEntry& m = generator.Moves(depth)[i];
    board[m.y * ZQ_GRID_NUM + m.x] = static_cast<unsigned char>(side);
    best = std::max(best, -Negamax(board, depth - 1, rootDepth, eveluation, generator));
    board[m.y * ZQ_GRID_NUM + m.x] = ZQ_CELL_EMPTY;
  }
  return best;
}

TEST(NegaScout, RootValueIsTheFullWidthValue) {
  ZQ::Eveluation eveluation;
  ZQ::MoveGenerator generator;
  unsigned seed = 5;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>(seed >> 16);
  };
  for (int position = 0; position < 40; ++position) {
    // A cluster of stones of both colours around a random centre.
    ZQTest::Board board = MakeBoard({});
    const int cx = 4 + next() % 7, cy = 4 + next() % 7;
    for (int n = 2 + next() % 40; n > 0; --n) {
      board[(cy + next() % 7 - 3) * ZQ_GRID_NUM + cx + next() % 7 - 3] = static_cast<unsigned char>(next() % 2);
    }
    ZQTest::TestEngine engine;
    ZQTest::Board searched = board;
    engine.ChooseMove(searched.data(), 0);
    EXPECT_EQ(Negamax(board, 2, 2, eveluation, generator), engine.LastValue()) << "position " << position;
  }
}

struct Turn {
  int x, y, value, nodes;
  bool operator==(const Turn& o) const { return x == o.x && y == o.y && value == o.value && nodes == o.nodes; }
};

std::ostream& operator<<(std::ostream& os, const Turn& t) {
  return os << "(" << t.x << "," << t.y << " v" << t.value << " n" << t.nodes << ")";
}

// One engine plays both sides: the board is recoloured before each turn so
// that the side to move always owns the stones of value 0.
std::vector<Turn> SelfPlay(ZQTest::TestEngine& engine, int turns) {
  ZQTest::Board board = MakeBoard({{7, 7, 1}});
  std::vector<Turn> game;
  for (int i = 0; i < turns && !engine.m_bFinished; ++i) {
    engine.ChooseMove(board.data(), 0);
    game.push_back({engine.m_ChosenMove.x, engine.m_ChosenMove.y, engine.LastValue(), engine.NodeCount()});
    for (unsigned char& cell : board) {
      if (cell != ZQ_CELL_EMPTY) cell ^= 1;
    }
  }
  return game;
}

// The keys only pick slots and tell positions apart, so neither the seed nor
// the searches before change a move, a value or the work done.
TEST(NegaScout, SelfPlayIsTheSameForAnySeed) {
  ZQTest::TestEngine first(1);
  ZQTest::TestEngine again(1);
  ZQTest::TestEngine other(2);
  const std::vector<Turn> game = SelfPlay(first, 60);
  ASSERT_GT(game.size(), 8u);
  EXPECT_EQ(game, SelfPlay(again, 60));
  EXPECT_EQ(game, SelfPlay(other, 60));
}

}  // namespace
