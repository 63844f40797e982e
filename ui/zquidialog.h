// A top-level dialog: a title, its own close button, a visible flag, contents
// built lazily at the first showing, dragging with the left button, and
// modality.
//
// The owner draws a dialog every frame (a hidden one draws nothing) and offers
// it pointer events only while IsVisible(): the pointer operations do not look
// at the visible flag themselves. A dialog is never added to a parent.
//
// A visible modal dialog consumes every press and release, inside its
// rectangle or not, and is drawn in full colour (which it leaves current):
// its owner dims what lies under it (IsModal tells which dialogs do). Showing
// and hiding touch no OpenGL state.
#pragma once

#include <cstdint>

#include "gfx/zqkey.h"
#include "ui/zquiplane.h"

namespace ZQ {

class UIButton;

class UIDialog : public UIPlane {
 public:
  explicit UIDialog(int modal);
  ~UIDialog() override;

  void Render() override;
  // Records the point; a move outside the rectangle ends a drag.
  int OnMouseMove(float x, float y) override;
  int OnMouseDown(uint16_t button) override;
  int OnMouseUp(uint16_t button) override;
  // Moves the dialog with the pointer while dragging.
  void OnMouseHover(float x, float y) override;
  // Reached only when no widget consumed the press: starts a drag.
  void OnLButtonDown() override;
  void OnLButtonUp() override;

  // Hide(); its result.
  virtual int Close();
  // Builds the contents at the first Show. Derived dialogs call this first,
  // then create and add their widgets.
  virtual void OnCreate();
  // Puts the lower-left corner at (x, y) minus the grab offset, or as near
  // as keeps the whole rectangle inside the scene.
  virtual void DragTo(float x, float y);
  // The plane with its widgets, then the title.
  virtual void DrawDialog();

  // Builds the contents once, shows; 1. A dialog already shown stays as it is.
  int Show();
  // Hides; 1.
  int Hide();
  // Escape closes the dialog as its close button does; Enter presses its
  // default button, as a click does. 1 when the key did either.
  int OnKey(Key key);
  // The button Enter presses (not owned; null: none).
  void SetDefaultButton(UIButton* button) { m_pDefaultButton = button; }
  int IsVisible() const { return m_bVisible; }
  int IsModal() const { return m_bModal; }
  UIButton* GetCloseButton() const { return m_pCloseButton; }
  // The close button's click handler.
  int OnCloseButton(void*);

 protected:
  int m_bCreated = 0;
  int m_bModal;
  int m_bVisible = 0;
  float m_fMouseX = 0.0f;
  float m_fMouseY = 0.0f;
  int m_bDragging = 0;
  float m_fDragX = 0.0f;
  float m_fDragY = 0.0f;
  UIButton* m_pCloseButton;
  UIButton* m_pDefaultButton = nullptr;

 private:
  // A modal dialog, while visible, reports every press and release consumed.
  int ModalResult(int consumed) const;
};

}  // namespace ZQ
