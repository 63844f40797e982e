// Pieces that the game's dialogs share. Every image comes from the dialog's
// own texture (the UI picture) and every text is written in the dialog's font.
#pragma once

#include <string>

namespace ZQ {

class UIButton;
class UIDialog;
class UIPlane;

namespace UIEvent {
class Handler;
}

// Writes widget's text in the dialogs' red, which the toolbar's captions share.
void SetDialogRed(UIPlane* widget);

// Gives widget the dialog's font at size 14 in the dialogs' red.
void StyleDialogText(const UIDialog& dialog, UIPlane* widget);

// Puts the dialog's own close button, a 0.03 square, at (x, y).
void PlaceCloseButton(UIDialog* dialog, float x, float y);

// A 0.15 x 0.04 push button at (x, y) with its caption, whose click runs
// onClick (owned by the button from here on), added to the dialog under name.
UIButton* AddDialogButton(UIDialog* dialog, const wchar_t* name, float x, float y, const std::wstring& caption,
                          UIEvent::Handler* onClick);

}  // namespace ZQ
