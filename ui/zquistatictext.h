// A block of text hanging from the widget's top edge, wrapped at its right
// edge and drawn glyph by glyph. Lines break at spaces where they can: a word
// that would cross the edge begins the next line; a word longer than a line
// (Chinese is written without spaces) breaks at the character that crosses it.
// Line feeds end lines, carriage returns are skipped, a tab advances one and a
// half em, a space at the start of a line one em and a space between words
// the font's own width. There is no bottom limit: the parent's rectangle clips
// what falls below.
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
  // How far c moves the pen, in layer units; 0 when its glyph cannot be made.
  float Advance(wchar_t c);
  // The font's space; em when the font has none.
  float SpaceWidth(float em);
  // The advances of the characters from word up to the next space, tab, line
  // end or terminator.
  float WordWidth(const wchar_t* word);
};

}  // namespace ZQ
