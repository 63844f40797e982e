#include "gfx/zqsheetlayout.h"
#include "screens/zquilayer.h"

#include <gtest/gtest.h>

#include <string>

#include "ai/zqboard.h"
#include "core/zqconfiginfo.h"
#include "game/zqgamelayer.h"
#include "screens/zqaboutdlg.h"
#include "screens/zqmsgdlg.h"
#include "screens/zqoptiondlg.h"
#include "tests/screens/zqscreentest.h"
#include "ui/zquibutton.h"

namespace {

using ZQTest::UILayerTest;

enum Shown { kNoDialog, kAbout, kOption, kMsg };

ZQ::UIDialog* DialogOf(ZQ::UILayer* ui, Shown shown) {
  switch (shown) {
    case kAbout:
      return ui->m_pAboutDlg;
    case kOption:
      return ui->m_pOptionDlg;
    case kMsg:
      return ui->m_pMsgDlg;
    default:
      return nullptr;
  }
}

struct RoutingCase {
  const char* label;
  Shown shown;
  float x, y;  // layer units
  int move, down, up;
};

// The board lies left of x = 1.0; the toolbar spans 1.0..1.3 x 0.1..0.6 with
// its buttons 0.01 inside its left edge; the options dialog spans
// 0.2..1.0 x 0.3..0.72, the about and message dialogs 0.4..0.9 x 0.3..0.65.
const RoutingCase kRoutingCases[] = {
    {"board, nothing shown", kNoDialog, 0.3f, 0.5f, 0, 0, 0},
    {"start button", kNoDialog, 1.15f, 0.55f, 1, 1, 1},
    {"toolbar margin beside the buttons", kNoDialog, 1.005f, 0.35f, 1, 1, 1},
    {"below the toolbar", kNoDialog, 1.15f, 0.05f, 0, 0, 0},
    {"board beside the options dialog", kOption, 0.1f, 0.1f, 0, 1, 1},
    {"inside the options dialog", kOption, 0.5f, 0.5f, 1, 1, 1},
    {"board beside the message dialog", kMsg, 0.1f, 0.1f, 0, 1, 1},
    {"start button while the about dialog shows", kAbout, 1.15f, 0.15f, 1, 1, 1},
};

TEST_F(UILayerTest, RoutesEventsToToolbarAndVisibleDialogs) {
  for (const RoutingCase& c : kRoutingCases) {
    SCOPED_TRACE(c.label);
    ZQ::UIDialog* dialog = DialogOf(m_pUI, c.shown);
    if (dialog) dialog->Show();
    const Results r = ClickAt(c.x, c.y);
    EXPECT_EQ(c.move, r.move);
    EXPECT_EQ(c.down, r.down);
    EXPECT_EQ(c.up, r.up);
    // The layer keeps the pointer for the sprite whoever consumed the move.
    EXPECT_FLOAT_EQ(c.x, m_pUI->GetMouseX());
    EXPECT_FLOAT_EQ(c.y, m_pUI->GetMouseY());
    if (dialog) dialog->Hide();
  }
}

// While one of the two dialogs shows, the other's button does nothing.
TEST_F(UILayerTest, DialogButtonsDoNothingWhileTheOtherDialogShows) {
  struct Case {
    const char* label;
    ZQ::UIButton* ZQ::UILayer::*shownBy;
    ZQ::UIButton* ZQ::UILayer::*clicked;
    Shown shown, other;
  };
  const Case cases[] = {{"about under options", &ZQ::UILayer::m_pBtnOption, &ZQ::UILayer::m_pBtnAbout, kOption, kAbout},
                        {"options under about", &ZQ::UILayer::m_pBtnAbout, &ZQ::UILayer::m_pBtnOption, kAbout, kOption}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ClickOn(*(m_pUI->*c.shownBy));
    ASSERT_TRUE(DialogOf(m_pUI, c.shown)->IsVisible());

    const ZQ::UIButton& clicked = *(m_pUI->*c.clicked);
    EXPECT_EQ(1, ClickOn(clicked).move);
    // The move reached the toolbar first: the button lights up under the
    // pointer. The press and release stayed with the modal dialog.
    EXPECT_EQ(1, clicked.IsMouseIn());
    EXPECT_FALSE(DialogOf(m_pUI, c.other)->IsVisible());
    EXPECT_TRUE(DialogOf(m_pUI, c.shown)->IsVisible());
    DialogOf(m_pUI, c.shown)->Hide();
  }
}

TEST_F(UILayerTest, OptionAndAboutButtonsOpenTheirDialogsWhichCloseThemselves) {
  struct Case {
    const char* label;
    ZQ::UIButton* ZQ::UILayer::*button;
    Shown dialog;
  };
  const Case cases[] = {{"option", &ZQ::UILayer::m_pBtnOption, kOption},
                        {"about", &ZQ::UILayer::m_pBtnAbout, kAbout}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ZQ::UIDialog* dialog = DialogOf(m_pUI, c.dialog);
    ClickOn(*(m_pUI->*c.button));
    ASSERT_TRUE(dialog->IsVisible());
    // A second click on the button is the dialog's: it stays shown.
    ClickOn(*(m_pUI->*c.button));
    EXPECT_TRUE(dialog->IsVisible());
    ZQTest::ClickChild(dialog, *dialog->GetCloseButton());
    EXPECT_FALSE(dialog->IsVisible());
  }
}

// Keys answer the dialog on top, here the message over the about dialog
// (which the pointer cannot bring about), and do nothing while none shows.
TEST_F(UILayerTest, KeysAnswerTheDialogOnTopAndNothingElse) {
  for (const ZQ::Key key : {ZQ::Key::Escape, ZQ::Key::Enter}) EXPECT_EQ(0, m_pUI->OnKey(key));
  EXPECT_EQ(0, ZQ::GameLayer::GetSingleton()->IsPlaying()) << "Enter is no start";
  EXPECT_EQ(0, m_pUI->HasModalDialog());

  m_pUI->m_pAboutDlg->Show();
  m_pUI->m_pMsgDlg->Show();
  EXPECT_EQ(1, m_pUI->HasModalDialog());
  EXPECT_EQ(1, m_pUI->OnKey(ZQ::Key::Enter)) << "the message's OK";
  EXPECT_FALSE(m_pUI->m_pMsgDlg->IsVisible());
  EXPECT_TRUE(m_pUI->m_pAboutDlg->IsVisible());
  EXPECT_EQ(1, m_pUI->HasModalDialog());
  EXPECT_EQ(1, m_pUI->OnKey(ZQ::Key::Escape));
  EXPECT_FALSE(m_pUI->m_pAboutDlg->IsVisible());
  EXPECT_EQ(0, m_pUI->HasModalDialog());

  m_pUI->OnOption(nullptr);
  EXPECT_EQ(1, m_pUI->OnKey(ZQ::Key::Escape));
  EXPECT_FALSE(m_pUI->m_pOptionDlg->IsVisible());
}

TEST_F(UILayerTest, CommandsToggleTheirDialogs) {
  m_pUI->OnOption(nullptr);
  EXPECT_TRUE(m_pUI->m_pOptionDlg->IsVisible());
  m_pUI->OnOption(nullptr);
  EXPECT_FALSE(m_pUI->m_pOptionDlg->IsVisible());
  m_pUI->OnAbout(nullptr);
  EXPECT_TRUE(m_pUI->m_pAboutDlg->IsVisible());
  m_pUI->OnAbout(nullptr);
  EXPECT_FALSE(m_pUI->m_pAboutDlg->IsVisible());
}

TEST_F(UILayerTest, ToolbarHoldsFiveCaptionedButtonsWithUndoAndPeaceDisabled) {
  struct Case {
    const char* label;
    ZQ::UIButton* ZQ::UILayer::*button;
    const wchar_t* caption;
    float y;
    int enabled;
  };
  const Case cases[] = {{"start", &ZQ::UILayer::m_pBtnStart, L"开始", 0.4f, 1},
                        {"undo", &ZQ::UILayer::m_pBtnUndo, L"悔棋", 0.3f, 0},
                        {"peace", &ZQ::UILayer::m_pBtnPeace, L"和棋", 0.2f, 0},
                        {"option", &ZQ::UILayer::m_pBtnOption, L"设置", 0.1f, 1},
                        {"about", &ZQ::UILayer::m_pBtnAbout, L"关于", 0.0f, 1}};
  for (const Case& c : cases) {
    const ZQ::UIButton& button = *(m_pUI->*c.button);
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.caption, button.GetText());
    EXPECT_EQ(m_pUI->m_pToolbar, button.GetParent());
    EXPECT_FLOAT_EQ(c.y, button.GetY());
    EXPECT_EQ(c.enabled, button.IsEnabled());
    EXPECT_EQ(m_pUI->m_nTexture0, button.GetTexture());
    // The Disabled image starts 120 pixels into the picture, Normal 345.
    EXPECT_FLOAT_EQ((c.enabled ? 345.0f : 120.0f) / 1024, button.GetTexCoords()[0]);
  }
}

