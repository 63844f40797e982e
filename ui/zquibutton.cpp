/*
 * Keeps a texture and a set of texture coordinates for each pointer state and switches a button's
 * shown image as pointer events arrive. SetImage turns a texture rectangle into quad coordinates,
 * and StoreImageState files them into the state arrays. ShowImage then copies one state's texture
 * and coordinates into the element's drawn texture and coordinate array, so the next Render uses
 * them.
 */
#include "ui/zquibutton.h"

#include <algorithm>

namespace ZQ {

int StoreImageState(uint32_t images[kImageStateCount], std::vector<float> coords[kImageStateCount],
                    uint32_t texture, const float texCoords[8], int state) {
  if (state < Normal || state >= kImageStateCount) return 0;
  for (int k = 0; k < kImageStateCount; ++k) {
    // Example: images {0, 7, 0, 0} with state Normal and texture 5 become {5, 7, 5, 5}; the same
    // call with state Pressed gives {0, 7, 5, 0}.
    const bool replace = state == Normal ? images[k] == 0 : k == state;
    if (!replace) continue;
    images[k] = texture;
    coords[k].assign(texCoords, texCoords + 8);
  }
  return 1;
}

UIButton::UIButton() {
  m_Text = L"Button";
  SetWidth(0.2f);
  SetHeight(0.05f);
}

UIButton::~UIButton() = default;

void UIButton::SetEnabled(int enabled) {
  UIControl::SetEnabled(enabled);
  ShowImage(enabled ? Normal : Disabled);
}

void UIButton::OnMouseEnter(float, float) { ShowImage(Hover); }

void UIButton::OnMouseLeave(float, float) { ShowImage(Normal); }

void UIButton::OnLButtonDown() { ShowImage(Pressed); }

void UIButton::OnLButtonUp() {
  // Hover, not Normal: RouteButton delivers a release only while the pointer is marked inside, so
  // the pointer is still over the button.
  ShowImage(Hover);
  m_OnClick.Invoke();
}

void UIButton::SetImage(uint32_t texture, float uLeft, float vBottom, float uRight, float vTop, int state) {
  float texCoords[8];
  QuadTexCoords(Rect{uLeft, vBottom, uRight, vTop}, texCoords);
  // Only Normal is shown at once; the other states appear when the matching pointer event arrives.
  if (StoreImageState(m_Images, m_ImageCoords, texture, texCoords, state) && state == Normal) ShowImage(Normal);
}

void UIButton::ShowImage(int state) {
  // A state that was never set holds texture 0, and DrawQuad then fills the quad with the vertex
  // colours.
  m_nTexture = m_Images[state];
  if (!m_ImageCoords[state].empty()) std::copy(m_ImageCoords[state].begin(), m_ImageCoords[state].end(), m_TexCoords);
}

}  // namespace ZQ
