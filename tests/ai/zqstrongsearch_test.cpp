// The strong search: tactics it must never miss, limits it must obey.
#include "ai/zqstrongsearch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include "ai/zqrenju.h"
#include "tests/ai/zqaitestboard.h"

namespace {

using ZQTest::Line;
using ZQTest::Stones;

// Builds a row-major board with the cell at y * gridNum + x holding the stone's side. Cells with
// no stone stay ZQ_CELL_EMPTY, and a later stone on the same cell overwrites an earlier one.
std::vector<unsigned char> MakeBoard(int gridNum, const Stones& stones) {
  std::vector<unsigned char> board(gridNum * gridNum, ZQ_CELL_EMPTY);
  for (const ZQTest::Stone& s : stones) board[s.y * gridNum + s.x] = static_cast<unsigned char>(s.side);
  return board;
}

// A position and the set of acceptable replies; the search passes if it plays any one of them.
struct TacticCase {
  const char* name;
  Stones stones;
  std::vector<std::pair<int, int>> answers;  // every cell that solves it
};

void PrintTo(const TacticCase& c, std::ostream* os) { *os << c.name; }

class StrongTactic : public ::testing::TestWithParam<TacticCase> {};

// Only a node budget bounds this think, so the result does not depend on how fast the machine is.
TEST_P(StrongTactic, IsSolved) {
  const TacticCase& c = GetParam();
  ZQ::StrongSearch search(ZQ_GRID_NUM, 1 << 20);
  ZQ::SearchLimits limits;
  limits.nMaxNodes = 200000;
  const std::vector<unsigned char> board = MakeBoard(ZQ_GRID_NUM, c.stones);
  const ZQ::SearchReport report = search.Think(board.data(), limits);
  bool solved = false;
  // Ors over every listed answer, so a case with several winning or saving cells accepts whichever
  // one the search picks.
  for (const auto& answer : c.answers) solved = solved || (answer.first == report.x && answer.second == report.y);
  EXPECT_TRUE(solved) << "played " << report.x << "," << report.y;
}

INSTANTIATE_TEST_SUITE_P(
    Tactics, StrongTactic,
    ::testing::Values(
        TacticCase{"FiveInOne", Line(0, 3, 3, 1, 1, 4) + Line(1, 7, 9, 1, 0, 4), {{7, 7}, {2, 2}}},
        TacticCase{"BlocksAFour", Line(1, 4, 6, 0, 1, 4) + Stones{{4, 5, 0}, {8, 8, 0}, {9, 9, 0}}, {{4, 10}}}));

// Renju, black to move (the stones 0): a point that would look best is forbidden.
struct RenjuCase {
  const char* name;
  Stones stones;
  std::pair<int, int> forbidden;
};

void PrintTo(const RenjuCase& c, std::ostream* os) { *os << c.name; }

class StrongRenju : public ::testing::TestWithParam<RenjuCase> {};

// The referee first confirms that the point really is forbidden for stone 0, so the test cannot
// pass on a position where nothing was forbidden.
TEST_P(StrongRenju, BlackNeverPlaysAForbiddenPoint) {
  const RenjuCase& c = GetParam();
  const std::vector<unsigned char> board = MakeBoard(ZQ_GRID_NUM, c.stones);
  ZQ::RenjuReferee referee;
  referee.Load(board.data(), ZQ_GRID_NUM);
  ASSERT_TRUE(referee.IsForbidden(c.forbidden.second * ZQ_GRID_NUM + c.forbidden.first, 0));
  ZQ::StrongSearch search(ZQ_GRID_NUM, 1 << 20);
  // The rule is set before Think so that the search judges stone 0's moves under renju.
  search.SetRule(ZQ::RuleRenju, 0);
  ZQ::SearchLimits limits;
  limits.nMaxNodes = 50000;
  const ZQ::SearchReport report = search.Think(board.data(), limits);
  // Asserted first, because a report of -1 would index outside the board in the referee call
  // below.
  ASSERT_GE(report.x, 0);
  EXPECT_NE(c.forbidden, std::make_pair(report.x, report.y));
  EXPECT_FALSE(referee.IsForbidden(report.y * ZQ_GRID_NUM + report.x, 0)) << report.x << "," << report.y;
  EXPECT_LT(report.value, ZQ::kStrongWinValue - 1) << "a forbidden five wins nothing";
}

// White stones kept near the corners, away from the black shapes built around the centre.
const Stones kFarWhite = {{12, 12, 1}, {1, 12, 1}, {12, 1, 1}};

INSTANTIATE_TEST_SUITE_P(
    Forbidden, StrongRenju,
    ::testing::Values(RenjuCase{"DoubleThree", Line(0, 5, 7, 1, 0, 2) + Line(0, 7, 5, 0, 1, 2) + kFarWhite, {7, 7}},
                      RenjuCase{"DoubleFour", Line(0, 3, 7, 1, 0, 3) + Line(0, 6, 3, 0, 1, 3) + kFarWhite, {6, 7}},
                      RenjuCase{"Overline", Line(0, 2, 7, 1, 0, 3) + Line(0, 6, 7, 1, 0, 2) + kFarWhite, {5, 7}},
                      // White's four on row 10 has one open end, where black
                      // would make two open threes: black has lost, and must
                      // not block there all the same.
                      RenjuCase{"TheOnlyBlock",
                                Line(1, 3, 10, 1, 0, 4) + Stones{{2, 10, 0}} + Line(0, 7, 8, 0, 1, 2) +
                                    Line(0, 5, 8, 1, 1, 2) + Stones{{12, 2, 1}, {2, 2, 1}, {12, 5, 0}},
                                {7, 10}}));

// Node-limited thinks repeat exactly: a fresh engine and one that played
// before give the same answers, to the node, on every machine. A change to
// the search's choices changes the recorded checksum on purpose.
uint64_t Checksum(ZQ::StrongSearch* search) {
  // Four fixed positions, searched in this order; reordering them or changing any of them changes
  // the checksum.
  const Stones positions[] = {
      Stones{{7, 7, 1}},
      Line(0, 6, 6, 1, 1, 2) + Line(1, 6, 8, 1, 0, 3),
      Line(0, 2, 3, 1, 0, 3) + Stones{{1, 3, 1}, {7, 5, 0}, {10, 10, 1}, {11, 12, 1}, {8, 8, 1}},
      Stones{{7, 7, 0}, {8, 8, 1}, {6, 8, 0}, {8, 6, 1}, {9, 9, 0}, {5, 9, 1}, {7, 9, 0}, {6, 6, 1}},
  };
  uint64_t sum = 0;
  ZQ::SearchLimits limits;
  limits.nMaxNodes = 20000;
  for (const Stones& stones : positions) {
    search->NewGame();
    const ZQ::SearchReport report = search->Think(MakeBoard(ZQ_GRID_NUM, stones).data(), limits);
    for (long long part : {static_cast<long long>(report.x), static_cast<long long>(report.y),
                           static_cast<long long>(report.value), static_cast<long long>(report.depth), report.nodes}) {
      // Folds each part in order with a multiply-add that wraps modulo 2^64. For example, x = 7
      // gives 7, then y = 6 gives 7 * 1000003 + 6 = 7000027. Negative values such as a losing
      // score wrap when cast, so the sign still changes the sum.
      sum = sum * 1000003u + static_cast<uint64_t>(part);
    }
  }
  return sum;
}

// Two fresh engines must agree, and the first engine, run again after it has already played, must
// still match. Any state carried between thinks that changed a choice would therefore show up.
TEST(StrongSearch, NodeLimitedThinksRepeat) {
  ZQ::StrongSearch first(ZQ_GRID_NUM, 1 << 20);
  ZQ::StrongSearch second(ZQ_GRID_NUM, 1 << 20);
  const uint64_t sum = Checksum(&first);
  EXPECT_EQ(12939045568793886170u, sum);
  EXPECT_EQ(sum, Checksum(&second));
  EXPECT_EQ(sum, Checksum(&first));
}

// The two corner stones leave the middle empty. After each reply the test places it as stone 0 and
// then swaps the colours, so the engine moves for alternate sides over six plies.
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
      // Maps 0 to 1 and 1 to 0 while empty cells stay as they are.
      for (unsigned char& cell : board) cell = cell == ZQ_CELL_EMPTY ? cell : static_cast<unsigned char>(1 - cell);
    }
  }
}