TEST_F(UILayerTest, DisabledButtonsIgnoreClicks) {
  for (ZQ::UIButton* button : {m_pUI->m_pBtnUndo, m_pUI->m_pBtnPeace}) {
    ClickOn(*button);
    EXPECT_EQ(0, button->IsEnabled());
    EXPECT_FALSE(m_pUI->m_pAboutDlg->IsVisible());
    EXPECT_FALSE(m_pUI->m_pOptionDlg->IsVisible());
    EXPECT_FALSE(m_pUI->m_pMsgDlg->IsVisible());
  }
}

int StonesOnBoard(const ZQ::GameLayer& game) {
  int stones = 0;
  for (int y = 0; y < ZQ_GRID_NUM; ++y)
    for (int x = 0; x < ZQ_GRID_NUM; ++x) stones += game.GetStone(x, y) != nullptr;
  return stones;
}

// The start button through a whole round, with the player first and with the
// computer first: start, resign, leave, start again.
TEST_F(UILayerTest, StartButtonStartsResignsAndLeavesGames) {
  ZQ::GameLayer* game = ZQ::GameLayer::GetSingleton();
  ASSERT_NE(nullptr, game);
  ASSERT_EQ(1, game->Init());
  struct Step {
    const char* label;
    int playing, over;
    const wchar_t* caption;
    int message;  // the resignation message is shown
    int options;  // the options button is enabled
  };
  const Step steps[] = {{"start", 1, 0, L"认输", 0, 0},
                        {"resign", 1, 1, L"结束", 1, 0},
                        {"leave", 0, 1, L"开始", 0, 1},
                        {"start again", 1, 0, L"认输", 0, 0}};
  for (int playerFirst : {1, 0}) {
    SCOPED_TRACE(playerFirst ? "player first" : "computer first");
    ZQ::ConfigInfo::GetSingleton()->m_bPlayerFirst = playerFirst;
    for (const Step& step : steps) {
      SCOPED_TRACE(step.label);
      EXPECT_EQ(1, ClickOn(*m_pUI->m_pBtnStart).up);
      EXPECT_EQ(step.playing, game->IsPlaying());
      EXPECT_EQ(step.over, game->IsGameOver());
      EXPECT_EQ(step.caption, m_pUI->m_pBtnStart->GetText());
      EXPECT_EQ(step.options, m_pUI->m_pBtnOption->IsEnabled());
      // The computer's opening stone stands at once; resigning and leaving
      // keep the stones in place.
      EXPECT_EQ(playerFirst ? 0 : 1, StonesOnBoard(*game));
      ASSERT_EQ(step.message, m_pUI->m_pMsgDlg->IsVisible());
      if (!step.message) continue;
      EXPECT_EQ(L"你要认输吗?", m_pUI->m_pMsgDlg->GetText());
      // While the message shows, the start button cannot be reached.
      ClickOn(*m_pUI->m_pBtnStart);
      EXPECT_EQ(L"结束", m_pUI->m_pBtnStart->GetText());
      ZQTest::ClickChild(m_pUI->m_pMsgDlg, *m_pUI->m_pMsgDlg->GetCloseButton());
    }
    // Resign and leave, so the next round starts from "开始" again.
    ClickOn(*m_pUI->m_pBtnStart);
    ZQTest::ClickChild(m_pUI->m_pMsgDlg, *m_pUI->m_pMsgDlg->GetCloseButton());
    ClickOn(*m_pUI->m_pBtnStart);
    ASSERT_EQ(L"开始", m_pUI->m_pBtnStart->GetText());
  }
}

