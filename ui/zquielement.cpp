#include "ui/zquielement.h"

#include <cmath>

namespace ZQ {

namespace {

// The low 8 bits of the channel value truncated toward zero. Taken modulo 256
// in floating point, so values far outside 0..1 wrap like the in-range ones
// instead of overflowing an int conversion.
uint32_t ChannelByte(float c) {
  double value = std::fmod(std::trunc(static_cast<double>(c) * 255.0), 256.0);
  if (std::isnan(value)) return 0;
  if (value < 0.0) value += 256.0;
  return static_cast<uint32_t>(value);
}

}  // namespace

UIElement::UIElement() = default;

UIElement::~UIElement() = default;

void UIElement::SetX(float x) {
  m_fX = x;
  m_Vertices[0] = m_Vertices[9] = x;
  m_Vertices[3] = m_Vertices[6] = x + m_fWidth;
}

void UIElement::SetY(float y) {
  m_fY = y;
  m_Vertices[1] = m_Vertices[4] = y;
  m_Vertices[7] = m_Vertices[10] = y + m_fHeight;
}

void UIElement::SetWidth(float w) {
  m_fWidth = w;
  m_Vertices[3] = m_Vertices[6] = m_fX + w;
}

void UIElement::SetHeight(float h) {
  m_fHeight = h;
  m_Vertices[7] = m_Vertices[10] = m_fY + h;
}

void UIElement::SetColor(uint32_t argb) {
  for (uint32_t& colour : m_Colors) colour = argb;
}

void UIElement::SetColor(float r, float g, float b, float a) {
  SetColor(ChannelByte(a) << 24 | ChannelByte(r) << 16 | ChannelByte(g) << 8 | ChannelByte(b));
}

void UIElement::SetAlpha(float a) {
  for (uint32_t& colour : m_Colors) colour = ChannelByte(a) << 24 | (colour & 0x00FFFFFFu);
}

void UIElement::SetTexture(uint32_t texture, float uLeft, float vBottom, float uRight, float vTop) {
  m_nTexture = texture;
  QuadTexCoords(Rect{uLeft, vBottom, uRight, vTop}, m_TexCoords);
}

}  // namespace ZQ
