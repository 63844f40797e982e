// Text from one TrueType file, drawn through one cached texture per character.
//
// Each character is rendered once per size class into a square RGBA texture
// (white, coverage in alpha) and kept for the font's life. Sizes are nominal:
// the drawn em square is size / 512 layer units.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace ZQ {

// One rendered character; lengths in pixels of its size class.
struct GlyphInfo {
  uint16_t ch;
  uint32_t texture;  // GL name of the glyph square; 0 when making it failed
  int16_t left;      // pen position to the glyph's left edge
  int16_t top;       // baseline to the glyph's top edge, minus one em
  int16_t width;     // width of the glyph bitmap
  int16_t height;    // rows of the glyph bitmap
  int16_t advance;   // how far the pen moves past this character
};

// A glyph square's texture coordinates for the quad's four vertices: the glyph
// bitmaps are stored top row first.
inline constexpr float kGlyphTexCoords[8] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f};

class Font {
 public:
  // Opens face 0 of the file at path; IsValid() tells whether that worked.
  Font(const std::wstring& name, const std::wstring& path);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  // Deletes every glyph texture: the GL context must still be current.
  virtual ~Font();

  int IsValid() const { return m_bValid; }

  // The record of ch at the size class of size, rendering it on first use.
  // Stores the class in *sizeClass when sizeClass is not null. 1, or 0 when
  // the size is above 512 or FreeType or OpenGL fails.
  int GetGlyph(uint16_t ch, int size, GlyphInfo* out, int* sizeClass);

  // One line of text: first pen position x, baseline y, tinted with colour.
  // Each glyph sits at its bearing from the pen, and the pen moves on by the
  // glyph's advance, so neighbours never overlap and a space takes its width.
  // Leaves texturing off and alpha testing on; restores the current colour.
  void DrawText(float x, float y, const std::wstring& text, const float colour[4], float size);

 private:
  std::wstring m_strName;
  std::wstring m_strFile;
  int32_t m_bValid = 0;
  FT_Library m_Library = nullptr;
  FT_Face m_Face = nullptr;
  std::map<uint16_t, std::map<uint16_t, GlyphInfo>> m_GlyphCache;
};

}  // namespace ZQ