// Undo and peace follow the game: grey until the player can ask, then a
// take-back of the player's stone and its reply, and a draw offer whose
// answer the message dialog shows.
TEST_F(UILayerTest, UndoAndPeaceTakeBackAndOfferADrawWhenTheGameAllows) {
  ZQ::GameLayer* game = ZQ::GameLayer::GetSingleton();
  ASSERT_NE(nullptr, game);
  ASSERT_EQ(1, game->Init());
  ClickOn(*m_pUI->m_pBtnStart);
  EXPECT_EQ(0, m_pUI->m_pBtnUndo->IsEnabled()) << "nothing to take back";
  EXPECT_EQ(1, m_pUI->m_pBtnPeace->IsEnabled());
  game->OnMouseMove(ZQ::BoardLayout::IntersectionX(7), ZQ::BoardLayout::IntersectionY(7));
  game->OnMouseUp(0);
  ASSERT_EQ(2, StonesOnBoard(*game));
  ASSERT_EQ(1, m_pUI->m_pBtnUndo->IsEnabled());
  ClickOn(*m_pUI->m_pBtnUndo);
  EXPECT_EQ(0, StonesOnBoard(*game));
  EXPECT_EQ(0, m_pUI->m_pBtnUndo->IsEnabled());

  ClickOn(*m_pUI->m_pBtnPeace);
  ASSERT_TRUE(m_pUI->m_pMsgDlg->IsVisible());
  EXPECT_EQ(L"你要和棋吗?", m_pUI->m_pMsgDlg->GetText());
  EXPECT_EQ(L"结束", m_pUI->m_pBtnStart->GetText()) << "the empty board is level: accepted";
  EXPECT_EQ(0, m_pUI->m_pBtnPeace->IsEnabled());
  ZQTest::ClickChild(m_pUI->m_pMsgDlg, *m_pUI->m_pMsgDlg->GetCloseButton());
  ClickOn(*m_pUI->m_pBtnStart);
  EXPECT_EQ(0, m_pUI->m_pBtnUndo->IsEnabled());
  EXPECT_EQ(0, m_pUI->m_pBtnPeace->IsEnabled()) << "no game, no offer";
}

TEST_F(UILayerTest, ReleaseDeletesEveryPanel) {
  EXPECT_EQ(1, m_pUI->Release());
  const void* panels[] = {m_pUI->m_pToolbar,  m_pUI->m_pBtnStart, m_pUI->m_pBtnUndo,
                          m_pUI->m_pBtnPeace, m_pUI->m_pBtnOption, m_pUI->m_pBtnAbout,
                          m_pUI->m_pAboutDlg, m_pUI->m_pOptionDlg, m_pUI->m_pMsgDlg};
  for (const void* panel : panels) EXPECT_EQ(nullptr, panel);
  // Events after the release reach nothing.
  EXPECT_EQ(0, ClickAt(1.15f, 0.55f).down);
}

}  // namespace
