// The common frame of the message and about dialogs: a title, a text block
// and an OK button that closes the dialog, as its close button does.
#pragma once

#include <string>

#include "ui/zquidialog.h"

namespace ZQ {

class UIButton;
class UIStaticText;

class InfoDlg : public UIDialog {
 public:
  explicit InfoDlg(int modal);
  ~InfoDlg() override;

 protected:
  // Places the dialog and builds its widgets around text at textSize; the
  // derived dialog's OnCreate calls it once, after the base OnCreate.
  void BuildFrame(const std::wstring& text, float textSize);

  UIButton* m_pBtnOk = nullptr;     // owned; made by BuildFrame
  UIStaticText* m_pInfo = nullptr;  // owned; made by BuildFrame
};

}  // namespace ZQ
