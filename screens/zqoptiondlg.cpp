#include "screens/zqoptiondlg.h"

#include <initializer_list>

#include "core/zqconfiginfo.h"
#include "core/zqdiag.h"
#include "core/zqtranslate.h"
#include "game/zqgamerule.h"
#include "gfx/zqsheetlayout.h"
#include "screens/zqdialogparts.h"
#include "ui/zquibutton.h"
#include "ui/zquicheckbox.h"
#include "ui/zquievent.h"
#include "ui/zquigroupbox.h"

namespace ZQ {

namespace {

// Box images on the UI picture, by check state.
constexpr Rect kBoxImages[2] = {Sheet::TexCoords(Sheet::kCheckBoxOff), Sheet::TexCoords(Sheet::kCheckBoxOn)};

ConfigInfo& Settings() {
  ConfigInfo* settings = ConfigInfo::GetSingleton();
  ZQ_ASSERT(settings);
  return *settings;
}

// The clicked box has toggled itself; whatever it did, it becomes its
// group's one choice.
int Choose(UICheckBox* clicked, std::initializer_list<UICheckBox*> others) {
  clicked->SetChecked(1);
  for (UICheckBox* other : others) other->SetChecked(0);
  return 1;
}

}  // namespace

OptionDlg::OptionDlg(int modal) : UIDialog(modal) {}

OptionDlg::~OptionDlg() {
  UIPlane* const widgets[] = {m_pBtnOk,       m_pBtnCancel,     m_pGroupFirst,   m_pGroupColour,
                              m_pCheckPlayer, m_pCheckComputer, m_pCheckBlack,   m_pCheckWhite,
                              m_pGroupLevel,  m_pCheckClassic,  m_pCheckAdvanced, m_pCheckMaster,
                              m_pGroupRule,   m_pCheckFreestyle, m_pCheckRenju,  m_pCheckExactFive};
  for (UIPlane* widget : widgets) delete widget;
}

void OptionDlg::OnCreate() {
  // Step 1. The frame, wide enough for four groups and centred in the scene.
  UIDialog::OnCreate();
  SetX(0.17f);
  SetY(0.3f);
  SetWidth(0.99f);
  SetHeight(0.42f);
  SetText(Tr(L"设置游戏"));
  SetTextOffset(0.08f, 0.385f);
  PlaceCloseButton(this, 0.94f, 0.38f);

  // Step 2. The buttons, under the last group's right edge, then each group
  // box before its check boxes: the boxes, added later, are drawn over their
  // group and asked first for clicks.
  m_pBtnOk = AddDialogButton(this, L"btn_ok", 0.64f, 0.05f, Tr(L"确定"), MakeHandler(this, &OptionDlg::OnOk));
  m_pBtnCancel =
      AddDialogButton(this, L"btn_cancel", 0.79f, 0.05f, Tr(L"取消"), MakeHandler(this, &OptionDlg::OnCancel));
  SetDefaultButton(m_pBtnOk);
  AddGroups();

  // Step 3. What the settings say now.
  ShowSettings();
}

void OptionDlg::AddGroups() {
  struct Check {
    const wchar_t* name;
    UICheckBox* OptionDlg::*member;
    float y;
    const wchar_t* caption;  // msgid
    int (OptionDlg::*onClick)(void*);
  };
  struct Group {
    const wchar_t* name;
    UIGroupBox* OptionDlg::*member;
    float x;
    const wchar_t* caption;  // msgid
    Check checks[3];         // from the top down; a pair ends with an empty entry
  };
  // Four groups side by side, 0.23 apart; the level and rule groups take the
  // room right of the first two, which stay where they have always been.
  static const Group kGroups[] = {
      {L"gb_1", &OptionDlg::m_pGroupFirst, 0.05f, ZQ_MSGID(L"先走一步"),
       {{L"cb_player", &OptionDlg::m_pCheckPlayer, 0.28f, ZQ_MSGID(L"玩家"), &OptionDlg::OnCheckPlayer},
        {L"cb_computer", &OptionDlg::m_pCheckComputer, 0.23f, ZQ_MSGID(L"电脑"), &OptionDlg::OnCheckComputer}}},
      {L"gb_2", &OptionDlg::m_pGroupColour, 0.28f, ZQ_MSGID(L"棋子颜色"),
       {{L"cb_white", &OptionDlg::m_pCheckWhite, 0.28f, ZQ_MSGID(L"白色"), &OptionDlg::OnCheckWhite},
        {L"cb_black", &OptionDlg::m_pCheckBlack, 0.23f, ZQ_MSGID(L"黑色"), &OptionDlg::OnCheckBlack}}},
      // TRANSLATORS: the group of the computer's strength: classic, advanced, master.
      {L"gb_3", &OptionDlg::m_pGroupLevel, 0.51f, ZQ_MSGID(L"电脑棋力"),
       {{L"cb_classic", &OptionDlg::m_pCheckClassic, 0.28f, ZQ_MSGID(L"经典"), &OptionDlg::OnCheckClassic},
        {L"cb_advanced", &OptionDlg::m_pCheckAdvanced, 0.23f, ZQ_MSGID(L"进阶"), &OptionDlg::OnCheckAdvanced},
        {L"cb_master", &OptionDlg::m_pCheckMaster, 0.18f, ZQ_MSGID(L"大师"), &OptionDlg::OnCheckMaster}}},
      // TRANSLATORS: the group of the rule of play: freestyle, renju, exact five.
      {L"gb_4", &OptionDlg::m_pGroupRule, 0.74f, ZQ_MSGID(L"规则"),
       {{L"cb_freestyle", &OptionDlg::m_pCheckFreestyle, 0.28f, kRuleNames[kRuleFreestyle],
         &OptionDlg::OnCheckFreestyle},
        {L"cb_renju", &OptionDlg::m_pCheckRenju, 0.23f, kRuleNames[kRuleRenju], &OptionDlg::OnCheckRenju},
        {L"cb_exactfive", &OptionDlg::m_pCheckExactFive, 0.18f, kRuleNames[kRuleExactFive],
         &OptionDlg::OnCheckExactFive}}},
  };

  for (const Group& group : kGroups) {
    UIGroupBox* frame = new UIGroupBox;
    this->*group.member = frame;
    frame->SetX(group.x);
    frame->SetY(0.12f);
    frame->SetWidth(0.2f);
    frame->SetHeight(0.2f);
    StyleDialogText(*this, frame);
    frame->SetText(Tr(group.caption));
    AddChild(group.name, frame);

    for (const Check& check : group.checks) {
      if (!check.name) break;
      UICheckBox* box = new UICheckBox;
      this->*check.member = box;
      box->SetY(check.y);
      box->SetX(group.x);
      box->SetHeight(0.03f);
      for (int checked = 0; checked < 2; ++checked) {
        const Rect& rect = kBoxImages[checked];
        box->SetImage(GetTexture(), rect.left, rect.bottom, rect.right, rect.top, Normal, checked);
      }
      StyleDialogText(*this, box);
      box->SetText(Tr(check.caption));
      box->m_OnClick.SetHandler(MakeHandler(this, check.onClick));
      AddChild(check.name, box);
    }
  }
}

void OptionDlg::ShowSettings() {
  const ConfigInfo& settings = Settings();
  const int playerFirst = settings.m_bPlayerFirst != 0;
  const int playerWhite = settings.m_bPlayerWhite != 0;
  m_pCheckPlayer->SetChecked(playerFirst);
  m_pCheckComputer->SetChecked(!playerFirst);
  m_pCheckWhite->SetChecked(playerWhite);
  m_pCheckBlack->SetChecked(!playerWhite);
  UICheckBox* const levels[kLevelCount] = {m_pCheckClassic, m_pCheckAdvanced, m_pCheckMaster};
  for (int level = 0; level < kLevelCount; ++level) levels[level]->SetChecked(settings.m_nLevel == level);
  UICheckBox* const rules[kRuleCount] = {m_pCheckFreestyle, m_pCheckRenju, m_pCheckExactFive};
  for (int rule = 0; rule < kRuleCount; ++rule) rules[rule]->SetChecked(settings.m_nRule == rule);
}

int OptionDlg::OnOk(void*) {
  Close();
  // Every group holds one choice, so one box of each tells it.
  ConfigInfo& settings = Settings();
  settings.m_bPlayerFirst = m_pCheckPlayer->IsChecked() ? 1 : 0;
  settings.m_bPlayerWhite = m_pCheckWhite->IsChecked() ? 1 : 0;
  settings.m_nLevel = m_pCheckMaster->IsChecked() ? kLevelMaster
                      : m_pCheckAdvanced->IsChecked() ? kLevelAdvanced
                                                       : kLevelClassic;
  settings.m_nRule = m_pCheckRenju->IsChecked()       ? kRuleRenju
                     : m_pCheckExactFive->IsChecked() ? kRuleExactFive
                                                      : kRuleFreestyle;
  return 1;
}

int OptionDlg::OnCancel(void*) {
  Close();
  ShowSettings();
  return 1;
}

int OptionDlg::OnCheckPlayer(void*) { return Choose(m_pCheckPlayer, {m_pCheckComputer}); }

int OptionDlg::OnCheckComputer(void*) { return Choose(m_pCheckComputer, {m_pCheckPlayer}); }

int OptionDlg::OnCheckWhite(void*) { return Choose(m_pCheckWhite, {m_pCheckBlack}); }

int OptionDlg::OnCheckBlack(void*) { return Choose(m_pCheckBlack, {m_pCheckWhite}); }

int OptionDlg::OnCheckClassic(void*) { return Choose(m_pCheckClassic, {m_pCheckAdvanced, m_pCheckMaster}); }

int OptionDlg::OnCheckAdvanced(void*) { return Choose(m_pCheckAdvanced, {m_pCheckClassic, m_pCheckMaster}); }

int OptionDlg::OnCheckMaster(void*) { return Choose(m_pCheckMaster, {m_pCheckClassic, m_pCheckAdvanced}); }

int OptionDlg::OnCheckFreestyle(void*) { return Choose(m_pCheckFreestyle, {m_pCheckRenju, m_pCheckExactFive}); }

int OptionDlg::OnCheckRenju(void*) { return Choose(m_pCheckRenju, {m_pCheckFreestyle, m_pCheckExactFive}); }

int OptionDlg::OnCheckExactFive(void*) { return Choose(m_pCheckExactFive, {m_pCheckFreestyle, m_pCheckRenju}); }

}  // namespace ZQ
