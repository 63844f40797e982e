/*
 * Implements a draggable, optionally modal top-level dialog on UIPlane's event routing. The
 * constructor creates and attaches a close button whose click handler calls Close. Presses and
 * releases pass through UIPlane's routing and then ModalResult. A left press that no child
 * consumes starts a drag, and OnMouseHover follows it until a release or until the pointer leaves
 * the rectangle. Show runs OnCreate once, before the first showing.
 */
#include "ui/zquidialog.h"

#include <GL/glew.h>

#include <algorithm>

#include "gfx/zqbaselayer.h"
#include "gfx/zqfont.h"
#include "ui/zquibutton.h"
#include "ui/zquievent.h"

namespace ZQ {

UIDialog::UIDialog(int modal) : m_bModal(modal), m_pCloseButton(new UIButton) {
  m_Text = L"Dialog";
  m_pCloseButton->m_OnClick.SetHandler(MakeHandler(this, &UIDialog::OnCloseButton));
  AddChild(L"__onevent_close", m_pCloseButton);
}

UIDialog::~UIDialog() {
  // Detached before deletion, so the drawing list holds no pointer to the freed button.
  DetachChild(m_pCloseButton);
  delete m_pCloseButton;
  m_pCloseButton = nullptr;
}

void UIDialog::Render() {
  if (!m_bVisible) return;
  if (!m_bModal) {
    DrawDialog();
    return;
  }
  // Whatever lies under a modal dialog is dimmed; the dialog itself is not.
  glColor4fv(kFullColour);
  DrawDialog();
}

int UIDialog::OnMouseMove(float x, float y) {
  m_fMouseX = x;
  m_fMouseY = y;
  // Leaving the rectangle ends the drag, so a move that outruns the dialog drops it instead of
  // dragging from outside.
  if (!HitTest(x, y)) m_bDragging = 0;
  return UIPlane::OnMouseMove(x, y);
}

int UIDialog::OnMouseDown(uint16_t button) { return ModalResult(UIPlane::OnMouseDown(button)); }

int UIDialog::OnMouseUp(uint16_t button) { return ModalResult(UIPlane::OnMouseUp(button)); }

void UIDialog::OnMouseHover(float x, float y) {
  if (m_bDragging) DragTo(x, y);
}

void UIDialog::OnLButtonDown() {
  if (m_bDragging) return;
  // The grab offset keeps the grabbed point under the pointer: grabbing at (0.35, 0.5) with the
  // corner at (0.3, 0.4) stores (0.05, 0.1).
  m_fDragX = m_fMouseX - GetX();
  m_fDragY = m_fMouseY - GetY();
  m_bDragging = 1;
}

void UIDialog::OnLButtonUp() { m_bDragging = 0; }

int UIDialog::Close() { return Hide(); }

void UIDialog::OnCreate() {
  m_bDragging = 0;
  m_fDragX = 0.0f;
  m_fDragY = 0.0f;
}

void UIDialog::DragTo(float x, float y) {
  // The whole rectangle stays in the scene: a dialog dragged out of sight
  // would still be modal, and nothing could be clicked again.
  SetX(std::clamp(x - m_fDragX, 0.0f, std::max(0.0f, kSceneWidth - GetWidth())));
  // Example: with height 0.3 and y - m_fDragY = 0.9 the corner is clamped to 0.7, so the top edge
  // sits at 1.0. The max with 0 pins a dialog taller than 1 at 0.
  SetY(std::clamp(y - m_fDragY, 0.0f, std::max(0.0f, 1.0f - GetHeight())));
}

void UIDialog::DrawDialog() {
  UIPlane::Render();
  if (m_pFont) m_pFont->DrawText(m_fX + m_fTextX, m_fY + m_fTextY, m_Text, m_TextColor, m_fFontSize);
}

int UIDialog::Show() {
  // An already visible dialog returns at once, before OnCreate could be considered again.
  if (m_bVisible) return 1;
  if (!m_bCreated) {
    OnCreate();
    m_bCreated = 1;
  }
  m_bVisible = 1;
  return 1;
}

int UIDialog::Hide() {
  m_bVisible = 0;
  return 1;
}

int UIDialog::OnKey(Key key) {
  // Every key other than Escape selects the default button.
  UIButton* const button = key == Key::Escape ? m_pCloseButton : m_pDefaultButton;
  if (!button || !button->IsEnabled()) return 0;
  button->m_OnClick.Invoke();
  return 1;
}

int UIDialog::OnCloseButton(void*) { return Close(); }

int UIDialog::ModalResult(int consumed) const {
  // An unconsumed event becomes 1 only for a visible modal dialog; otherwise the routed result
  // passes through unchanged.
  if (m_bModal && m_bVisible && !consumed) return 1;
  return consumed;
}

}  // namespace ZQ
