// The strong search: tactics it must never miss, limits it must obey.
#include "ai/zqstrongsearch.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/ai/zqaitestboard.h"

namespace {

using ZQTest::Line;
using ZQTest::Stones;

std::vector<unsigned char> MakeBoard(int gridNum, const Stones& stones) {
  std::vector<unsigned char> board(gridNum * gridNum, ZQ_CELL_EMPTY);
  for (const ZQTest::Stone& s : stones) board[s.y * gridNum + s.x] = static_cast<unsigned char>(s.side);
  return board;
}

struct TacticCase {
  const char* name;
  Stones stones;
  std::vector<std::pair<int, int>> answers;  // every cell that solves it
};

void PrintTo(const TacticCase& c, std::ostream* os) { *os << c.name; }

class StrongTactic : public ::testing::TestWithParam<TacticCase> {};

TEST_P(StrongTactic, IsSolved) {
  const TacticCase& c = GetParam();
  ZQ::StrongSearch search(ZQ_GRID_NUM, 1 << 20);
  ZQ::SearchLimits limits;
  limits.nMaxNodes = 200000;
  const std::vector<unsigned char> board = MakeBoard(ZQ_GRID_NUM, c.stones);
  const ZQ::SearchReport report = search.Think(board.data(), limits);
  bool solved = false;
  for (const auto& answer : c.answers) solved = solved || (answer.first == report.x && answer.second == report.y);
  EXPECT_TRUE(solved) << "played " << report.x << "," << report.y;
}

INSTANTIATE_TEST_SUITE_P(
    Tactics, StrongTactic,
    ::testing::Values(
        TacticCase{"FiveInOne", Line(0, 3, 3, 1, 1, 4) + Line(1, 7, 9, 1, 0, 4), {{7, 7}, {2, 2}}},
        TacticCase{"BlocksAFour", Line(1, 4, 6, 0, 1, 4) + Stones{{4, 5, 0}, {8, 8, 0}, {9, 9, 0}}, {{4, 10}}}));

TEST(StrongSearch, PlaysALegalMoveOnTheSmallestAndLargestBoards) {
  for (int gridNum : {ZQ_MIN_GRID_NUM, ZQ_MAX_GRID_NUM}) {
    ZQ::StrongSearch search(gridNum, 1 << 20);
    std::vector<unsigned char> board = MakeBoard(gridNum, {{0, 0, 1}, {gridNum - 1, gridNum - 1, 0}});
    ZQ::SearchLimits limits;
    limits.nMaxDepth = 4;
    for (int move = 0; move < 6; ++move) {
      const ZQ::SearchReport report = search.Think(board.data(), limits);
      ASSERT_TRUE(report.x >= 0 && report.x < gridNum && report.y >= 0 && report.y < gridNum) << gridNum;
      ASSERT_EQ(ZQ_CELL_EMPTY, board[report.y * gridNum + report.x]) << gridNum;
      board[report.y * gridNum + report.x] = 0;
      for (unsigned char& cell : board) cell = cell == ZQ_CELL_EMPTY ? cell : static_cast<unsigned char>(1 - cell);
    }
  }
}

TEST(StrongSearch, AFullBoardHasNoMove) {
  ZQ::StrongSearch search(ZQ_GRID_NUM, 1 << 20);
  const ZQTest::Board board = ZQTest::FullBoardWithoutFive();
  const ZQ::SearchReport report = search.Think(board.data(), ZQ::SearchLimits());
  EXPECT_EQ(-1, report.x);
  EXPECT_EQ(-1, report.y);
}

TEST(StrongSearch, RequestStopFromAnotherThreadEndsTheThinkWithALegalMove) {
  ZQ::StrongSearch search(ZQ_GRID_NUM, 1 << 20);
  const std::vector<unsigned char> board = MakeBoard(ZQ_GRID_NUM, Stones{{7, 7, 1}, {8, 8, 0}, {6, 8, 1}});
  ZQ::SearchReport report;
  std::thread thinker([&] { report = search.Think(board.data(), ZQ::SearchLimits()); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  search.RequestStop();
  thinker.join();
  ASSERT_TRUE(report.x >= 0 && report.y >= 0);
  EXPECT_EQ(ZQ_CELL_EMPTY, board[report.y * ZQ_GRID_NUM + report.x]);
}

}  // namespace
