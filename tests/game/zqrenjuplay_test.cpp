// Play under the rules other than freestyle, through the game layer's own
// operations with the real classic opponent and a recording view: what wins
// under each rule, and black's forbidden points, which the player is shown
// and may not play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ai/zqrenju.h"
#include "core/zqconfiginfo.h"
#include "game/zqchessobject.h"
#include "gfx/zqsheetlayout.h"
#include "tests/game/zqforbiddenposition.h"
#include "tests/game/zqrecordingview.h"
#include "tests/game/zqtestgamelayer.h"

namespace {

const wchar_t kPlayerWon[] = L"英雄哦,这么都能赢~!";
const wchar_t kRefusedTitle[] = L"此路不通";

enum Outcome { kWon, kGoesOn, kRefused };

struct RunCase {
  const char* name;
  int32_t rule;
  int32_t white;   // the player's colour
  int length;      // the player's run on row 1 from column 1
  bool standing;   // the whole run stands and the click goes far off; otherwise the click is its third stone
  Outcome outcome;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// A game begun under rule with the player's colour white (1) or black (0),
// the player first, against the real classic opponent.
class RuledGame : public ::testing::Test {
 protected:
  void Begin(int32_t rule, int32_t white) {
    m_Config.m_nRule = rule;
    m_Config.m_bPlayerWhite = white;
    m_Layer.SetView(&m_View);
    m_Layer.CreateOpponent();
    m_Layer.NewGame();
  }

  void ClickAt(int x, int y) { m_Layer.ClickAt(x, y); }

  std::vector<uint8_t> Board() const {
    std::vector<uint8_t> board;
    m_Layer.BuildBoard(board);
    return board;
  }

