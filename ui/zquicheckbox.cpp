/*
 * Draws a check box as a textured square with its caption beside it and toggles its flag on click.
 * SetImage keeps one row of image states for unchecked (0) and one for checked (1), both filled
 * through StoreImageState.
 */
#include "ui/zquicheckbox.h"

#include <GL/glew.h>

#include "gfx/zqfont.h"

namespace ZQ {

UICheckBox::UICheckBox() {
  m_Text = L"CheckBox";
  SetWidth(0.15f);
  SetHeight(0.04f);
  SetAlpha(0.5f);
}

UICheckBox::~UICheckBox() = default;

void UICheckBox::OnLButtonUp() {
  // Any nonzero flag, such as 2 from SetChecked, toggles to 0.
  m_bChecked = m_bChecked ? 0 : 1;
  m_OnClick.Invoke();
}

void UICheckBox::DrawLabel() {
  // SetChecked takes any int; only a flag of 0 or 1 has images.
  const int row = m_bChecked ? 1 : 0;
  const std::vector<float>& texCoords = m_ImageCoords[row][Normal];
  if (texCoords.empty()) return;
  float box[12];
  // The square's side is the height: for a box at x that is 0.15 by 0.04, the image covers x to x
  // + 0.04 and the caption starts there.
  QuadVertices(Rect{m_fX, m_fY, m_fX + m_fHeight, m_fY + m_fHeight}, box);
  glEnable(GL_TEXTURE_2D);
  DrawTexturedQuad(box, texCoords.data(), m_Images[row][Normal]);
  glDisable(GL_TEXTURE_2D);
  m_pFont->DrawText(m_fX + m_fHeight, m_fY + 0.01f, m_Text, m_TextColor, m_fFontSize);
}

void UICheckBox::SetImage(uint32_t texture, float uLeft, float vBottom, float uRight, float vTop, int state,
                          int checked) {
  // A row other than 0 or 1 would index past the two-row arrays.
  if (checked != 0 && checked != 1) return;
  float texCoords[8];
  QuadTexCoords(Rect{uLeft, vBottom, uRight, vTop}, texCoords);
  StoreImageState(m_Images[checked], m_ImageCoords[checked], texture, texCoords, state);
}

}  // namespace ZQ
