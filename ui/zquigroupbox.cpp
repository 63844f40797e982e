/*
 * Gives a translucent panel its default size and draws its caption measured from the top edge.
 */
#include "ui/zquigroupbox.h"

#include "gfx/zqfont.h"

namespace ZQ {

UIGroupBox::UIGroupBox() {
  SetWidth(0.3f);
  SetHeight(0.2f);
  SetAlpha(0.5f);
}

UIGroupBox::~UIGroupBox() = default;

void UIGroupBox::DrawLabel() {
  // Adding m_fHeight measures the label offset from the top edge instead of the bottom.
  m_pFont->DrawText(m_fX + m_fTextX, m_fY + m_fTextY + m_fHeight, m_Text, m_TextColor, m_fFontSize);
}

}  // namespace ZQ