  ZQ::ConfigInfo m_Config;
  ZQTest::TestGameLayer m_Layer;
  ZQTest::RecordingView m_View;
};

class RuleOutcome : public RuledGame, public ::testing::WithParamInterface<RunCase> {
 protected:
  void SetUp() override { Begin(GetParam().rule, GetParam().white); }
};

// The player's run on row 1, completed by a click in its middle (or, where
// the stones already stand, followed by a click far off): five wins under
// every rule; six wins under freestyle, and under renju for white only; black
// may not make six at all, and six that stand win nothing.
TEST_P(RuleOutcome, TheRunIsJudgedByTheRule) {
  const RunCase& c = GetParam();
  const int pool = c.white ? ZQ::GameLayer::kWhitePool : ZQ::GameLayer::kBlackPool;
  const int clickX = c.standing ? 10 : 3;
  const int clickY = c.standing ? 10 : 1;
  for (int x = 1; x <= c.length; ++x)
    if (c.standing || x != clickX) m_Layer.PlaceStone(x, 1, pool);
  m_Layer.FindForbiddenPoints();
  ClickAt(clickX, clickY);

  EXPECT_EQ(c.outcome == kWon, m_Layer.IsGameOver());
  EXPECT_EQ(c.outcome != kRefused, m_Layer.IsOccupied(clickX, clickY));
  EXPECT_EQ(c.outcome != kGoesOn, m_View.m_bMessageShown);
  if (c.outcome == kWon) {
    EXPECT_EQ(kPlayerWon, m_View.m_strMessage);
  }
  if (c.outcome == kRefused) {
    EXPECT_EQ(kRefusedTitle, m_View.m_strTitle);
    EXPECT_EQ(0, m_Layer.IsOccupied(clickX, clickY));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RuleOutcome,
    ::testing::Values(RunCase{"FreestyleSixWins", ZQ::kRuleFreestyle, 1, 6, false, kWon},
                      RunCase{"FreestyleBlackSixWins", ZQ::kRuleFreestyle, 0, 6, false, kWon},
                      RunCase{"ExactFiveFiveWins", ZQ::kRuleExactFive, 1, 5, false, kWon},
                      RunCase{"ExactFiveSixGoesOn", ZQ::kRuleExactFive, 1, 6, false, kGoesOn},
                      RunCase{"ExactFiveBlackSixGoesOn", ZQ::kRuleExactFive, 0, 6, false, kGoesOn},
                      RunCase{"RenjuWhiteSixWins", ZQ::kRuleRenju, 1, 6, false, kWon},
                      RunCase{"RenjuWhiteFiveWins", ZQ::kRuleRenju, 1, 5, false, kWon},
                      RunCase{"RenjuBlackFiveWins", ZQ::kRuleRenju, 0, 5, false, kWon},
                      RunCase{"RenjuBlackSixIsRefused", ZQ::kRuleRenju, 0, 6, false, kRefused},
                      RunCase{"RenjuBlackSixStandingWinsNothing", ZQ::kRuleRenju, 0, 6, true, kGoesOn}),
    [](const auto& info) { return std::string(info.param.name); });

// Renju with the player black, to move, in a fixed position: the player's
// forbidden points are exactly the referee's; a click on one is refused with
// the message and moves neither side, and a legal click plays as ever.
class RenjuPlayer : public RuledGame {
 protected:
  void SetUp() override { Begin(ZQ::kRuleRenju, 0); }

  // The referee's verdict on every empty cell of the board, for the player's stones.
  std::vector<int> RefereesPoints() const {
    const std::vector<uint8_t> board = Board();
    ZQ::RenjuReferee referee;
    referee.Load(board.data(), 15);
    std::vector<int> points;
    for (int cell = 0; cell < 225; ++cell)
      if (board[cell] == 255 && referee.IsForbidden(cell, 1)) points.push_back(cell);
    return points;
  }
};

TEST_F(RenjuPlayer, TheForbiddenPointsAreTheReferees) {
  EXPECT_TRUE(m_Layer.ForbiddenCells().empty()) << "an empty board has none";
  ZQTest::SetUpForbiddenPosition(&m_Layer);
  m_Layer.FindForbiddenPoints();
  const std::vector<int> expected = RefereesPoints();
  EXPECT_EQ(expected, m_Layer.ForbiddenCells());
  for (int cell : {7 + 7 * 15, 4 + 1 * 15, 13 + 10 * 15})
    EXPECT_TRUE(m_Layer.ForbiddenCells().end() !=
                std::find(m_Layer.ForbiddenCells().begin(), m_Layer.ForbiddenCells().end(), cell))
        << cell;
  EXPECT_TRUE(m_Layer.ForbiddenCells().end() ==
              std::find(m_Layer.ForbiddenCells().begin(), m_Layer.ForbiddenCells().end(), 4 + 10 * 15));
}

TEST_F(RenjuPlayer, AForbiddenClickIsRefusedAndALegalOnePlays) {
  ZQTest::SetUpForbiddenPosition(&m_Layer);
  m_Layer.FindForbiddenPoints();
  const std::vector<uint8_t> before = Board();
  for (const auto& point : {std::pair<int, int>{7, 7}, {4, 1}, {13, 10}}) {
    m_View.m_bMessageShown = 0;
    ClickAt(point.first, point.second);
    EXPECT_EQ(before, Board()) << "neither side moved";
    EXPECT_EQ(1, m_View.m_bMessageShown);
    EXPECT_EQ(kRefusedTitle, m_View.m_strTitle);
    EXPECT_EQ(0, m_Layer.IsGameOver());
  }
  ClickAt(4, 10);
  EXPECT_EQ(1, m_Layer.IsOccupied(4, 10));
  const std::vector<uint8_t> after = Board();
  EXPECT_EQ(before.size(), after.size());
  int moved = 0;
  for (size_t i = 0; i < after.size(); ++i) moved += after[i] != before[i];
  EXPECT_EQ(2, moved) << "the player's stone and the computer's reply";
  EXPECT_EQ(RefereesPoints(), m_Layer.ForbiddenCells()) << "found again for the next turn";
}

// A take-back returns the turn, and with it the forbidden points of the
// position the player is back at; the status beside the toolbar names the rule.
TEST_F(RenjuPlayer, ATakeBackFindsTheForbiddenPointsAgain) {
  EXPECT_EQ(ZQ::kRuleRenju, m_View.m_Status.m_nRule);
  ZQTest::SetUpForbiddenPosition(&m_Layer);
  m_Layer.FindForbiddenPoints();
  const std::vector<int> before = m_Layer.ForbiddenCells();
  ClickAt(4, 10);
  ASSERT_NE(before, m_Layer.ForbiddenCells()) << "the move changed them";
  ASSERT_EQ(1, m_Layer.TakeBack());
  EXPECT_EQ(before, m_Layer.ForbiddenCells());
}

// The marks are the player's alone, in the player's turn: none for white,
// none under the other rules, none once the game is given up or left.
TEST(ForbiddenPointsShown, OnlyToBlackToMoveUnderRenju) {
  const struct {
    const char* name;
    int32_t rule, white;
    int (ZQ::GameLayer::*after)();  // null: the game goes on
    bool shown;
  } cases[] = {{"renju, black", ZQ::kRuleRenju, 0, nullptr, true},
               {"renju, white", ZQ::kRuleRenju, 1, nullptr, false},
               {"freestyle, black", ZQ::kRuleFreestyle, 0, nullptr, false},
               {"exact five, black", ZQ::kRuleExactFive, 0, nullptr, false},
               {"renju, black, resigned", ZQ::kRuleRenju, 0, &ZQ::GameLayer::Resign, false},
               {"renju, black, left", ZQ::kRuleRenju, 0, &ZQ::GameLayer::EndGame, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZQ::ConfigInfo config;
    config.m_nRule = c.rule;
    config.m_bPlayerWhite = c.white;
    ZQTest::TestGameLayer layer;
    layer.CreateOpponent();
    layer.NewGame();
    // The same shapes for whichever side the player is.
    ZQTest::SetUpForbiddenPosition(&layer, c.white ? ZQ::GameLayer::kWhitePool : ZQ::GameLayer::kBlackPool);
    layer.FindForbiddenPoints();
    if (c.after) (layer.*c.after)();
    EXPECT_EQ(c.shown, !layer.ForbiddenCells().empty());
  }
}

}  // namespace
