// Play through the game layer's own operations, under every setting: the
// real opponent, the settings object, and a view that records what the game
// tells the player. Nothing here needs a window or a display.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ai/zqsearchengine.h"
#include "core/zqconfiginfo.h"
#include "game/zqchessobject.h"
#include "game/zqgameview.h"
#include "game/zqtickcount.h"
#include "tests/game/zqrecordingview.h"
#include "tests/game/zqtestgamelayer.h"
#include "gfx/zqsheetlayout.h"

namespace {

const wchar_t kPlayerWon[] = L"英雄哦,这么都能赢~!";
const wchar_t kComputerWon[] = L"数英雄无数风流,唯独大侠狼藉而去.歇菜吧~!";
const wchar_t kBoardFull[] = L"棋盘已满,和棋!";
const wchar_t kResigned[] = L"唉,还没完就不奋斗一下?";

// An engine that must not be asked.
class RefusingEngine : public ZQ::SearchEngine {
 public:
  void ChooseMove(unsigned char*, int) override { ADD_FAILURE() << "the engine was asked"; }
};

struct Settings {
  const char* name;
  int32_t first;
  int32_t white;
};

class GamePlay : public ::testing::TestWithParam<Settings> {
 protected:
  void SetUp() override {
    m_Config.m_bPlayerFirst = GetParam().first;
    m_Config.m_bPlayerWhite = GetParam().white;
    m_Layer.SetView(&m_View);
    m_Layer.CreateOpponent();
  }

  int PlayerState() const { return GetParam().white ? 2 : 1; }
  int ComputerState() const { return 3 - PlayerState(); }
  int PlayerPool() const { return GetParam().white ? ZQ::GameLayer::kWhitePool : ZQ::GameLayer::kBlackPool; }
  int ComputerPool() const { return 1 - PlayerPool(); }

  // The player's click on an intersection, as the application delivers it.
  void ClickAt(int x, int y) {
    m_Layer.OnMouseMove(ZQ::BoardLayout::IntersectionX(x), ZQ::BoardLayout::IntersectionY(y));
    EXPECT_EQ(0, m_Layer.OnMouseUp(0)) << "the board never consumes a click";
  }

  std::vector<uint8_t> Board() const {
    std::vector<uint8_t> board;
    m_Layer.BuildBoard(board);
    return board;
  }

  // The cells of the stones of one state.
  std::vector<int> StonesOf(int state) const {
    std::vector<int> cells;
    for (int i = 0; i < 225; ++i) {
      const ZQ::ChessObject* stone = m_Layer.GetStone(i % 15, i / 15);
      if (stone && stone->GetState() == state) cells.push_back(i);
    }
    return cells;
  }

  // The burning stones' cells.
  std::vector<int> Burning() const {
    std::vector<int> cells;
    for (int i = 0; i < 225; ++i) {
      const ZQ::ChessObject* stone = m_Layer.GetStone(i % 15, i / 15);
      if (stone && stone->GetAnimation() == L"fire") cells.push_back(i);
    }
    return cells;
  }

  void ExpectDecided(const std::wstring& message) {
    EXPECT_EQ(1, m_Layer.IsPlaying());
    EXPECT_EQ(1, m_Layer.IsGameOver());
    EXPECT_EQ(L"结束", m_View.m_strCaption);
    EXPECT_EQ(0, m_View.m_bOptions) << "options stay off until the game is left";
    EXPECT_EQ(1, m_View.m_bMessageShown);
    EXPECT_EQ(L"游戏已经结束", m_View.m_strTitle);
    EXPECT_EQ(message, m_View.m_strMessage);
  }

