#include "screens/zqmsgdlg.h"

#include "ui/zquistatictext.h"

namespace ZQ {

MsgDlg::MsgDlg(int modal) : InfoDlg(modal) {}

MsgDlg::~MsgDlg() = default;

void MsgDlg::OnCreate() {
  UIDialog::OnCreate();
  // The title is the caller's, through SetTitle.
  BuildFrame(m_strMessage, 14.0f);
}

void MsgDlg::SetText(const std::wstring& text) {
  m_strMessage = text;
  if (m_pInfo) m_pInfo->SetText(text);
}

}  // namespace ZQ
