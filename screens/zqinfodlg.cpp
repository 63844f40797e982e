#include "screens/zqinfodlg.h"

#include "core/zqtranslate.h"
#include "screens/zqdialogparts.h"
#include "ui/zquibutton.h"
#include "ui/zquievent.h"
#include "ui/zquistatictext.h"

namespace ZQ {

InfoDlg::InfoDlg(int modal) : UIDialog(modal) {}

InfoDlg::~InfoDlg() {
  delete m_pInfo;
  m_pInfo = nullptr;
  delete m_pBtnOk;
  m_pBtnOk = nullptr;
}

void InfoDlg::BuildFrame(const std::wstring& text, float textSize) {
  // Step 1. Placement and title style; the width keeps its default.
  SetX(0.4f);
  SetY(0.3f);
  SetHeight(0.35f);
  // The title's baseline sits low enough that its tallest strokes keep clear
  // of the frame's top border at every window size.
  SetTextOffset(0.08f, 0.312f);
  SetFontSize(14.0f);
  SetDialogRed(this);
  PlaceCloseButton(this, 0.45f, 0.31f);

  // Step 2. OK only hides the dialog, as its close button does.
  m_pBtnOk = AddDialogButton(this, L"btn_ok", 0.18f, 0.05f, Tr(L"确定"),
                             MakeHandler(this, &InfoDlg::OnCloseButton));
  SetDefaultButton(m_pBtnOk);

  // Step 3. The text on a faint white ground.
  m_pInfo = new UIStaticText;
  m_pInfo->SetY(0.1f);
  m_pInfo->SetX(0.02f);
  m_pInfo->SetWidth(0.45f);
  m_pInfo->SetHeight(0.2f);
  m_pInfo->SetAlpha(0.2f);
  m_pInfo->SetFont(GetFont());
  m_pInfo->SetText(text);
  m_pInfo->SetFontSize(textSize);
  m_pInfo->SetTextColor(0.6f, 0.2f, 0.2f, 1.0f);
  AddChild(L"st_info", m_pInfo);
}

}  // namespace ZQ
