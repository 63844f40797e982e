#include "screens/zqdialogparts.h"

#include "ui/zquibutton.h"
#include "ui/zquidialog.h"
#include "ui/zquievent.h"

namespace ZQ {

namespace {

// Rectangles on the UI picture: uLeft, vBottom, uRight, vTop.
const float kCloseImage[4] = {0.1328125f, 0.837890625f, 0.15234375f, 0.857421875f};
const float kButtonImage[4] = {0.15625f, 0.8359375f, 0.244140625f, 0.861328125f};

}  // namespace

void StyleDialogText(const UIDialog& dialog, UIPlane* widget) {
  widget->SetFont(dialog.GetFont());
  widget->SetFontSize(14.0f);
  widget->SetTextColor(0.8f, 0.3f, 0.3f, 1.0f);
}

void PlaceCloseButton(UIDialog* dialog, float x, float y) {
  UIButton* close = dialog->GetCloseButton();
  close->SetImage(dialog->GetTexture(), kCloseImage[0], kCloseImage[1], kCloseImage[2], kCloseImage[3], Normal);
  close->SetY(y);
  close->SetX(x);
  close->SetHeight(0.03f);
  close->SetWidth(0.03f);
}

UIButton* AddDialogButton(UIDialog* dialog, const wchar_t* name, float x, float y, const wchar_t* caption,
                          UIEvent::Handler* onClick) {
  UIButton* button = new UIButton;
  button->SetY(y);
  button->SetX(x);
  button->SetWidth(0.15f);
  button->SetHeight(0.04f);
  button->SetImage(dialog->GetTexture(), kButtonImage[0], kButtonImage[1], kButtonImage[2], kButtonImage[3], Normal);
  StyleDialogText(*dialog, button);
  button->SetText(caption);
  button->SetTextOffset(0.04f, 0.01f);
  button->m_OnClick.SetHandler(onClick);
  dialog->AddChild(name, button);
  return button;
}

}  // namespace ZQ
