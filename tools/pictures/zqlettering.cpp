/*
 * Renders a line of text once with FreeType into a float coverage mask kScale times the em size,
 * one em square per character, laid in a row or a column. Cover then maps a display point into
 * that mask and blends the four nearest texels, with Texel giving 0 beyond the mask. The FreeType
 * library and face live only inside the constructor; if setup fails the mask stays empty and Ok()
 * reports false.
 */
#include "tools/pictures/zqlettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace ZQ::Pictures {

Lettering::Lettering(const std::string& fontPath, const std::u32string& text, float em, float x, float y,
                     bool vertical)
    : m_fX(x), m_fY(y) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0) return;
  // The em is in display units, so the squares are kScale times larger in mask pixels: an em of 92
  // gives squares of 368.
  const int pixels = static_cast<int>(std::lround(em * kScale));
  if (FT_New_Face(library, fontPath.c_str(), 0, &face) == 0 && FT_Set_Pixel_Sizes(face, 0, pixels) == 0) {
    // Each character gets an em square; its bitmap sits on a baseline at
    // 0.86 em, which centres the Kai face's CJK glyphs in their squares.
    const int count = static_cast<int>(text.size());
    m_nWidth = vertical ? pixels : pixels * count;
    m_nHeight = vertical ? pixels * count : pixels;
    m_Mask.assign(static_cast<size_t>(m_nWidth) * m_nHeight, 0.0f);
    for (int i = 0; i < count; ++i) {
      if (FT_Load_Char(face, text[i], FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot slot = face->glyph;
      const int originX = (vertical ? 0 : i * pixels) + (pixels - static_cast<int>(slot->bitmap.width)) / 2;
      // The baseline row is the truncated 0.86 em; at 368 pixels that is 316, and the glyph's top
      // row sits bitmap_top above it.
      const int originY = (vertical ? i * pixels : 0) + static_cast<int>(pixels * 0.86f) - slot->bitmap_top;
      for (unsigned r = 0; r < slot->bitmap.rows; ++r) {
        for (unsigned c = 0; c < slot->bitmap.width; ++c) {
          const int mx = originX + static_cast<int>(c), my = originY + static_cast<int>(r);
          if (mx < 0 || my < 0 || mx >= m_nWidth || my >= m_nHeight) continue;
          // Rows are stepped by pitch, and bytes 0..255 become 0..1. A glyph overwrites, not adds
          // to, whatever an earlier one left there.
          m_Mask[static_cast<size_t>(my) * m_nWidth + mx] = slot->bitmap.buffer[r * slot->bitmap.pitch + c] / 255.0f;
        }
      }
    }
  }
  if (face) FT_Done_Face(face);
  FT_Done_FreeType(library);
}

float Lettering::Texel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 0.0f;
  return m_Mask[static_cast<size_t>(y) * m_nWidth + x];
}

float Lettering::Cover(float x, float y) const {
  // The half-texel shift puts texel i's centre at display x = m_fX + (i + 0.5) / kScale, where
  // Cover returns that texel's value exactly.
  const float mx = (x - m_fX) * kScale - 0.5f, my = (y - m_fY) * kScale - 0.5f;
  const float fx = std::floor(mx), fy = std::floor(my);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = mx - fx, ty = my - fy;
  // Outside the mask Texel gives 0, so the coverage fades to 0 over one texel at the mask's
  // border.
  const float top = Texel(ix, iy) + (Texel(ix + 1, iy) - Texel(ix, iy)) * tx;
  const float bottom = Texel(ix, iy + 1) + (Texel(ix + 1, iy + 1) - Texel(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

}  // namespace ZQ::Pictures
