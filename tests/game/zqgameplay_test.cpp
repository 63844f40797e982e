// Play through the game layer's own operations, under every setting: the
// real opponent, the settings object, and a view that records what the game
// tells the player. Nothing here needs a window or a display.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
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

using ZQTest::RecordingView;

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

namespace {

// Take-backs at the classic level: after each take-back the board is the one
// the player had before their last stone, down to the computer's opening
// stone, which stays; with no stone of the player's left, nothing happens.
struct TakeBackCase {
  const char* name;
  int32_t first;     // the player opens
  int clicks;        // the player's moves, each on the first free cell of kCells
  int takeBacks;     // asked for afterwards
  int expectTaken;   // of which are granted
};

const int kCells[][2] = {{7, 7}, {3, 3}, {11, 11}, {3, 11}, {11, 3}, {0, 14}, {14, 0}, {14, 14}};

class TakeBack : public ::testing::TestWithParam<TakeBackCase> {
 protected:
  void SetUp() override {
    m_Config.m_bPlayerFirst = GetParam().first;
    m_Layer.SetView(&m_View);
    m_Layer.CreateOpponent();
  }

  std::vector<uint8_t> Board() const {
    std::vector<uint8_t> board;
    m_Layer.BuildBoard(board);
    return board;
  }

  // The player's move on the first free cell of kCells.
  void Move() {
    for (const auto& cell : kCells) {
      if (m_Layer.IsOccupied(cell[0], cell[1])) continue;
      m_Layer.OnMouseMove(ZQ::BoardLayout::IntersectionX(cell[0]), ZQ::BoardLayout::IntersectionY(cell[1]));
      m_Layer.OnMouseUp(0);
      return;
    }
    FAIL() << "no free cell left";
  }

