/*
 * Table-driven tests of the options dialog. Each case fills a fresh ConfigInfo, shows a fresh
 * dialog, replays clicks and keys, then compares every group's check boxes, the stored settings
 * and the visibility. A second table does the same for the rule group, and a third test checks
 * that the level and rule groups sit beside the older groups without moving them.
 */
#include "screens/zqoptiondlg.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/zqconfiginfo.h"
#include "tests/screens/zqscreentest.h"
#include "ui/zquibutton.h"
#include "ui/zquicheckbox.h"
#include "ui/zquigroupbox.h"

namespace {

// kPlayer to kClose follow the order of the targets array, so such an action indexes it directly;
// kShow, kEnter and kEscape lie past its end and are handled before any indexing.
enum Action { kPlayer, kComputer, kWhite, kBlack, kClassic, kAdvanced, kMaster, kOk, kCancel, kClose, kShow, kEnter,
              kEscape };

// The boxes of one group, top down: 1 checked, 0 not.
using Boxes = std::vector<int>;

// One scenario: the starting settings, the actions after the first showing, and what must hold
// afterwards.
struct OptionCase {
  const char* label;
  int first, white, level;      // the settings at the first showing
  std::vector<Action> actions;  // after the first showing
  // Expected ticks per group, top down.
  Boxes firstBoxes, colourBoxes, levelBoxes;
  // Expected settings after the actions; visible is 1 or 0.
  int storedFirst, storedWhite, storedLevel;
  int visible;
};

// For example, "cancel restores the boxes" starts from 1 1 1, clicks computer, black and master,
// then cancel: the boxes return to {1,0}, {1,0}, {0,1,0}, the settings stay 1 1 1 and the dialog
// is hidden. "close keeps the edits" shows the edited boxes again after Show while the settings
// stay unchanged.
const OptionCase kCases[] = {
    {"first showing from settings 1 1 classic", 1, 1, 0, {}, {1, 0}, {1, 0}, {1, 0, 0}, 1, 1, 0, 1},
    {"first showing from settings 0 0 master", 0, 0, 2, {}, {0, 1}, {0, 1}, {0, 0, 1}, 0, 0, 2, 1},
    {"a non-zero setting counts as set", 2, 0, 1, {}, {1, 0}, {0, 1}, {0, 1, 0}, 2, 0, 1, 1},
    {"a click on the ticked player leaves it ticked", 1, 1, 0, {kPlayer}, {1, 0}, {1, 0}, {1, 0, 0}, 1, 1, 0, 1},
    {"a click on the ticked computer leaves it ticked", 0, 0, 0, {kComputer}, {0, 1}, {0, 1}, {1, 0, 0}, 0, 0, 0,
     1},
    {"clicks on the ticked boxes change nothing; ok stores the same", 1, 1, 2, {kPlayer, kWhite, kMaster, kOk},
     {1, 0}, {1, 0}, {0, 0, 1}, 1, 1, 2, 0},
    {"clicked twice, a box stays the choice", 1, 1, 0, {kBlack, kBlack, kOk}, {1, 0}, {0, 1}, {1, 0, 0}, 1, 0, 0, 0},
    {"computer unchecks player", 1, 1, 0, {kComputer}, {0, 1}, {1, 0}, {1, 0, 0}, 1, 1, 0, 1},
    {"black unchecks white; ok stores black", 1, 1, 0, {kBlack, kOk}, {1, 0}, {0, 1}, {1, 0, 0}, 1, 0, 0, 0},
    {"white unchecks black; ok stores white", 0, 0, 0, {kWhite, kOk}, {0, 1}, {1, 0}, {1, 0, 0}, 0, 1, 0, 0},
    {"advanced unchecks classic", 1, 1, 0, {kAdvanced}, {1, 0}, {1, 0}, {0, 1, 0}, 1, 1, 0, 1},
    {"master, then ok, stores master", 1, 1, 0, {kMaster, kOk}, {1, 0}, {1, 0}, {0, 0, 1}, 1, 1, 2, 0},
    {"classic unchecks master; ok stores classic", 1, 1, 2, {kClassic, kOk}, {1, 0}, {1, 0}, {1, 0, 0}, 1, 1, 0, 0},
    {"the last of several level clicks counts", 1, 1, 0, {kMaster, kAdvanced, kOk}, {1, 0}, {1, 0}, {0, 1, 0}, 1, 1,
     1, 0},
    {"cancel restores the boxes", 1, 1, 1, {kComputer, kBlack, kMaster, kCancel}, {1, 0}, {1, 0}, {0, 1, 0}, 1, 1,
     1, 0},
    {"close keeps the edits, not the settings", 1, 1, 0, {kComputer, kBlack, kAdvanced, kClose, kShow}, {0, 1},
     {0, 1}, {0, 1, 0}, 1, 1, 0, 1},
    {"cancel after close restores", 1, 1, 0, {kComputer, kClose, kShow, kCancel}, {1, 0}, {1, 0}, {1, 0, 0}, 1, 1, 0,
     0},
    {"enter is ok", 1, 1, 0, {kBlack, kMaster, kEnter}, {1, 0}, {0, 1}, {0, 0, 1}, 1, 0, 2, 0},
    {"escape closes, keeping the edits", 1, 1, 0, {kComputer, kBlack, kEscape, kShow}, {0, 1}, {0, 1}, {1, 0, 0},
     1, 1, 0, 1},
};

// Each box's IsChecked as 0 or 1, in the order given, to compare with a Boxes row.
Boxes Checked(std::initializer_list<const ZQ::UICheckBox*> boxes) {
  Boxes checked;
  for (const ZQ::UICheckBox* box : boxes) checked.push_back(box->IsChecked());
  return checked;
}

TEST(OptionDlg, ClickSequencesSetBoxesAndSettings) {
  ASSERT_TRUE(ZQTest::ScreenContext().Ok());
  for (const OptionCase& c : kCases) {
    SCOPED_TRACE(c.label);
    // Fresh settings and a fresh dialog for each case, so no edit carries over.
    ZQ::ConfigInfo settings;
    settings.m_bPlayerFirst = c.first;
    settings.m_bPlayerWhite = c.white;
    settings.m_nLevel = c.level;
    ZQTest::OpenOptionDlg dialog;
    dialog.Show();

    // Order must match Action from kPlayer to kClose.
    const ZQ::UIPlane* targets[] = {dialog.m_pCheckPlayer,  dialog.m_pCheckComputer, dialog.m_pCheckWhite,
                                    dialog.m_pCheckBlack,   dialog.m_pCheckClassic,  dialog.m_pCheckAdvanced,
                                    dialog.m_pCheckMaster,  dialog.m_pBtnOk,         dialog.m_pBtnCancel,
                                    dialog.GetCloseButton()};
    for (Action action : c.actions) {
      // Show on an already visible dialog is not replayed here; kShow always follows a close or
      // escape in the table.
      if (action == kShow)
        dialog.Show();
      else if (action == kEnter || action == kEscape)
        dialog.OnKey(action == kEnter ? ZQ::Key::Enter : ZQ::Key::Escape);
      else
        ZQTest::ClickChild(&dialog, *targets[action]);
    }

    // Each group must end with exactly the ticks the case names; a group with none or two ticked
    // fails here.
    EXPECT_EQ(c.firstBoxes, Checked({dialog.m_pCheckPlayer, dialog.m_pCheckComputer}));
    EXPECT_EQ(c.colourBoxes, Checked({dialog.m_pCheckWhite, dialog.m_pCheckBlack}));
    EXPECT_EQ(c.levelBoxes, Checked({dialog.m_pCheckClassic, dialog.m_pCheckAdvanced, dialog.m_pCheckMaster}));
    // Settings change only through OK or Enter, so any case without them expects its starting
    // values.
    EXPECT_EQ(c.storedFirst, settings.m_bPlayerFirst);
    EXPECT_EQ(c.storedWhite, settings.m_bPlayerWhite);
    EXPECT_EQ(c.storedLevel, settings.m_nLevel);
    // Compared as int because visible is stored as 1 or 0.
    EXPECT_EQ(c.visible, dialog.IsVisible());
  }
}

// The rule group: one choice always, stored by OK, put back by cancel.
TEST(OptionDlg, TheRuleGroupHoldsOneRule) {
  ASSERT_TRUE(ZQTest::ScreenContext().Ok());
  // Indexes the five-entry targets array directly, in the same order.
  enum RuleAction { kFreestyle, kRenju, kExactFive, kRuleOk, kRuleCancel };
  const struct {
    const char* label;
    int rule;                         // the setting at the first showing
    std::vector<RuleAction> actions;  // after it
    Boxes boxes;
    int stored;
  } cases[] = {
      {"first showing from freestyle", ZQ::kRuleFreestyle, {}, {1, 0, 0}, ZQ::kRuleFreestyle},
      {"first showing from renju", ZQ::kRuleRenju, {}, {0, 1, 0}, ZQ::kRuleRenju},
      {"first showing from exact five", ZQ::kRuleExactFive, {}, {0, 0, 1}, ZQ::kRuleExactFive},
      {"renju, then ok, stores renju", ZQ::kRuleFreestyle, {kRenju, kRuleOk}, {0, 1, 0}, ZQ::kRuleRenju},
      {"exact five unchecks renju; ok stores it", ZQ::kRuleRenju, {kExactFive, kRuleOk}, {0, 0, 1},
       ZQ::kRuleExactFive},
      {"a click on the ticked box leaves it ticked", ZQ::kRuleRenju, {kRenju, kRuleOk}, {0, 1, 0}, ZQ::kRuleRenju},
      {"freestyle, then ok, stores freestyle", ZQ::kRuleExactFive, {kFreestyle, kRuleOk}, {1, 0, 0},
       ZQ::kRuleFreestyle},
      {"cancel restores the boxes", ZQ::kRuleFreestyle, {kRenju, kRuleCancel}, {1, 0, 0}, ZQ::kRuleFreestyle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ZQ::ConfigInfo settings;
    // Only the rule is set; the level keeps the value a fresh ConfigInfo has.
    settings.m_nRule = c.rule;
    ZQTest::OpenOptionDlg dialog;
    dialog.Show();
    const ZQ::UIPlane* targets[] = {dialog.m_pCheckFreestyle, dialog.m_pCheckRenju, dialog.m_pCheckExactFive,
                                    dialog.m_pBtnOk, dialog.m_pBtnCancel};
    // Rule cases use only clicks, no keys or reshowing.
    for (RuleAction action : c.actions) ZQTest::ClickChild(&dialog, *targets[action]);
    EXPECT_EQ(c.boxes, Checked({dialog.m_pCheckFreestyle, dialog.m_pCheckRenju, dialog.m_pCheckExactFive}));
    EXPECT_EQ(c.stored, settings.m_nRule);
    // Rule clicks and OK must not disturb the level.
    EXPECT_EQ(ZQ::kLevelClassic, settings.m_nLevel) << "the level is a choice of its own";
  }
}

// The level and rule groups join the dialog without moving what was there:
// the first two groups and their boxes keep their places, and each new group
// lies inside the dialog, right of the one before, clear of the buttons.
TEST(OptionDlg, TheLevelAndRuleGroupsTakeTheFreeRoom) {
  ASSERT_TRUE(ZQTest::ScreenContext().Ok());
  ZQ::ConfigInfo settings;
  ZQTest::OpenOptionDlg dialog;
  dialog.Show();
  // Positions of the first two groups and their boxes in the dialog's layer units, which must not
  // move.
  const struct {
    const ZQ::UIPlane* widget;
    float x, y;
  } kept[] = {{dialog.m_pGroupFirst, 0.05f, 0.12f}, {dialog.m_pCheckPlayer, 0.05f, 0.28f},
              {dialog.m_pCheckComputer, 0.05f, 0.23f}, {dialog.m_pGroupColour, 0.28f, 0.12f},
              {dialog.m_pCheckWhite, 0.28f, 0.28f}, {dialog.m_pCheckBlack, 0.28f, 0.23f}};
  for (const auto& k : kept) {
    EXPECT_FLOAT_EQ(k.x, k.widget->GetX());
    EXPECT_FLOAT_EQ(k.y, k.widget->GetY());
  }
  const struct {
    const ZQ::UIPlane* group;
    const ZQ::UIPlane* before;
    std::vector<const ZQ::UIPlane*> boxes;
  } added[] = {
      {dialog.m_pGroupLevel, dialog.m_pGroupColour,
       {dialog.m_pCheckClassic, dialog.m_pCheckAdvanced, dialog.m_pCheckMaster}},
      {dialog.m_pGroupRule, dialog.m_pGroupLevel,
       {dialog.m_pCheckFreestyle, dialog.m_pCheckRenju, dialog.m_pCheckExactFive}},
  };
  for (const auto& a : added) {
    const ZQ::UIPlane& group = *a.group;
    // Each new group starts at or right of the previous group's right edge.
    EXPECT_GE(group.GetX(), a.before->GetX() + a.before->GetWidth());
    // And ends within the dialog's width.
    EXPECT_LE(group.GetX() + group.GetWidth(), dialog.GetWidth());
    // Vertically it lies above the OK button's top and below the close button's bottom.
    EXPECT_GE(group.GetY(), dialog.m_pBtnOk->GetY() + dialog.m_pBtnOk->GetHeight());
    EXPECT_LE(group.GetY() + group.GetHeight(), dialog.GetCloseButton()->GetY());
    for (const ZQ::UIPlane* box : a.boxes) {
      // Each box of the group lies within the group's height.
      EXPECT_GE(box->GetY(), group.GetY());
      EXPECT_LE(box->GetY() + box->GetHeight(), group.GetY() + group.GetHeight());
    }
  }
  // The buttons and the close button stay inside the dialog.
  EXPECT_LE(dialog.m_pBtnCancel->GetX() + dialog.m_pBtnCancel->GetWidth(), dialog.GetWidth());
  // The close button's right edge stays within the dialog too.
  EXPECT_LE(dialog.GetCloseButton()->GetX() + dialog.GetCloseButton()->GetWidth(), dialog.GetWidth());
}

}  // namespace
