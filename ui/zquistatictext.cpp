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

namespace {

bool EndsWord(wchar_t c) { return c == L'\0' || c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }

}  // namespace

const wchar_t* UIStaticText::DrawLine(float x, float y, const wchar_t* text) {
  const float em = m_fFontSize / 512.0f;
  const float right = m_fX + m_fWidth;
  const wchar_t* lineStart = text;
  float pen = x;
  bool inked = false;     // a glyph stands on this line
  bool afterGap = false;  // the last character was a space or a tab
  for (; *text; ++text) {
    const wchar_t c = *text;
    if (c == L'\r') continue;
    // Spaces before the first glyph indent the line by an em each, as the
    // Chinese texts are laid out; between words a space is the font's own.
    if (c == L' ') {
      pen += inked ? SpaceWidth(em) : em;
      afterGap = true;
      continue;
    }
    if (c == L'\t') {
      pen += em * 1.5f;
      afterGap = true;
      continue;
    }
    if (c == L'\n') return text + 1;
    // A word that would cross the edge begins the next line, when it fits on
    // a line of its own; a longer one (a run of Chinese without spaces, an
    // address) is broken where the edge falls.
    if (inked && afterGap) {
      const float word = WordWidth(text);
      if (pen + word > right && x + word <= right) return text;
    }
    afterGap = false;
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
    inked = true;
  }
  return text;
}

float UIStaticText::Advance(wchar_t c) {
  GlyphInfo glyph;
  int sizeClass = 0;
  if (!m_pFont->GetGlyph(static_cast<uint16_t>(c), static_cast<int>(m_fFontSize), &glyph, &sizeClass)) return 0.0f;
  return glyph.advance * (m_fFontSize / 512.0f) / static_cast<float>(sizeClass);
}

float UIStaticText::SpaceWidth(float em) {
  const float width = Advance(L' ');
  return width > 0.0f ? width : em;
}

float UIStaticText::WordWidth(const wchar_t* word) {
  float width = 0.0f;
  for (; !EndsWord(*word); ++word) width += Advance(*word);
  return width;
}

void UIStaticText::DrawGlyph(float x, float y, float width, float height, uint32_t texture) {
  float vertices[12];
  QuadVertices(Rect{x, y, x + width, y + height}, vertices);
  DrawTexturedQuad(vertices, kGlyphTexCoords, texture);
}

}  // namespace ZQ
