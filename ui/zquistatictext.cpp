#include "ui/zquistatictext.h"

#include <GL/glew.h>

#include "gfx/zqfont.h"

namespace ZQ {

UIStaticText::UIStaticText() = default;

UIStaticText::~UIStaticText() = default;

void UIStaticText::DrawLabel() {
  glDisable(GL_ALPHA_TEST);
  DrawLines(m_fX + m_fTextX, m_fY + m_fTextY + m_fHeight, m_Text.c_str());
  glEnable(GL_ALPHA_TEST);
}

const wchar_t* UIStaticText::DrawLines(float x, float y, const wchar_t* text) {
  glEnable(GL_TEXTURE_2D);
  float saved[4];
  glGetFloatv(GL_CURRENT_COLOR, saved);
  glColor4fv(m_TextColor);
  // A loop rather than one call per line: a long text must not deepen the stack.
  const float lineStep = m_fFontSize / 512.0f;
  while (*text) {
    text = DrawLine(x, y, text);
    y -= lineStep;
  }
  glColor4fv(saved);
  glDisable(GL_TEXTURE_2D);
  return text;
}

const wchar_t* UIStaticText::DrawLine(float x, float y, const wchar_t* text) {
  const float em = m_fFontSize / 512.0f;
  const float right = m_fX + m_fWidth;
  const wchar_t* lineStart = text;
  float pen = x;
  for (; *text; ++text) {
    const wchar_t c = *text;
    if (c == L'\r') continue;
    if (c == L' ') {
      pen += em;
      continue;
    }
    if (c == L'\t') {
      pen += em * 1.5f;
      continue;
    }
    if (c == L'\n') return text + 1;
    GlyphInfo glyph;
    int sizeClass = 0;
    if (!m_pFont->GetGlyph(static_cast<uint16_t>(c), static_cast<int>(m_fFontSize), &glyph, &sizeClass)) {
      // Starting the next line with it would fail again: skip it instead.
      if (text == lineStart) {
        ++lineStart;
        continue;
      }
      return text;
    }
    const float scale = em / static_cast<float>(sizeClass);  // layer units per glyph pixel
    const float glyphX = pen + glyph.left * scale;
    // One em below the baseline DrawText would use: y is the top of the line.
    const float glyphY = y + (glyph.top - sizeClass) * scale;
    pen += glyph.advance * scale;
    // A glyph too wide even for an empty line is drawn there alone: the pen
    // now lies beyond the edge, so the next glyph begins the next line.
    if (pen > right && text != lineStart) return text;
    DrawGlyph(glyphX, glyphY, em, em, glyph.texture);
  }
  return text;
}

void UIStaticText::DrawGlyph(float x, float y, float width, float height, uint32_t texture) {
  float vertices[12];
  QuadVertices(Rect{x, y, x + width, y + height}, vertices);
  DrawTexturedQuad(vertices, kGlyphTexCoords, texture);
}

}  // namespace ZQ
