// The computer's answer to a draw offer on small fixed positions, the
// player to move: yes where it is level or worse for the computer, or where
// nobody can make five any more; no where the computer is ahead.
#include "game/zqdrawjudge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/zqboard.h"

namespace {

struct Stone {
  int x, y;
};

struct JudgeCase {
  const char* name;
  std::vector<Stone> computer;  // 0 in the board array
  std::vector<Stone> player;    // 1
  int accepts;
};

class DrawJudgeTest : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(DrawJudgeTest, AcceptsOnlyWhatAFairOpponentWould) {
  const JudgeCase& c = GetParam();
  std::vector<uint8_t> board(ZQ_CELL_NUM, ZQ_CELL_EMPTY);
  for (const Stone& s : c.computer) board[s.x + s.y * ZQ_GRID_NUM] = 0;
  for (const Stone& s : c.player) board[s.x + s.y * ZQ_GRID_NUM] = 1;
  ZQ::DrawJudge judge;
  // The player is black: the computer's stones are white.
  EXPECT_EQ(c.accepts, judge.Accepts(board, ZQ::RuleFreestyle, 1)) << "the computer's value " << judge.LastValue();
  EXPECT_EQ(c.accepts, judge.Accepts(board, ZQ::RuleFreestyle, 1)) << "the same answer when asked again";
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DrawJudgeTest,
    ::testing::Values(
        JudgeCase{"EmptyBoardIsLevel", {}, {}, 1},
        JudgeCase{"OneStoneEach", {{7, 8}}, {{7, 7}}, 1},
        JudgeCase{"PlayersOpenThreeToMove", {{3, 3}, {12, 12}}, {{6, 7}, {7, 7}, {8, 7}}, 1},
        JudgeCase{"ComputersOpenFour", {{5, 7}, {6, 7}, {7, 7}, {8, 7}}, {{3, 3}, {7, 3}, {11, 3}, {2, 12}}, 0},
        JudgeCase{"ComputersFourCrossingAThree",
                  {{6, 7}, {7, 7}, {8, 7}, {7, 8}, {7, 9}, {7, 6}},
                  {{5, 7}, {3, 3}, {11, 3}, {2, 12}, {12, 12}},
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
