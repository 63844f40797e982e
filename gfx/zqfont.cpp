#include "gfx/zqfont.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/zqdiag.h"
#include "core/zqtext.h"
#include "gfx/zqquad.h"
#include "gfx/zqtexture.h"

namespace ZQ {

namespace {

// The texture side, in pixels, at which a requested size is rendered; 0 when
// the size is too large to render.
int SizeClassOf(int size) {
  for (int sizeClass = 32; sizeClass <= 512; sizeClass *= 2) {
    if (size <= sizeClass) return sizeClass;
  }
  return 0;
}

// The upright transform: a rotation by 0 in FreeType's 16.16 fixed point.
void SetUprightTransform(FT_Face face) {
  const double angle = 0.0;
  FT_Matrix matrix;
  matrix.xx = static_cast<FT_Fixed>(std::cos(angle) * 0x10000L);
  matrix.xy = static_cast<FT_Fixed>(-std::sin(angle) * 0x10000L);
  matrix.yx = static_cast<FT_Fixed>(std::sin(angle) * 0x10000L);
  matrix.yy = static_cast<FT_Fixed>(std::cos(angle) * 0x10000L);
  FT_Set_Transform(face, &matrix, nullptr);
}

// The glyph square: white, the bitmap's coverage as alpha in its top-left
// corner, fully transparent elsewhere. Texture row 0 is the glyph's top row.
std::vector<uint8_t> GlyphPixels(const FT_Bitmap& bitmap, int sideX, int sideY) {
  std::vector<uint8_t> pixels(static_cast<size_t>(sideX) * sideY * 4, 0);
  const int rows = std::min(static_cast<int>(bitmap.rows), sideY);
  const int columns = std::min(static_cast<int>(bitmap.width), sideX);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      uint8_t* pixel = &pixels[(static_cast<size_t>(r) * sideX + c) * 4];
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = bitmap.buffer[r * bitmap.pitch + c];
    }
  }
  return pixels;
}

}  // namespace

Font::Font(const std::wstring& name, const std::wstring& path) : m_strName(name), m_strFile(path) {
  // Step 1. One FreeType instance per font.
  if (FT_Init_FreeType(&m_Library) != 0) {
    m_Library = nullptr;
    DiagError(L"[FreeType] init fail, %ls \r\n", m_strFile.c_str());
    return;
  }

  // Step 2. FreeType opens files by their bytes.
  if (FT_New_Face(m_Library, ToNativePath(m_strFile).c_str(), 0, &m_Face) != 0) {
    m_Face = nullptr;
    DiagError(L"[FreeType] new face fail, %ls \r\n", m_strFile.c_str());
    return;
  }
  m_bValid = 1;
}

Font::~Font() {
  for (const auto& sizeClass : m_GlyphCache) {
    for (const auto& glyph : sizeClass.second) glDeleteTextures(1, &glyph.second.texture);
  }
  m_GlyphCache.clear();
  // An invalid font may still hold its library instance: release whatever was made.
  if (m_Face) FT_Done_Face(m_Face);
  if (m_Library) FT_Done_FreeType(m_Library);
  m_Face = nullptr;
  m_Library = nullptr;
  m_bValid = 0;
}

int Font::GetGlyph(uint16_t ch, int size, GlyphInfo* out, int* sizeClass) {
  if (!m_bValid) return 0;

  // Step 1. Choose the size class; the face renders at it even for cached glyphs.
  const int side = SizeClassOf(size);
  if (side == 0) return 0;
  if (sizeClass) *sizeClass = side;
  if (FT_Set_Pixel_Sizes(m_Face, 0, side) != 0) return 0;

  // Step 2. A character is rendered once per size class.
  std::map<uint16_t, GlyphInfo>& cache = m_GlyphCache[static_cast<uint16_t>(side)];
  const auto cached = cache.find(ch);
  if (cached != cache.end()) {
    *out = cached->second;
    return 1;
  }

  // Step 3. Render the glyph (index 0, the missing-glyph shape, for characters
  // the font lacks).
  const FT_UInt index = FT_Get_Char_Index(m_Face, ch);
  SetUprightTransform(m_Face);
  if (FT_Load_Glyph(m_Face, index, FT_LOAD_DEFAULT) != 0) return 0;
  FT_GlyphSlot slot = m_Face->glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return 0;

  // Step 4. Upload it as a square of the face's pixel size.
  const int sideX = m_Face->size->metrics.x_ppem;
  const int sideY = m_Face->size->metrics.y_ppem;
  const std::vector<uint8_t> pixels = GlyphPixels(slot->bitmap, sideX, sideY);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Filtering must not wrap the glyph's top row onto the quad's bottom edge,
  // nor its left column onto the right edge: that leaves specks under text.
  if (UploadLinearTexture(GL_RGBA, sideX, sideY, GL_RGBA, pixels.data(), GL_CLAMP_TO_EDGE) != 0) {
    // Nothing is cached, so the next request tries again.
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &texture);
    *out = GlyphInfo{ch, 0, 0, 0, 0, 0, 0};
    return 0;
  }
  glBindTexture(GL_TEXTURE_2D, 0);

  // Step 5. Remember the record: top is measured from one em above the
  // baseline; the advance is FreeType's, in whole pixels (26.6 fixed point).
  *out = GlyphInfo{ch,
                   texture,
                   static_cast<int16_t>(slot->bitmap_left),
                   static_cast<int16_t>(slot->bitmap_top - side),
                   static_cast<int16_t>(slot->bitmap.width),
                   static_cast<int16_t>(slot->bitmap.rows),
                   static_cast<int16_t>((slot->advance.x + 32) >> 6)};
  cache[ch] = *out;
  return 1;
}

void Font::DrawText(float x, float y, const std::wstring& text, const float colour[4], float size) {
  // Step 1. Every character quad is one em square; glyphs are white, so the
  // default modulate environment tints them with the colour.
  const float em = size / 512.0f;
  glDisable(GL_ALPHA_TEST);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glDisableClientState(GL_COLOR_ARRAY);
  float previousColour[4];
  glGetFloatv(GL_CURRENT_COLOR, previousColour);
  glColor4fv(colour);

  // Step 2. Each glyph stands at its bearing from the pen and the pen moves by
  // its advance, so narrow glyphs keep their room. The first failing
  // character ends the line.
  float pen = 0.0f;
  for (const wchar_t ch : text) {
    GlyphInfo glyph;
    int sizeClass = 0;
    if (!GetGlyph(static_cast<uint16_t>(ch), static_cast<int>(size), &glyph, &sizeClass)) break;
    const float scale = em / sizeClass;
    const float x0 = x + pen + glyph.left * scale;
    const float y0 = y + glyph.top * scale;
    float xyz[12];
    QuadVertices(Rect{x0, y0, x0 + em, y0 + em}, xyz);

    glBindTexture(GL_TEXTURE_2D, glyph.texture);
    DrawTexturedTriangles(xyz, kGlyphTexCoords, kQuadIndices, kQuadIndexCount);
    glBindTexture(GL_TEXTURE_2D, 0);

    pen += glyph.advance * scale;
  }

  // Step 3. Hand back the colour; the layers draw the rest with alpha testing.
  glColor4fv(previousColour);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_ALPHA_TEST);
}

}  // namespace ZQ
