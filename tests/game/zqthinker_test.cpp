// The computer's think on a thread of its own: the reply is the search's, a
// cancelled think leaves nothing behind, and the next think is whole.
#include "game/zqthinker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

const size_t kTableBytes = size_t{1} << 20;

// A middle game: a few stones of each side around the centre.
std::vector<uint8_t> MiddleGame() {
  std::vector<uint8_t> board(ZQ_CELL_NUM, ZQ_CELL_EMPTY);
  const int stones[][3] = {{7, 7, 1}, {8, 8, 0}, {6, 8, 1}, {8, 6, 0}, {7, 9, 1}, {9, 7, 0}, {5, 9, 1}};
  for (const auto& s : stones) board[s[0] + s[1] * ZQ_GRID_NUM] = static_cast<uint8_t>(s[2]);
  return board;
}

// A node budget makes the search answer the same every time.
ZQ::SearchLimits NodeBudget() {
  ZQ::SearchLimits limits;
  limits.nMaxNodes = 20000;
  return limits;
}

// Waits for the reply; a search that never answers fails the test instead of hanging it.
bool AwaitReply(ZQ::Thinker* thinker, ZQ::SearchReport* reply) {
  for (int tries = 0; tries < 60000; ++tries) {
    if (thinker->TakeReply(reply)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

ZQ::SearchReport SameSearchAtOnce(const std::vector<uint8_t>& board) {
  ZQ::StrongSearch search(ZQ_GRID_NUM, kTableBytes);
  return search.Think(board.data(), NodeBudget());
}

TEST(Thinker, TheReplyIsTheSearchsAndEndsTheThink) {
  const std::vector<uint8_t> board = MiddleGame();
  ZQ::StrongSearch search(ZQ_GRID_NUM, kTableBytes);
  ZQ::Thinker thinker;
  EXPECT_EQ(0, thinker.IsThinking());
  thinker.Start(&search, board, NodeBudget());
  EXPECT_EQ(1, thinker.IsThinking());
  ZQ::SearchReport reply;
  ASSERT_TRUE(AwaitReply(&thinker, &reply));
  EXPECT_EQ(0, thinker.IsThinking());
  EXPECT_EQ(0, thinker.TakeReply(&reply)) << "a reply is taken once";
  const ZQ::SearchReport expected = SameSearchAtOnce(board);
  EXPECT_EQ(expected.x, reply.x);
  EXPECT_EQ(expected.y, reply.y);
  EXPECT_EQ(expected.value, reply.value);
}

// A cancelled think leaves no reply, and the next one answers in full: the
// request to stop does not outlive the think it was meant for.
TEST(Thinker, ACancelledThinkLeavesNothingBehind) {
  const std::vector<uint8_t> board = MiddleGame();
  ZQ::StrongSearch search(ZQ_GRID_NUM, kTableBytes);
  ZQ::Thinker thinker;
  // No limit at all: only the cancel ends it (or the search's own end).
  thinker.Start(&search, board, ZQ::SearchLimits());
  thinker.Cancel();
  EXPECT_EQ(0, thinker.IsThinking());
  ZQ::SearchReport reply;
  EXPECT_EQ(0, thinker.TakeReply(&reply));

  search.NewGame();
  thinker.Start(&search, board, NodeBudget());
  ASSERT_TRUE(AwaitReply(&thinker, &reply));
  const ZQ::SearchReport expected = SameSearchAtOnce(board);
  EXPECT_EQ(expected.x, reply.x);
  EXPECT_EQ(expected.y, reply.y);
  EXPECT_EQ(expected.nodes, reply.nodes);
}

// A cancel that comes after the search has answered, before the reply is
// taken, must not reach the next think either.
TEST(Thinker, ACancelAfterTheAnswerLeavesTheNextThinkWhole) {
  const std::vector<uint8_t> board = MiddleGame();
  ZQ::StrongSearch search(ZQ_GRID_NUM, kTableBytes);
  ZQ::Thinker thinker;
  thinker.Start(&search, board, NodeBudget());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  thinker.Cancel();

  search.NewGame();
  ZQ::SearchReport reply;
  thinker.Start(&search, board, NodeBudget());
  ASSERT_TRUE(AwaitReply(&thinker, &reply));
  EXPECT_EQ(SameSearchAtOnce(board).nodes, reply.nodes);
}

}  // namespace
