/*
 * Gives the game's dialogs a shared look. StyleDialogText sets the font and size and then applies
 * the red through SetDialogRed. AddDialogButton builds a button, styles its caption through
 * StyleDialogText, attaches the click handler and adds the button to the dialog.
 */
#include "screens/zqdialogparts.h"

#include "gfx/zqsheetlayout.h"
#include "ui/zquibutton.h"
#include "ui/zquidialog.h"
#include "ui/zquievent.h"

namespace ZQ {

namespace {

// Both sheet rectangles are computed at compile time, so every dialog cuts its images from the
// same places.
constexpr Rect kCloseImage = Sheet::TexCoords(Sheet::kCloseButton);
constexpr Rect kButtonImage = Sheet::TexCoords(Sheet::kDialogButton);

}  // namespace

void SetDialogRed(UIPlane* widget) { widget->SetTextColor(0.8f, 0.3f, 0.3f, 1.0f); }

void StyleDialogText(const UIDialog& dialog, UIPlane* widget) {
  widget->SetFont(dialog.GetFont());
  widget->SetFontSize(14.0f);
  SetDialogRed(widget);
}

void PlaceCloseButton(UIDialog* dialog, float x, float y) {
  UIButton* close = dialog->GetCloseButton();
  // The texture rectangle is passed in left, bottom, right, top order.
  close->SetImage(dialog->GetTexture(), kCloseImage.left, kCloseImage.bottom, kCloseImage.right, kCloseImage.top,
                  Normal);
  close->SetY(y);
  close->SetX(x);
  close->SetHeight(0.03f);
  close->SetWidth(0.03f);
}

UIButton* AddDialogButton(UIDialog* dialog, const wchar_t* name, float x, float y, const std::wstring& caption,
                          UIEvent::Handler* onClick) {
  // The new button is returned so callers can keep it, as InfoDlg does to make it the default
  // button.
  UIButton* button = new UIButton;
  button->SetY(y);
  button->SetX(x);
  button->SetWidth(0.15f);
  button->SetHeight(0.04f);
  button->SetImage(dialog->GetTexture(), kButtonImage.left, kButtonImage.bottom, kButtonImage.right, kButtonImage.top,
                   Normal);
  StyleDialogText(*dialog, button);
  button->SetText(caption);
  button->SetTextOffset(0.04f, 0.01f);
  button->m_OnClick.SetHandler(onClick);
  dialog->AddChild(name, button);
  return button;
}

}  // namespace ZQ
