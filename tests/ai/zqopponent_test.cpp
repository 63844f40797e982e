/*
 * Tests ZQ::Opponent from outside: Reply runs a search on a board of 0/1 stones, writes its stone
 * (0) into the board and returns the cell, value, verdict, node count and whether it moved. A
 * decided verdict outlasts later Reply calls until NewGame clears it. HasFive judges each side
 * separately. An engine handed to the constructor must have its generator, evaluator and depth 2
 * set before its ChooseMove runs.
 */
#include "ai/zqopponent.h"

#include <gtest/gtest.h>

#include "tests/ai/zqaitestboard.h"

namespace {

using ZQTest::Line;
using ZQTest::MakeBoard;
using ZQTest::Stones;

// An open four of the opponent's own stones along row 7.
const Stones kOwnFour = Line(0, 5, 7, 1, 0, 4) + Stones{{7, 9, 1}, {8, 10, 1}};

TEST(Opponent, CompletesFiveAndReportsTheGameDecided) {
  ZQ::Opponent opponent;
  const ZQTest::Board start = MakeBoard(kOwnFour);
  ZQTest::Board board = start;
  const ZQ::OpponentReply reply = opponent.Reply(board.data());
  EXPECT_EQ(9, reply.x);
  EXPECT_EQ(7, reply.y);
  EXPECT_EQ(ZQ_WIN_SCORE, reply.value);
  EXPECT_EQ(1, reply.finished);
  EXPECT_EQ(1, reply.moved);
  EXPECT_GT(reply.nodes, 0);
  // Only (9, 7), index 7 * ZQ_GRID_NUM + 9, may differ from the start, and it must hold the
  // opponent's stone 0.
  for (int i = 0; i < ZQ_CELL_NUM; ++i) EXPECT_EQ(i == 7 * ZQ_GRID_NUM + 9 ? 0 : start[i], board[i]) << i;
  EXPECT_TRUE(opponent.HasFive(board.data(), 0));
  EXPECT_FALSE(opponent.HasFive(board.data(), 1));
}

TEST(Opponent, ADecidedBoardGetsNoMoveAndNewGameClearsTheVerdict) {
  ZQ::Opponent opponent;
  const ZQTest::Board decided = MakeBoard(Line(1, 3, 7, 1, 0, 5) + Stones{{3, 8, 0}});
  EXPECT_TRUE(opponent.HasFive(decided.data(), 1));
  EXPECT_FALSE(opponent.HasFive(decided.data(), 0));
  ZQTest::Board board = decided;
  const ZQ::OpponentReply lost = opponent.Reply(board.data());
  EXPECT_EQ(0, lost.moved);
  EXPECT_EQ(1, lost.finished);

  ZQTest::Board quiet = MakeBoard({{7, 7, 1}});
  EXPECT_EQ(1, opponent.Reply(quiet.data()).finished) << "the verdict stays until a new game";
  opponent.NewGame();
  // Rebuilt so the next reply starts from the lone stone, whatever the earlier reply wrote.
  quiet = MakeBoard({{7, 7, 1}});
  const ZQ::OpponentReply reply = opponent.Reply(quiet.data());
  EXPECT_EQ(0, reply.finished);
  EXPECT_EQ(1, reply.moved);
}

// An engine that records how it was wired and plays the first empty cell.
class WiringProbe : public ZQ::SearchEngine {
 public:
  void ChooseMove(unsigned char* board, int side) override {
    ++m_nCalls;
    // Checked inside the call, so wiring done only after ChooseMove would leave this false.
    m_bWired = m_pGenerator != nullptr && m_pEvaluator != nullptr && m_nDepth == 2;
    // Row-major scan: with the stone at (0, 0), cell 1 is first free, giving x = 1, y = 0.
    int cell = 0;
    while (board[cell] != ZQ_CELL_EMPTY) ++cell;
    m_ChosenMove = {static_cast<unsigned char>(cell % ZQ_GRID_NUM), static_cast<unsigned char>(cell / ZQ_GRID_NUM), 0};
    board[cell] = static_cast<unsigned char>(side);
  }
  int m_nCalls = 0;
  bool m_bWired = false;
};

TEST(Opponent, WiresAnInjectedEngineTheSameWay) {
  WiringProbe* probe = new WiringProbe;
  ZQ::Opponent opponent(probe);
  ZQTest::Board board = MakeBoard({{0, 0, 1}});
  const ZQ::OpponentReply reply = opponent.Reply(board.data());
  EXPECT_EQ(1, probe->m_nCalls);
  EXPECT_TRUE(probe->m_bWired);
  EXPECT_EQ(1, reply.x);
  EXPECT_EQ(0, reply.y);
  EXPECT_EQ(1, reply.moved);
  EXPECT_EQ(0, reply.value) << "an engine without statistics reports none";
  EXPECT_EQ(0, board[1]);
}

}  // namespace
