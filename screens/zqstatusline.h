// A short line under the toolbar's title, on the background beside the
// board, naming what the shown game is played by. Quiet on purpose: it is
// drawn in the title's gold, smaller than the title, and only while there is
// something to say.
#pragma once

#include <string>

namespace ZQ {

class Font;

class StatusLine {
 public:
  void SetFont(Font* font) { m_pFont = font; }
  // The text to show, as a msgid; null or empty shows nothing.
  void Show(const wchar_t* msgid);
  const std::wstring& GetText() const { return m_strText; }
  // Centred under the title, in the layer units of the caller's Render.
  void Render();

 private:
  // The advances of the text at the line's size, in layer units.
  float Width();

  Font* m_pFont = nullptr;  // not owned
  std::wstring m_strText;   // translated
};

}  // namespace ZQ
