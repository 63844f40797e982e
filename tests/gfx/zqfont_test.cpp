#include "gfx/zqfont.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "tests/support/zqglcontext.h"
#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqglcontext.h"

namespace {

const float kRed[4] = {1.0f, 0.0f, 0.0f, 1.0f};

class FontTest : public testing::Test {
 protected:
  // 600 pixels to one layer unit.
  std::vector<uint32_t> DrawAndRead(const std::wstring& text, float size, float x = 0.1f, float y = 0.5f) {
    glClear(GL_COLOR_BUFFER_BIT);
    ZQTest::SetUpLayerUnits();
    m_Font.DrawText(x, y, text, kRed, size);
    return m_Gl.ReadPixels();
  }

  ZQTest::GLContext m_Gl;
  ZQ::Font m_Font{L"细黑", L"Data/stxihei.ttf"};
};

// Rows (from the bottom) and columns of the pixels that text was drawn on.
struct Ink {
  int count = 0;
  int full = 0;     // pixels of the pure text colour (red)
  int foreign = 0;  // pixels with any green or blue
  int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
};

Ink InkOf(const std::vector<uint32_t>& pixels, int width) {
  Ink ink;
  for (size_t i = 0; i < pixels.size(); ++i) {
    if ((pixels[i] & 0x00FFFFFFu) == 0) continue;
    const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
    ++ink.count;
    ink.full += (pixels[i] & 0x00FFFFFFu) == 0x00FF0000u;
    ink.foreign += (pixels[i] & 0x0000FFFFu) != 0;
    ink.left = std::min(ink.left, x);
    ink.right = std::max(ink.right, x);
    ink.bottom = std::min(ink.bottom, y);
    ink.top = std::max(ink.top, y);
  }
  return ink;
}

TEST_F(FontTest, MapsSizesToSizeClasses) {
  ASSERT_TRUE(m_Gl.Ok());
  ASSERT_TRUE(m_Font.IsValid());
  const struct {
    int size;
    int sizeClass;
  } cases[] = {{-5, 32}, {0, 32}, {18, 32}, {32, 32}, {33, 64}, {64, 64}, {65, 128},
               {128, 128}, {129, 256}, {256, 256}, {257, 512}, {512, 512}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    ZQ::GlyphInfo glyph;
    int sizeClass = 0;
    ASSERT_EQ(m_Font.GetGlyph(L'A', c.size, &glyph, &sizeClass), 1);
    EXPECT_EQ(sizeClass, c.sizeClass);
    EXPECT_EQ(glyph.ch, L'A');
    EXPECT_NE(glyph.texture, 0u);
    EXPECT_GT(glyph.width, 0);
    EXPECT_LT(glyph.top, 0);  // the top edge lies below one em above the baseline
  }
  ZQ::GlyphInfo glyph;
  int sizeClass = -1;
  EXPECT_EQ(m_Font.GetGlyph(L'A', 513, &glyph, &sizeClass), 0);
  EXPECT_EQ(sizeClass, -1);
}

TEST_F(FontTest, SizesOfOneClassShareGlyphTextures) {
  ASSERT_TRUE(m_Gl.Ok());
  ZQ::GlyphInfo at18, at30, at33, again18;
  ASSERT_EQ(m_Font.GetGlyph(L'中', 18, &at18, nullptr), 1);
  ASSERT_EQ(m_Font.GetGlyph(L'中', 30, &at30, nullptr), 1);
  ASSERT_EQ(m_Font.GetGlyph(L'中', 33, &at33, nullptr), 1);
  ASSERT_EQ(m_Font.GetGlyph(L'中', 18, &again18, nullptr), 1);
  EXPECT_EQ(at18.texture, at30.texture);
  EXPECT_NE(at18.texture, at33.texture);
  EXPECT_EQ(again18.texture, at18.texture);
  EXPECT_GT(at33.width, at18.width);  // rendered at twice the resolution
}

// A glyph square is one level of its size class, sampled linearly and
// clamped at its edges from the moment it is made.
TEST_F(FontTest, GlyphSquaresAreOneLinearLevelClampedAtTheirEdges) {
  ASSERT_TRUE(m_Gl.Ok());
  ZQ::GlyphInfo glyph;
  ASSERT_EQ(m_Font.GetGlyph(L'中', 40, &glyph, nullptr), 1);
  glBindTexture(GL_TEXTURE_2D, glyph.texture);
  GLint side = 0, below = -1;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &side);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &below);
  EXPECT_EQ(side, 64);
  EXPECT_EQ(below, 0);
  const struct {
    GLenum name;
    GLint value;
  } parameters[] = {{GL_TEXTURE_MIN_FILTER, GL_LINEAR}, {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
                    {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE}, {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE}};
  for (const auto& p : parameters) {
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, p.name, &value);
    EXPECT_EQ(value, p.value) << std::hex << p.name;
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

TEST_F(FontTest, DrawsTheTextStandingOnTheBaselineInItsColour) {
  ASSERT_TRUE(m_Gl.Ok());
  // Size 120: an em of 120 / 512 layer units, 140.625 pixels.
  const std::vector<uint32_t> pixels = DrawAndRead(L"A", 120.0f, 0.1f, 0.5f);
  const Ink ink = InkOf(pixels, m_Gl.Width());
  ASSERT_GT(ink.count, 500);
  EXPECT_NEAR(ink.bottom, 300, 1);               // the baseline, at 0.5
  EXPECT_GT(ink.top, 300 + 70);                  // a capital rises over half an em
  EXPECT_LT(ink.top, 300 + 141);
  EXPECT_GE(ink.left, 60 - 1);                   // the pen starts at 0.1
  EXPECT_LT(ink.right, 60 + 141);
  EXPECT_GT(ink.full, 300);
  EXPECT_EQ(ink.foreign, 0);
}

// Drawing a text is drawing each character on its own, the pen moved on by
// the advances before it: narrow glyphs keep their room and a space its width.
TEST_F(FontTest, ThePenMovesByEachGlyphsAdvance) {
  ASSERT_TRUE(m_Gl.Ok());
  const float size = 60.0f;
  const float pixel = size / 512.0f / 64.0f;  // size 60 renders at class 64
  const struct {
    std::wstring text;
    std::vector<wchar_t> pieces;
  } cases[] = {{L"AB", {L'A', L'B'}}, {L"A B", {L'A', L' ', L'B'}}, {L"i:.,!", {L'i', L':', L'.', L',', L'!'}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    const std::vector<uint32_t> whole = DrawAndRead(c.text, size);
    glClear(GL_COLOR_BUFFER_BIT);
    float x = 0.1f;
    for (const wchar_t piece : c.pieces) {
      m_Font.DrawText(x, 0.5f, std::wstring(1, piece), kRed, size);
      ZQ::GlyphInfo glyph;
      ASSERT_EQ(m_Font.GetGlyph(piece, static_cast<int>(size), &glyph, nullptr), 1);
      EXPECT_GT(glyph.advance, 0);
      x += glyph.advance * pixel;
    }
    EXPECT_TRUE(whole == m_Gl.ReadPixels());
  }
  EXPECT_FALSE(DrawAndRead(L"A B", size) == DrawAndRead(L"AB", size));
}

TEST_F(FontTest, SizesAboveTheLargestClassDrawNothing) {
  ASSERT_TRUE(m_Gl.Ok());
  EXPECT_GT(InkOf(DrawAndRead(L"AB", 512.0f, 0.0f, 0.2f), m_Gl.Width()).count, 0);
  EXPECT_EQ(InkOf(DrawAndRead(L"AB", 513.0f, 0.0f, 0.2f), m_Gl.Width()).count, 0);
}

TEST_F(FontTest, LeavesTheColourAndTheDrawingState) {
  ASSERT_TRUE(m_Gl.Ok());
  for (const std::wstring text : {L"", L"AB"}) {
    SCOPED_TRACE(testing::PrintToString(text));
    glColor4f(0.25f, 0.5f, 0.75f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    const Ink ink = InkOf(DrawAndRead(text, 30.0f), m_Gl.Width());
    EXPECT_EQ(ink.count > 0, !text.empty());
    float colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.25f);
    EXPECT_FLOAT_EQ(colour[1], 0.5f);
    EXPECT_FLOAT_EQ(colour[2], 0.75f);
    EXPECT_FLOAT_EQ(colour[3], 1.0f);
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  }
}

TEST(Font, ReportsAFileItCannotOpen) {
  ZQTest::DiagCapture diag;
  for (const wchar_t* path : {L"Data/no such font.ttf", L"CMakeCache.txt"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(path)));
    diag.Clear();
    ZQ::Font font(L"细黑", path);
    EXPECT_EQ(font.IsValid(), 0);
    EXPECT_EQ(diag.Text(), L"[FreeType] new face fail, " + std::wstring(path) + L" \r\n");
    ZQ::GlyphInfo glyph;
    EXPECT_EQ(font.GetGlyph(L'A', 18, &glyph, nullptr), 0);
  }
}

// The path reaches FreeType as the bytes that name the file, whatever the
// locale: a name the C locale cannot spell opens there too.
TEST(Font, OpensAPathByItsBytesInEveryLocale) {
  std::filesystem::create_directories("tests/out");
  const char* linkPath = "tests/out/\xE7\xBB\x86\xE9\xBB\x91.ttf";  // 细黑.ttf in UTF-8
  std::remove(linkPath);
  std::filesystem::create_symlink(std::filesystem::absolute("Data/stxihei.ttf"), linkPath);
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C.UTF-8", "C"}) {
    SCOPED_TRACE(locale);
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
    ZQTest::DiagCapture diag;
    ZQ::Font font(L"细黑", L"tests/out/细黑.ttf");
    EXPECT_EQ(font.IsValid(), 1);
    EXPECT_EQ(diag.Text(), L"");
  }
  std::setlocale(LC_ALL, previous.c_str());
  std::remove(linkPath);
}

}  // namespace
