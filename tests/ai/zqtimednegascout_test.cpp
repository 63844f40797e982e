// The game's search with a deadline: cut where the clock says, and the game's
// own search again once there is time.
#include "pbrain/zqtimednegascout.h"

#include <gtest/gtest.h>

#include "ai/zqopponent.h"
#include "tests/ai/zqaitestboard.h"

namespace {

using Clock = ZQ::TimedNegaScout::Clock;

// A clock that moves one millisecond each time it is read, so a deadline
// cuts the search at the same node on every run.
class WoundNegaScout : public ZQ::TimedNegaScout {
 public:
  WoundNegaScout() : TimedNegaScout(ZQ_GRID_NUM) {}
  int Reads() const { return m_nReads; }

 protected:
  Clock::time_point Now() const override { return Clock::time_point() + std::chrono::milliseconds(++m_nReads); }

 private:
  mutable int m_nReads = 0;
};

// A middle game in which both plies try many moves.
ZQTest::Board MiddleGame() {
  return ZQTest::MakeBoard({{7, 7, 1}, {8, 6, 0}, {6, 8, 1}, {8, 8, 0}, {6, 6, 1}, {9, 7, 0}, {5, 9, 1}, {7, 9, 0}});
}

void ExpectSameReply(const ZQ::OpponentReply& expected, const ZQ::OpponentReply& actual) {
  EXPECT_EQ(expected.x, actual.x);
  EXPECT_EQ(expected.y, actual.y);
  EXPECT_EQ(expected.value, actual.value);
  EXPECT_EQ(expected.nodes, actual.nodes);
  EXPECT_EQ(expected.finished, actual.finished);
}

// A cut search stores bounds of unfinished lines; the table forgets them, so
// the searches after it, on the same board and on the next move's, are the
// game's own, node for node.
TEST(TimedNegaScout, ACutSearchLeavesNothingBehind) {
  WoundNegaScout* timed = new WoundNegaScout;
  ZQ::Opponent opponent(timed);
  ZQ::Opponent game;
  ZQTest::Board board = MiddleGame();

  timed->SetDeadline(Clock::time_point() + std::chrono::milliseconds(40));
  opponent.Reply(board.data());
  EXPECT_TRUE(timed->WasCut());
  EXPECT_EQ(40, timed->Reads()) << "the clock is read once a node up to the cut, then no more";

  timed->SetDeadline(Clock::time_point::max());
  ZQTest::Board same = MiddleGame();
  for (int move = 0; move < 2; ++move) {
    SCOPED_TRACE(move);
    board = same;
    const ZQ::OpponentReply reply = opponent.Reply(board.data());
    EXPECT_FALSE(timed->WasCut());
    const ZQ::OpponentReply expected = game.Reply(same.data());
    ExpectSameReply(expected, reply);
    EXPECT_GT(reply.nodes, 40) << "the cut came in the middle of a search";
    same[4 * ZQ_GRID_NUM + 4 + move] = 1;  // the opponent's answer
  }
}

// With a deadline the search does not reach, it is the game's search.
TEST(TimedNegaScout, AnUncutSearchIsTheGamesOwn) {
  for (int depth = 1; depth <= 2; ++depth) {
    SCOPED_TRACE(depth);
    ZQ::TimedNegaScout* timed = new ZQ::TimedNegaScout(ZQ_GRID_NUM);
    ZQ::Opponent opponent(timed);
    ZQ::Opponent game;
    opponent.SetDepth(depth);
    game.SetDepth(depth);
    timed->SetDeadline(Clock::now() + std::chrono::hours(1));
    ZQTest::Board board = MiddleGame();
    ZQTest::Board same = MiddleGame();
    const ZQ::OpponentReply reply = opponent.Reply(board.data());
    EXPECT_FALSE(timed->WasCut());
    ExpectSameReply(game.Reply(same.data()), reply);
    EXPECT_EQ(same, board);
  }
}

}  // namespace