// With no empty cell left, the search reports the coordinates -1, -1 in place of a move.
TEST(StrongSearch, AFullBoardHasNoMove) {
  ZQ::StrongSearch search(ZQ_GRID_NUM, 1 << 20);
  const ZQTest::Board board = ZQTest::FullBoardWithoutFive();
  const ZQ::SearchReport report = search.Think(board.data(), ZQ::SearchLimits());
  EXPECT_EQ(-1, report.x);
  EXPECT_EQ(-1, report.y);
}

// Sets the stop flag 20 ms after the think starts. No node, depth or time limit is set, so only
// the flag can end this think.
TEST(StrongSearch, AStopRaisedFromAnotherThreadEndsTheThinkWithALegalMove) {
  ZQ::StrongSearch search(ZQ_GRID_NUM, 1 << 20);
  const std::vector<unsigned char> board = MakeBoard(ZQ_GRID_NUM, Stones{{7, 7, 1}, {8, 8, 0}, {6, 8, 1}});
  std::atomic<bool> stop{false};
  ZQ::SearchLimits limits;
  limits.pStop = &stop;
  std::promise<ZQ::SearchReport> finished;
  std::future<ZQ::SearchReport> result = finished.get_future();
  // The lambda captures by reference; the board, limits and promise all outlive the thread because
  // it is joined below.
  std::thread thinker([&] { finished.set_value(search.Think(board.data(), limits)); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  stop.store(true);
  // Nothing else limits this think: one that ignores the flag never ends,
  // and must not hang the run.
  if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "the think ignored its stop flag";
    std::fflush(stdout);
    // Ends the process without joining, since joining a thread that never returns would hang.
    // _Exit does not flush stdio buffers, so the fflush above is needed for the failure to be
    // printed.
    std::_Exit(1);
  }
  thinker.join();
  const ZQ::SearchReport report = result.get();
  ASSERT_TRUE(report.x >= 0 && report.y >= 0);
  // The reported cell must be empty on the board the search was given, which confirms the move is
  // legal.
  EXPECT_EQ(ZQ_CELL_EMPTY, board[report.y * ZQ_GRID_NUM + report.x]);
}

}  // namespace