  ZQ::ConfigInfo m_Config;
  ZQTest::TestGameLayer m_Layer;
  RecordingView m_View;
};

TEST_P(TakeBack, ReturnsToTheBoardBeforeThePlayersLastMove) {
  const TakeBackCase& c = GetParam();
  m_Layer.NewGame();
  std::vector<std::vector<uint8_t>> boards{Board()};  // before each move, then after the last
  for (int i = 0; i < c.clicks; ++i) {
    Move();
    ASSERT_EQ(0, m_Layer.IsGameOver());
    boards.push_back(Board());
  }
  int taken = 0;
  for (int i = 0; i < c.takeBacks; ++i) {
    EXPECT_EQ(m_Layer.CanTakeBack(), m_View.m_bTakeBack) << "the button follows the game";
    const int granted = m_Layer.TakeBack();
    EXPECT_EQ(granted, i < c.expectTaken ? 1 : 0) << "take-back " << i;
    taken += granted;
    EXPECT_EQ(boards[boards.size() - 1 - taken], Board()) << "after " << taken << " take-backs";
    EXPECT_EQ(1, m_View.m_bDrawOffer) << "the player is still to move";
  }
  EXPECT_EQ(c.expectTaken, taken);
  EXPECT_EQ(0, m_Layer.IsGameOver());
  EXPECT_EQ(L"认输", m_View.m_strCaption);
  // The game goes on from the position taken back to.
  Move();
  EXPECT_EQ(boards[boards.size() - 1 - taken].size(), Board().size());
  EXPECT_EQ(1, m_Layer.CanTakeBack());
}

INSTANTIATE_TEST_SUITE_P(Moves, TakeBack,
                         ::testing::Values(TakeBackCase{"OneMove", 1, 1, 1, 1},
                                           TakeBackCase{"TwoMoves", 1, 2, 1, 1},
                                           TakeBackCase{"SeveralMoves", 1, 4, 3, 3},
                                           TakeBackCase{"AllMovesThenNoMore", 1, 3, 4, 3},
                                           TakeBackCase{"NothingPlayed", 1, 0, 1, 0},
                                           TakeBackCase{"ComputerOpenedItsStoneStays", 0, 2, 3, 2},
                                           TakeBackCase{"ComputerOpenedNothingPlayed", 0, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class EndOfPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Layer.SetView(&m_View);
    m_Layer.CreateOpponent();
    m_Layer.NewGame();
  }

  void ClickAt(int x, int y) { m_Layer.ClickAt(x, y); }

  // The player is white and opens: the computer's stones are black.
  static constexpr int kComputerPool = ZQ::GameLayer::kBlackPool;
  static constexpr int kPlayerPool = ZQ::GameLayer::kWhitePool;
  ZQ::ConfigInfo m_Config;
  ZQTest::TestGameLayer m_Layer;
  RecordingView m_View;
};

// The computer's five can be taken back with the move that let it in: the
// game runs again from there, and the player may now block.
TEST_F(EndOfPlay, TheMoveThatLostIsTakenBackAndTheGameRunsAgain) {
  for (int x = 2; x <= 5; ++x) m_Layer.PlaceStone(x, 13, kComputerPool);
  m_Layer.PlaceStone(1, 13, kPlayerPool);
  std::vector<uint8_t> before;
  m_Layer.BuildBoard(before);
  ClickAt(0, 0);
  ASSERT_EQ(1, m_Layer.IsGameOver());
  ASSERT_EQ(kComputerWon, m_View.m_strMessage);
  EXPECT_EQ(1, m_View.m_bTakeBack) << "offered after the loss";
  EXPECT_EQ(0, m_View.m_bDrawOffer) << "no draw in a decided game";

  ASSERT_EQ(1, m_Layer.TakeBack());
  std::vector<uint8_t> after;
  m_Layer.BuildBoard(after);
  EXPECT_EQ(before, after) << "the fifth stone and the player's move are gone";
  EXPECT_EQ(0, m_Layer.IsGameOver());
  EXPECT_EQ(L"认输", m_View.m_strCaption);
  EXPECT_EQ(1, m_View.m_bDrawOffer);
  EXPECT_EQ(1 + 13 * 15, m_Layer.LastMove()) << "the mark is back on the last stone standing";

  ClickAt(6, 13);
  EXPECT_EQ(0, m_Layer.IsGameOver()) << "blocked: the game goes on, the engine no longer decided";
  EXPECT_EQ(1, m_Layer.IsOccupied(6, 13));
}

// Neither is offered after the player's own win, a resignation or an
// accepted draw, nor once the game is left.
TEST_F(EndOfPlay, NothingIsOfferedAfterOtherEnds) {
  const struct {
    const char* name;
    std::function<void()> end;
  } ends[] = {
      {"player's five",
       [this] {
         for (int x = 1; x <= 4; ++x) m_Layer.PlaceStone(x, 1, kPlayerPool);
         ClickAt(5, 1);
       }},
      {"resigned", [this] { m_Layer.Resign(); }},
      {"left", [this] { m_Layer.EndGame(); }},
  };
  for (const auto& end : ends) {
    SCOPED_TRACE(end.name);
    m_Layer.NewGame();
    ClickAt(7, 7);
    ASSERT_EQ(1, m_View.m_bTakeBack);
    end.end();
    EXPECT_EQ(1, m_Layer.IsGameOver());
    EXPECT_EQ(0, m_View.m_bTakeBack);
    EXPECT_EQ(0, m_View.m_bDrawOffer);
    EXPECT_EQ(0, m_Layer.TakeBack());
    EXPECT_EQ(0, m_Layer.OfferDraw());
  }
}

// A board on which every line of five holds stones of both sides: the
// computer accepts the draw, the game ends drawn and nothing burns.
bool Blocked(int x, int y) { return (x + 2 * y) % 4 < 2; }

TEST_F(EndOfPlay, ADrawIsAcceptedWhenNobodyCanMakeFive) {
  for (int i = 0; i < 225; ++i) {
    const int x = i % 15, y = i / 15;
    if (i % 17 == 3) continue;  // a few empty cells, all in blocked lines
    m_Layer.PlaceStone(x, y, Blocked(x, y) ? kPlayerPool : kComputerPool);
  }
  ASSERT_EQ(1, m_View.m_bDrawOffer);
  ASSERT_EQ(1, m_Layer.OfferDraw());
  EXPECT_EQ(1, m_Layer.IsGameOver());
  EXPECT_EQ(L"结束", m_View.m_strCaption);
  EXPECT_EQ(L"你要和棋吗?", m_View.m_strTitle);
  EXPECT_EQ(L"好吧,这盘就算和棋~!", m_View.m_strMessage);
  EXPECT_EQ(0, m_View.m_nNotices) << "a decided game, not a notice";
  EXPECT_EQ(0, m_View.m_bTakeBack);
  EXPECT_EQ(0, m_View.m_bDrawOffer);
  for (int i = 0; i < 225; ++i) {
    const ZQ::ChessObject* stone = m_Layer.GetStone(i % 15, i / 15);
    EXPECT_TRUE(!stone || stone->GetAnimation() == L"normal") << "nothing burns";
  }
}

// The computer declines while it stands better (its open four, which the
// player cannot stop at both ends): the game goes on, and the player may
// offer again.
TEST_F(EndOfPlay, ADrawIsDeclinedWhileTheComputerIsAhead) {
  for (int x = 5; x <= 8; ++x) m_Layer.PlaceStone(x, 7, kComputerPool);
  for (int x = 3; x <= 11; x += 4) m_Layer.PlaceStone(x, 3, kPlayerPool);
  m_Layer.PlaceStone(2, 12, kPlayerPool);
  ASSERT_EQ(1, m_Layer.OfferDraw());
  EXPECT_EQ(0, m_Layer.IsGameOver());
  EXPECT_EQ(1, m_View.m_nNotices);
  EXPECT_EQ(L"想得美,接着下吧!", m_View.m_strMessage);
  EXPECT_EQ(L"认输", m_View.m_strCaption);
  EXPECT_EQ(1, m_View.m_bDrawOffer);
  EXPECT_EQ(1, m_View.m_bTakeBack);
}

// At a strong level nothing can be asked while the computer thinks; the
// commands come back with its reply.
TEST(StrongCommands, RefusedWhileTheComputerThinks) {
  ZQ::ConfigInfo config;
  config.m_nLevel = ZQ::kLevelMaster;
  ZQTest::TestGameLayer layer;
  RecordingView view;
  layer.SetView(&view);
  layer.CreateOpponent();
  layer.NewGame();
  layer.OnMouseMove(ZQ::BoardLayout::IntersectionX(7), ZQ::BoardLayout::IntersectionY(7));
  layer.OnMouseUp(0);
  ASSERT_EQ(1, layer.IsThinking());
  EXPECT_EQ(7 + 7 * 15, layer.LastMove()) << "the mark on the player's stone meanwhile";
  EXPECT_EQ(0, view.m_bTakeBack);
  EXPECT_EQ(0, view.m_bDrawOffer);
  EXPECT_EQ(0, layer.TakeBack());
  EXPECT_EQ(0, layer.OfferDraw());
  EXPECT_EQ(1, layer.IsOccupied(7, 7));
  int frames = 0;
  while (!layer.Update() && frames++ < 60000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_NE(7 + 7 * 15, layer.LastMove()) << "the mark on the reply";
  EXPECT_EQ(1, view.m_bTakeBack);
  EXPECT_EQ(1, view.m_bDrawOffer);
  ASSERT_EQ(1, layer.TakeBack());
  EXPECT_EQ(0, layer.IsOccupied(7, 7));
  EXPECT_EQ(-1, layer.LastMove());
}

// The status line learns the level of each game shown, and that none is shown once it is left.
TEST(GameStatus, FollowsTheGameShown) {
  ZQ::ConfigInfo config;
  ZQTest::TestGameLayer layer;
  RecordingView view;
  layer.SetView(&view);
  layer.CreateOpponent();
  for (int level : {ZQ::kLevelAdvanced, ZQ::kLevelClassic, ZQ::kLevelMaster}) {
    config.m_nLevel = level;
    layer.NewGame();
    EXPECT_EQ(1, view.m_Status.m_bShown);
    EXPECT_EQ(level, view.m_Status.m_nLevel);
    layer.Resign();
    EXPECT_EQ(1, view.m_Status.m_bShown) << "a decided game is still shown";
    layer.EndGame();
    EXPECT_EQ(0, view.m_Status.m_bShown);
  }
}

}  // namespace
