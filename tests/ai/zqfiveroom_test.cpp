// Whether anyone can still make five: a board whose every line of five holds
// stones of both sides is a draw whatever is played, empty cells or not.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai/zqboard.h"
#include "ai/zqfiveroom.h"

namespace {

// Runs of at most two along every line, so every line of five holds at least
// two stones of each side: with one of them taken away it is still blocked.
unsigned char Blocked(int x, int y) { return (x + 2 * y) % 4 < 2 ? 1 : 0; }

struct RoomCase {
  const char* name;
  std::vector<std::pair<int, int>> cleared;  // cells emptied on the blocked board
  unsigned char fill;                        // then the first four cleared take this, unless empty
  int room;
};

class FiveRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(FiveRoom, OpenLinesLeaveRoom) {
  const RoomCase& c = GetParam();
  std::vector<unsigned char> board(ZQ_CELL_NUM);
  for (int i = 0; i < ZQ_CELL_NUM; ++i) board[i] = Blocked(i % ZQ_GRID_NUM, i / ZQ_GRID_NUM);
  for (size_t k = 0; k < c.cleared.size(); ++k) {
    const int cell = c.cleared[k].first + c.cleared[k].second * ZQ_GRID_NUM;
    board[cell] = k < 4 ? c.fill : ZQ_CELL_EMPTY;
  }
  EXPECT_EQ(c.room, ZQ::HasRoomForFive(board.data(), ZQ_GRID_NUM));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FiveRoom,
    ::testing::Values(
        RoomCase{"FullAndBlocked", {}, ZQ_CELL_EMPTY, 0},
        RoomCase{"EmptyCellsInBlockedLines", {{7, 7}, {0, 0}, {14, 14}, {3, 11}, {11, 2}}, ZQ_CELL_EMPTY, 0},
        RoomCase{"AnEmptyRow", {{3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}, ZQ_CELL_EMPTY, 1},
        RoomCase{"FourOfOneSideAndAGap", {{3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}, 0, 1},
        RoomCase{"FourOfTheOtherSideAndAGap", {{3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}, 1, 1},
        RoomCase{"FourOfOneSideThenTheOthers", {{3, 6}, {4, 6}, {5, 6}, {6, 6}}, 1, 0},
        RoomCase{"LastColumnTop", {{14, 10}, {14, 11}, {14, 12}, {14, 13}, {14, 14}}, ZQ_CELL_EMPTY, 1},
        RoomCase{"DiagonalToTheTopRight", {{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}}, ZQ_CELL_EMPTY, 1},
        RoomCase{"AntiDiagonalToTheBottomRight", {{10, 4}, {11, 3}, {12, 2}, {13, 1}, {14, 0}}, ZQ_CELL_EMPTY, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FiveRoom, AnEmptyBoardOfAnySizeHasRoom) {
  for (int grid : {ZQ_MIN_GRID_NUM, ZQ_GRID_NUM, ZQ_MAX_GRID_NUM}) {
    std::vector<unsigned char> board(grid * grid, ZQ_CELL_EMPTY);
    EXPECT_EQ(1, ZQ::HasRoomForFive(board.data(), grid)) << grid;
  }
}

}  // namespace
