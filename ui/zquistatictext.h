// A block of text hanging from the widget's top edge, wrapped per character at
// its right edge and drawn glyph by glyph. Line feeds end lines, carriage
// returns are skipped, a space advances one em and a tab one and a half.
// There is no bottom limit: the parent's rectangle clips what falls below.
#pragma once

#include <cstdint>

#include "ui/zquicontrol.h"

namespace ZQ {

class UIStaticText : public UIControl {
 public:
  UIStaticText();
  ~UIStaticText() override;

  void DrawLabel() override;
  // Draws text from (x, y), y being the top of the first line, down to its
  // terminating 0, and returns the position of that terminator. Every input
  // ends: a glyph wider than an empty line is drawn there anyway and the next
  // glyph begins the next line; a character without a glyph ends the line, or
  // is skipped when it would begin one.
  virtual const wchar_t* DrawLines(float x, float y, const wchar_t* text);
  // One glyph quad with the image's first row at the top; texturing must be on.
  virtual void DrawGlyph(float x, float y, float width, float height, uint32_t texture);

 private:
  // Draws one line from text and returns the character where the next line
  // begins (after a line feed that ended this one), or the terminator.
  const wchar_t* DrawLine(float x, float y, const wchar_t* text);
};

}  // namespace ZQ
