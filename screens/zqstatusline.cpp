/*
 * Keeps one translated line and draws it in gold, centred on a fixed point, measuring its width
 * from the font's glyph advances; Render draws nothing until SetFont and Show have given it a font
 * and text.
 */
#include "screens/zqstatusline.h"

#include "core/zqtranslate.h"
#include "gfx/zqfont.h"

namespace ZQ {

namespace {

// Under the title and its seal, above the toolbar's first button.
const float kCentreX = 1.19f;
const float kBaseline = 0.655f;
const float kSize = 16.0f;
const float kGold[4] = {0.80f, 0.64f, 0.36f, 0.9f};

}  // namespace

void StatusLine::Show(const wchar_t* msgid) { m_strText = msgid && *msgid ? Tr(msgid) : std::wstring(); }

float StatusLine::Width() {
  float width = 0.0f;
  for (const wchar_t c : m_strText) {
    GlyphInfo glyph;
    int sizeClass = 1;
    // Each advance is scaled by kSize/512 and divided by the size class the font reports; glyphs
    // the font lacks add no width.
    if (m_pFont->GetGlyph(static_cast<uint16_t>(c), static_cast<int>(kSize), &glyph, &sizeClass))
      width += glyph.advance * kSize / 512.0f / sizeClass;
  }
  return width;
}

void StatusLine::Render() {
  if (!m_pFont || m_strText.empty()) return;
  // A width of 0.4 starts the text at 1.19 - 0.2 = 0.99.
  m_pFont->DrawText(kCentreX - Width() / 2, kBaseline, m_strText, kGold, kSize);
}

}  // namespace ZQ