  ZQ::ConfigInfo m_Config;
  ZQTest::TestGameLayer m_Layer;
  ZQTest::RecordingView m_View;
};

// A new game never asks the engine: the computer, when it opens, puts its
// stone on a cell with both coordinates in 5..10; the player's board is empty.
TEST_P(GamePlay, NewGameOpensWithoutTheEngine) {
  m_Layer.UseEngine(new RefusingEngine);
  for (int game = 0; game < 40; ++game) {
    m_Layer.Engine()->m_bFinished = 1;
    ASSERT_EQ(1, m_Layer.NewGame());
    EXPECT_EQ(0, m_Layer.Engine()->m_bFinished);
    EXPECT_EQ(1, m_Layer.IsPlaying());
    EXPECT_EQ(0, m_Layer.IsGameOver());
    EXPECT_EQ(0, m_View.m_bOptions);
    EXPECT_TRUE(StonesOf(PlayerState()).empty());
    const std::vector<int> opening = StonesOf(ComputerState());
    if (GetParam().first) {
      EXPECT_TRUE(opening.empty());
      continue;
    }
    ASSERT_EQ(1u, opening.size()) << "the previous game's stones are cleared";
    EXPECT_GE(opening[0] % 15, 5);
    EXPECT_LE(opening[0] % 15, 10);
    EXPECT_GE(opening[0] / 15, 5);
    EXPECT_LE(opening[0] / 15, 10);
    EXPECT_EQ(0, Board()[opening[0]]) << "the computer's stone is 0 in the board array";
  }
}

// A click places the player's stone and the computer's reply in its colour; a
// click on a taken intersection moves neither side.
TEST_P(GamePlay, ClickPlacesBothStonesAndATakenCellChangesNothing) {
  m_Layer.NewGame();
  const size_t opening = StonesOf(ComputerState()).size();
  ClickAt(2, 2);
  EXPECT_EQ(std::vector<int>{2 + 2 * 15}, StonesOf(PlayerState()));
  EXPECT_EQ(opening + 1, StonesOf(ComputerState()).size()) << "the computer answered";
  const std::vector<uint8_t> board = Board();
  EXPECT_EQ(1, board[2 + 2 * 15]);
  for (int cell : StonesOf(ComputerState())) EXPECT_EQ(0, board[cell]);
  EXPECT_EQ(0, m_Layer.IsGameOver());
  EXPECT_EQ(0, m_View.m_bMessageShown);

  ClickAt(2, 2);
  EXPECT_EQ(board, Board());
  const int reply = StonesOf(ComputerState()).back();
  ClickAt(reply % 15, reply / 15);
  EXPECT_EQ(board, Board());
}

TEST_P(GamePlay, ClicksOutsideAGameOrTheGridAreDropped) {
  ClickAt(7, 7);
  EXPECT_EQ(0, m_Layer.IsOccupied(7, 7)) << "before the first new game";
  m_Layer.NewGame();
  const std::vector<uint8_t> board = Board();
  m_Layer.OnMouseMove(1.2f, 0.5f);
  m_Layer.OnMouseUp(0);
  EXPECT_EQ(board, Board()) << "outside the grid area";
}

// The player completes five: that stone burns, the player has won.
TEST_P(GamePlay, PlayersFiveBurnsThePlayersStone) {
  m_Layer.NewGame();
  m_Layer.PlaceStone(0, 1, ComputerPool());
  for (int x = 1; x <= 4; ++x) m_Layer.PlaceStone(x, 1, PlayerPool());
  ClickAt(5, 1);
  ExpectDecided(kPlayerWon);
  EXPECT_EQ(std::vector<int>{5 + 1 * 15}, Burning());
}

// The computer completes five: its fifth stone burns, the computer has won.
TEST_P(GamePlay, ComputersFiveBurnsTheComputersStone) {
  m_Layer.NewGame();
  for (int x = 2; x <= 5; ++x) m_Layer.PlaceStone(x, 13, ComputerPool());
  ClickAt(0, 0);
  ExpectDecided(kComputerWon);
  const std::vector<int> burning = Burning();
  ASSERT_EQ(1u, burning.size());
  EXPECT_TRUE(burning[0] == 1 + 13 * 15 || burning[0] == 6 + 13 * 15) << burning[0];
  EXPECT_EQ(ComputerState(), m_Layer.GetStone(burning[0] % 15, burning[0] / 15)->GetState());
}

// Decided: a click shows the dialog again, titled "可怜的娃", with the message
// last set; nothing moves. Resigning leads there too.
TEST_P(GamePlay, ClickAfterTheEndShowsThePoorChild) {
  m_Layer.NewGame();
  for (int x = 2; x <= 5; ++x) m_Layer.PlaceStone(x, 13, ComputerPool());
  ClickAt(0, 0);
  ASSERT_EQ(1, m_Layer.IsGameOver());
  m_View.m_bMessageShown = 0;
  const std::vector<uint8_t> board = Board();
  ClickAt(9, 2);
  EXPECT_EQ(board, Board());
  EXPECT_EQ(1, m_View.m_bMessageShown);
  EXPECT_EQ(L"可怜的娃", m_View.m_strTitle);
  EXPECT_EQ(kComputerWon, m_View.m_strMessage);
}

// Resign, leave, and start afresh; the start button names each next step.
TEST_P(GamePlay, ResignEndAndFreshStart) {
  m_Layer.NewGame();
  EXPECT_EQ(L"认输", m_View.m_strCaption);
  ClickAt(3, 3);
  ASSERT_EQ(1, m_Layer.Resign());
  EXPECT_EQ(1, m_Layer.IsGameOver());
  EXPECT_EQ(L"结束", m_View.m_strCaption);
  EXPECT_EQ(1, m_View.m_bMessageShown);
  EXPECT_EQ(L"你要认输吗?", m_View.m_strTitle);
  EXPECT_EQ(kResigned, m_View.m_strMessage);
  m_View.m_bMessageShown = 0;
  const std::vector<uint8_t> board = Board();
  ClickAt(12, 12);
  EXPECT_EQ(board, Board()) << "a resigned game takes no move";
  EXPECT_EQ(L"可怜的娃", m_View.m_strTitle);
  EXPECT_EQ(kResigned, m_View.m_strMessage);
  m_View.m_bMessageShown = 0;

  ASSERT_EQ(1, m_Layer.EndGame());
  EXPECT_EQ(L"开始", m_View.m_strCaption);
  EXPECT_EQ(0, m_Layer.IsPlaying());
  EXPECT_EQ(1, m_Layer.IsGameOver());
  EXPECT_EQ(1, m_View.m_bOptions);
  EXPECT_EQ(board, Board()) << "the stones stay, undrawn";
  ClickAt(12, 12);
  EXPECT_EQ(board, Board());
  EXPECT_EQ(0, m_View.m_bMessageShown) << "a left game ignores clicks";

  m_Layer.Engine()->m_bFinished = 1;
  ASSERT_EQ(1, m_Layer.NewGame());
  EXPECT_EQ(0, m_Layer.IsOccupied(3, 3));
  EXPECT_EQ(GetParam().first ? 0u : 1u, StonesOf(ComputerState()).size());
  EXPECT_EQ(0, m_Layer.Engine()->m_bFinished);
  EXPECT_EQ(0, m_Layer.IsGameOver());
  EXPECT_EQ(1, m_Layer.IsPlaying());
  EXPECT_EQ(0, m_View.m_bOptions);
}

// Stones in runs of at most two along every line: (x + 2y) mod 4 < 2 is the
// player's colour.
bool PlayersCell(int x, int y) { return (x + 2 * y) % 4 < 2; }

// A full board without five is a draw, whoever fills the last cell: no stone
// burns. The player fills it with one cell left; with two left, the computer's
// reply does.
TEST_P(GamePlay, FullBoardWithoutFiveIsADraw) {
  for (int left : {1, 2}) {
    m_Layer.NewGame();
    m_Layer.ClearBoard();
    const int lastPlayers = 0 + 0 * 15;    // (0, 0) is the player's in the pattern
    const int lastComputers = 2 + 0 * 15;  // (2, 0) the computer's
    for (int i = 0; i < 225; ++i) {
      const bool open = i == lastPlayers || (left == 2 && i == lastComputers);
      if (open) continue;
      const int x = i % 15, y = i / 15;
      m_Layer.PlaceStone(x, y, PlayersCell(x, y) ? PlayerPool() : ComputerPool());
    }
    ClickAt(0, 0);
    ExpectDecided(kBoardFull);
    EXPECT_EQ(1, m_Layer.IsOccupied(2, 0));
    EXPECT_TRUE(Burning().empty());
    m_View.m_bMessageShown = 0;
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, GamePlay,
                         ::testing::Values(Settings{"PlayerFirstWhite", 1, 1},
                                           Settings{"PlayerFirstBlack", 1, 0},
                                           Settings{"ComputerFirstWhite", 0, 1},
                                           Settings{"ComputerFirstBlack", 0, 0},
                                           Settings{"HandEditedTwos", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The strong levels: the same game, its replies thought on a thread of
// their own and placed by the frame's update.
class StrongPlay : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    m_Config.m_nLevel = GetParam();
    m_Layer.SetView(&m_View);
    m_Layer.CreateOpponent();
    m_Layer.NewGame();
  }

  void ClickAt(int x, int y) {
    m_Layer.OnMouseMove(ZQ::BoardLayout::IntersectionX(x), ZQ::BoardLayout::IntersectionY(y));
    EXPECT_EQ(0, m_Layer.OnMouseUp(0)) << "the board never consumes a click";
  }

  // Frames until the reply stands; a search that never answers fails the
  // test instead of hanging it.
  bool AwaitReply() {
    for (int frame = 0; frame < 60000; ++frame) {
      if (m_Layer.Update()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  int Stones(int state) const {
    int count = 0;
    for (int i = 0; i < 225; ++i) {
      const ZQ::ChessObject* stone = m_Layer.GetStone(i % 15, i / 15);
      count += stone && stone->GetState() == state;
    }
    return count;
  }

  // The player is white and moves first: the computer's stones are black.
  static constexpr int kPlayer = 2;
  static constexpr int kComputer = 1;
  ZQ::ConfigInfo m_Config;
  ZQTest::TestGameLayer m_Layer;
  ZQTest::RecordingView m_View;
};

// The click places the player's stone alone and starts the think; the board
// takes no click until the reply, which a frame's update places.
TEST_P(StrongPlay, TheReplyComesAfterTheClickAndTheBoardWaitsForIt) {
  ClickAt(7, 7);
  EXPECT_EQ(1, m_Layer.IsThinking());
  EXPECT_EQ(1, m_Layer.IsAnimating()) << "frames go on while the computer thinks";
  EXPECT_EQ(1, Stones(kPlayer));
  EXPECT_EQ(0, Stones(kComputer));
  ClickAt(3, 3);
  EXPECT_EQ(0, m_Layer.IsOccupied(3, 3)) << "no click while the computer thinks";

  ASSERT_TRUE(AwaitReply());
  EXPECT_EQ(0, m_Layer.IsThinking());
  EXPECT_EQ(1, Stones(kComputer));
  EXPECT_EQ(0, m_Layer.IsGameOver());
  EXPECT_EQ(0, m_Layer.Update()) << "one reply per turn";
  ClickAt(3, 3);
  EXPECT_EQ(1, m_Layer.IsOccupied(3, 3)) << "the player's turn again";
}

// A quick reply shows no thinking sign, rather than a flash of one; a think
// that goes on shows it, until its reply stands.
TEST_P(StrongPlay, TheThinkingSignShowsOnlyForALongerThink) {
  static uint32_t s_Now;
  struct FrozenClock {
    FrozenClock() { ZQ::SetTickSource([] { return s_Now; }); }
    ~FrozenClock() { ZQ::SetTickSource(nullptr); }
  } frozen;
  s_Now = 5000;
  ClickAt(7, 7);
  ASSERT_EQ(1, m_Layer.IsThinking());
  EXPECT_EQ(0, m_Layer.ShowsThinkingSign()) << "the think has only begun";
  s_Now += 1000;
  EXPECT_EQ(1, m_Layer.ShowsThinkingSign()) << "a second into the think";
  ASSERT_TRUE(AwaitReply());
  EXPECT_EQ(0, m_Layer.ShowsThinkingSign()) << "the reply stands";
}

// Resigning, or the layer going away as the window closes, ends the think:
// its reply never reaches the board.
TEST_P(StrongPlay, ResignOrCloseCancelsTheThink) {
  const struct {
    const char* name;
    int (ZQ::GameLayer::*end)();
  } cases[] = {{"resign", &ZQ::GameLayer::Resign}, {"close", &ZQ::GameLayer::Release}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_Layer.CreateOpponent();
    m_Layer.NewGame();
    ClickAt(7, 7);
    ASSERT_EQ(1, m_Layer.IsThinking());
    (m_Layer.*c.end)();
    EXPECT_EQ(0, m_Layer.IsThinking());
    EXPECT_EQ(0, m_Layer.Update());
    EXPECT_EQ(1, Stones(kPlayer));
    EXPECT_EQ(0, Stones(kComputer));
  }
  EXPECT_EQ(kResigned, m_View.m_strMessage);
}

// The player's five ends the game at once, without a think; the computer's
// five, once its reply stands, ends it with that stone burning.
TEST_P(StrongPlay, FivesEndTheGame) {
  for (int x = 1; x <= 4; ++x) m_Layer.PlaceStone(x, 1, ZQ::GameLayer::kWhitePool);
  ClickAt(5, 1);
  EXPECT_EQ(0, m_Layer.IsThinking());
  EXPECT_EQ(1, m_Layer.IsGameOver());
  EXPECT_EQ(kPlayerWon, m_View.m_strMessage);

  m_Layer.NewGame();
  for (int x = 2; x <= 5; ++x) m_Layer.PlaceStone(x, 13, ZQ::GameLayer::kBlackPool);
  ClickAt(0, 0);
  ASSERT_TRUE(AwaitReply());
  EXPECT_EQ(1, m_Layer.IsGameOver());
  EXPECT_EQ(L"结束", m_View.m_strCaption);
  EXPECT_EQ(kComputerWon, m_View.m_strMessage);
  const ZQ::ChessObject* left = m_Layer.GetStone(1, 13);
  const ZQ::ChessObject* right = m_Layer.GetStone(6, 13);
  const ZQ::ChessObject* fifth = left ? left : right;
  ASSERT_NE(nullptr, fifth);
  EXPECT_EQ(L"fire", fifth->GetAnimation());
}

// Classic never makes the strong search, so its memory stays as it was; the
// first strong game makes it, and later games reuse it.
TEST(Levels, TheStrongSearchIsMadeAtTheFirstStrongGame) {
  ZQ::ConfigInfo config;
  ZQTest::TestGameLayer layer;
  layer.CreateOpponent();
  layer.NewGame();
  layer.OnMouseMove(ZQ::BoardLayout::IntersectionX(7), ZQ::BoardLayout::IntersectionY(7));
  layer.OnMouseUp(0);
  EXPECT_EQ(0, layer.IsThinking()) << "classic answers inside the click";
  EXPECT_EQ(nullptr, layer.StrongSearch());
  config.m_nLevel = ZQ::kLevelAdvanced;
  layer.NewGame();
  const ZQ::StrongSearch* search = layer.StrongSearch();
  EXPECT_NE(nullptr, search);
  config.m_nLevel = ZQ::kLevelMaster;
  layer.NewGame();
  EXPECT_EQ(search, layer.StrongSearch());
}

INSTANTIATE_TEST_SUITE_P(Levels, StrongPlay, ::testing::Values(ZQ::kLevelAdvanced, ZQ::kLevelMaster),
                         [](const auto& info) { return info.param == ZQ::kLevelMaster ? "Master" : "Advanced"; });

}  // namespace
