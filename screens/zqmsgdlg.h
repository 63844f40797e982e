// A modal notice: a title, a message and an OK button. The game layer and the
// toolbar's start command show results and the resignation with it.
//
// The dialog keeps its last title and message between showings: a caller that
// sets only the title shows the previous message again.
#pragma once

#include <string>

#include "screens/zqinfodlg.h"

namespace ZQ {

class MsgDlg : public InfoDlg {
 public:
  explicit MsgDlg(int modal);
  ~MsgDlg() override;

  // Builds the frame around the message; runs at the first Show.
  void OnCreate() override;

  // The title that the dialog draws; "Dialog" until set.
  void SetTitle(const std::wstring& text) { UIPlane::SetText(text); }
  // The message. Set before the first Show, it appears when the dialog is
  // first shown; set later, at once.
  void SetText(const std::wstring& text);

 protected:
  std::wstring m_strMessage;
};

}  // namespace ZQ
