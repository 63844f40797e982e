// The modal "设置游戏" dialog, where the player chooses who moves first, the
// colour of the player's stones, the computer's strength and the rule of play. It edits the
// settings in memory: OK stores the boxes, cancel puts the boxes back as the
// settings are, and the close button only hides the dialog, keeping the edits
// for its next showing.
//
// The toolbar offers it only between games, so a change applies from the next
// game on.
#pragma once

#include "ui/zquidialog.h"

namespace ZQ {

class UIButton;
class UICheckBox;
class UIGroupBox;

class OptionDlg : public UIDialog {
 public:
  explicit OptionDlg(int modal);
  ~OptionDlg() override;

  // Builds the widgets and shows the settings; runs at the first Show.
  void OnCreate() override;

  // Click handlers; the argument is unused.
  int OnOk(void*);
  int OnCancel(void*);
  // Each group always holds exactly one choice: the clicked box becomes it,
  // and a click on the ticked box leaves it ticked.
  int OnCheckPlayer(void*);
  int OnCheckComputer(void*);
  int OnCheckWhite(void*);
  int OnCheckBlack(void*);
  int OnCheckClassic(void*);
  int OnCheckAdvanced(void*);
  int OnCheckMaster(void*);
  int OnCheckFreestyle(void*);
  int OnCheckRenju(void*);
  int OnCheckExactFive(void*);

 protected:
  // Widgets, each owned and made by OnCreate.
  UIButton* m_pBtnOk = nullptr;
  UIButton* m_pBtnCancel = nullptr;
  UIGroupBox* m_pGroupFirst = nullptr;
  UIGroupBox* m_pGroupColour = nullptr;
  UICheckBox* m_pCheckPlayer = nullptr;
  UICheckBox* m_pCheckComputer = nullptr;
  UICheckBox* m_pCheckBlack = nullptr;
  UICheckBox* m_pCheckWhite = nullptr;
  UIGroupBox* m_pGroupLevel = nullptr;
  UICheckBox* m_pCheckClassic = nullptr;
  UICheckBox* m_pCheckAdvanced = nullptr;
  UICheckBox* m_pCheckMaster = nullptr;
  UIGroupBox* m_pGroupRule = nullptr;
  UICheckBox* m_pCheckFreestyle = nullptr;
  UICheckBox* m_pCheckRenju = nullptr;
  UICheckBox* m_pCheckExactFive = nullptr;

 private:
  void AddGroups();
  // The boxes as the settings stand; their click handlers do not run.
  void ShowSettings();
};

}  // namespace ZQ
