// Brush lettering for the pictures: a line of text rendered once with
// FreeType into a coverage mask that painters sample at any point.
#pragma once

#include <string>
#include <vector>

namespace ZQ::Pictures {

class Lettering {
 public:
  // Renders text from the font file at the given em size (display units),
  // laid out horizontally or vertically, with its top-left corner at (x, y).
  // Renders at four times that size, so the mask stays smooth when sampled.
  Lettering(const std::string& fontPath, const std::u32string& text, float em, float x, float y, bool vertical);

  bool Ok() const { return !m_Mask.empty(); }
  float Width() const { return m_nWidth / kScale; }
  float Height() const { return m_nHeight / kScale; }

  // Coverage 0..1 at a display point, bilinearly interpolated; 0 outside.
  float Cover(float x, float y) const;

 private:
  static constexpr float kScale = 4.0f;

  float Texel(int x, int y) const;

  std::vector<float> m_Mask;
  int m_nWidth = 0;
  int m_nHeight = 0;
  float m_fX;
  float m_fY;
};

}  // namespace ZQ::Pictures
