#include "screens/zqoptiondlg.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/zqconfiginfo.h"
#include "tests/screens/zqscreentest.h"
#include "ui/zquibutton.h"
#include "ui/zquicheckbox.h"

namespace {

enum Action { kPlayer, kComputer, kWhite, kBlack, kOk, kCancel, kClose, kShow, kEnter, kEscape };

struct OptionCase {
  const char* label;
  int first, white;             // the settings at the first showing
  std::vector<Action> actions;  // after the first showing
  int player, computer, whiteBox, black;
  int storedFirst, storedWhite;
  int visible;
};

const OptionCase kCases[] = {
    {"first showing from settings 1 1", 1, 1, {}, 1, 0, 1, 0, 1, 1, 1},
    {"first showing from settings 0 0", 0, 0, {}, 0, 1, 0, 1, 0, 0, 1},
    {"a non-zero setting counts as set", 2, 0, {}, 1, 0, 0, 1, 2, 0, 1},
    {"unchecking the player leaves the pair empty", 1, 1, {kPlayer}, 0, 0, 1, 0, 1, 1, 1},
    {"ok with the pair empty: the computer first", 1, 1, {kPlayer, kOk}, 0, 0, 1, 0, 0, 1, 0},
    {"computer unchecks player", 1, 1, {kComputer}, 0, 1, 1, 0, 1, 1, 1},
    {"black unchecks white; ok stores black", 1, 1, {kBlack, kOk}, 1, 0, 0, 1, 1, 0, 0},
    {"white unchecks black; ok stores white", 0, 0, {kWhite, kOk}, 0, 1, 1, 0, 0, 1, 0},
    {"player and white alone are read", 1, 1, {kPlayer, kWhite, kOk}, 0, 0, 0, 0, 0, 0, 0},
    {"cancel restores the boxes", 1, 1, {kComputer, kBlack, kCancel}, 1, 0, 1, 0, 1, 1, 0},
    {"close keeps the edits, not the settings", 1, 1, {kComputer, kBlack, kClose, kShow}, 0, 1, 0, 1, 1, 1, 1},
    {"cancel after close restores", 1, 1, {kComputer, kClose, kShow, kCancel}, 1, 0, 1, 0, 1, 1, 0},
    {"enter is ok", 1, 1, {kBlack, kEnter}, 1, 0, 0, 1, 1, 0, 0},
    {"escape closes, keeping the edits", 1, 1, {kComputer, kBlack, kEscape, kShow}, 0, 1, 0, 1, 1, 1, 1},
};

TEST(OptionDlg, ClickSequencesSetBoxesAndSettings) {
  ASSERT_TRUE(ZQTest::ScreenContext().Ok());
  for (const OptionCase& c : kCases) {
    SCOPED_TRACE(c.label);
    ZQ::ConfigInfo settings;
    settings.m_bPlayerFirst = c.first;
    settings.m_bPlayerWhite = c.white;
    ZQTest::OpenOptionDlg dialog;
    dialog.Show();

    const ZQ::UIPlane* targets[] = {dialog.m_pCheckPlayer, dialog.m_pCheckComputer, dialog.m_pCheckWhite,
                                    dialog.m_pCheckBlack,  dialog.m_pBtnOk,         dialog.m_pBtnCancel,
                                    dialog.GetCloseButton()};
    for (Action action : c.actions) {
      if (action == kShow)
        dialog.Show();
      else if (action == kEnter || action == kEscape)
        dialog.OnKey(action == kEnter ? ZQ::Key::Enter : ZQ::Key::Escape);
      else
        ZQTest::ClickChild(&dialog, *targets[action]);
    }

    EXPECT_EQ(c.player, dialog.m_pCheckPlayer->IsChecked());
    EXPECT_EQ(c.computer, dialog.m_pCheckComputer->IsChecked());
    EXPECT_EQ(c.whiteBox, dialog.m_pCheckWhite->IsChecked());
    EXPECT_EQ(c.black, dialog.m_pCheckBlack->IsChecked());
    EXPECT_EQ(c.storedFirst, settings.m_bPlayerFirst);
    EXPECT_EQ(c.storedWhite, settings.m_bPlayerWhite);
    EXPECT_EQ(c.visible, dialog.IsVisible());
  }
}

}  // namespace
