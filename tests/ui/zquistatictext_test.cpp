#include "ui/zquistatictext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/zqstudio.h"
#include "core/zqtranslate.h"
#include "gfx/zqfont.h"
#include "tests/support/zqenglish.h"
#include "tests/support/zqglcontext.h"

namespace {

// Size 32: the em is 1/16 and one glyph pixel is exactly 1/512 layer units,
// so every pen position below is exact.
constexpr float kSize = 32.0f;
constexpr float kEm = kSize / 512.0f;
constexpr float kPixel = 1.0f / 512.0f;

struct Glyph {
  float x, y, width, height;
  uint32_t texture;
};

// Records the glyphs instead of drawing them.
class RecordingText : public ZQ::UIStaticText {
 public:
  void DrawGlyph(float x, float y, float width, float height, uint32_t texture) override {
    glyphs.push_back({x, y, width, height, texture});
  }
  std::vector<Glyph> glyphs;
};

class UIStaticTextTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZQTest::SharedGLContext().Ok());
    ASSERT_TRUE(m_Font.IsValid());
    for (wchar_t c : {L'A', L'B', L' '}) {
      int sizeClass = 0;
      ASSERT_EQ(m_Font.GetGlyph(c, static_cast<int>(kSize), &m_Glyphs[c], &sizeClass), 1);
      ASSERT_EQ(sizeClass, 32);
    }
    ASSERT_NE(m_Glyphs[L'A'].texture, m_Glyphs[L'B'].texture);
  }

  // Lays out text in a widget at (0, 0) of the given width, 1.0 high, and
  // describes the result as "<character><line>" per glyph drawn, e.g. "A0 B1".
  std::string Layout(const std::wstring& text, float width) {
    RecordingText widget;
    widget.SetFont(&m_Font);
    widget.SetFontSize(kSize);
    widget.SetWidth(width);
    widget.SetHeight(1.0f);
    widget.SetText(text);
    widget.DrawLines(0.0f, 1.0f, text.c_str());
    m_Drawn = widget.glyphs;
    std::string layout;
    for (const Glyph& g : widget.glyphs) {
      const wchar_t c = g.texture == m_Glyphs[L'A'].texture ? L'A' : L'B';
      // The glyph hangs from the line's top by its own top bearing.
      const float lineTop = g.y - (m_Glyphs[c].top - 32) * kPixel;
      const long line = std::lround((1.0f - lineTop) / kEm);
      if (!layout.empty()) layout += ' ';
      layout += static_cast<char>(c);
      layout += std::to_string(line);
    }
    return layout;
  }

  float Advance(wchar_t c) { return m_Glyphs[c].advance * kPixel; }

  ZQ::Font m_Font{L"细黑", L"Data/stxihei.ttf"};
  std::map<wchar_t, ZQ::GlyphInfo> m_Glyphs;
  std::vector<Glyph> m_Drawn;
};

TEST_F(UIStaticTextTest, BreaksLinesAndWrapsAtTheRightEdge) {
  const float wide = 1.0f;
  const float twoA = 2 * Advance(L'A');
  const float space = Advance(L' ');
  ASSERT_GT(space, 0.0f);
  ASSERT_LT(space, Advance(L'A'));
  const float ab = Advance(L'A') + Advance(L'B');
  struct Case {
    const char* name;
    std::wstring text;
    float width;
    const char* layout;
  };
  const Case cases[] = {
      {"one line", L"AB", wide, "A0 B0"},
      {"line feed", L"A\nB", wide, "A0 B1"},
      {"carriage return changes nothing", L"A\r\nB\r", wide, "A0 B1"},
      {"empty line", L"A\n\nB", wide, "A0 B2"},
      {"spaces and tabs draw nothing", L"A  \t B", wide, "A0 B0"},
      {"ending exactly on the edge stays", L"AAA", twoA, "A0 A0 A1"},
      {"ending beyond the edge wraps", L"AAA", twoA - kPixel, "A0 A1 A2"},
      {"too wide for any line: one glyph a line", L"AB", kPixel, "A0 B1"},
      {"spaces then too wide", L"  A\nB", kPixel, "A1 B2"},
      // Words: a word that would cross the edge begins the next line whole.
      {"a word ending on the edge stays", L"AB AB", 2 * ab + space, "A0 B0 A0 B0"},
      {"a word crossing the edge moves down whole", L"AB AB", 2 * ab + space - kPixel, "A0 B0 A1 B1"},
      {"each word moves on its own", L"A A A", twoA + space, "A0 A0 A1"},
      {"a word longer than a line breaks at the edge", L"A AAA", twoA + space, "A0 A0 A1 A1"},
      {"indenting spaces do not move the first word", L"  AA", 2 * kEm + twoA - kPixel, "A0 A1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Layout(c.text, c.width), c.layout);
  }
}

TEST_F(UIStaticTextTest, PenAdvancesByGlyphAdvancesSpacesAndTabs) {
  Layout(L"AA", 1.0f);
  ASSERT_EQ(m_Drawn.size(), 2u);
  const float step = m_Drawn[1].x - m_Drawn[0].x;
  EXPECT_FLOAT_EQ(step, Advance(L'A'));
  EXPECT_FLOAT_EQ(m_Drawn[0].width, kEm);
  EXPECT_FLOAT_EQ(m_Drawn[0].height, kEm);

  struct Case {
    std::wstring text;
    float extra;
  };
  // Between words a space is the font's own; a tab one and a half em.
  const float space = Advance(L' ');
  for (const Case& c : {Case{L"A A", space}, Case{L"A   A", 3 * space}, Case{L"A\tA", 1.5f * kEm}}) {
    Layout(c.text, 1.0f);
    ASSERT_EQ(m_Drawn.size(), 2u);
    EXPECT_FLOAT_EQ(m_Drawn[1].x - m_Drawn[0].x, step + c.extra);
  }

  Layout(L"A\nA", 1.0f);
  ASSERT_EQ(m_Drawn.size(), 2u);
  EXPECT_FLOAT_EQ(m_Drawn[1].x, m_Drawn[0].x);
  EXPECT_FLOAT_EQ(m_Drawn[1].y, m_Drawn[0].y - kEm);

  // Before a line's first glyph a space indents it by an em, a tab by one and a half.
  Layout(L"A\n  A\n\t A", 1.0f);
  ASSERT_EQ(m_Drawn.size(), 3u);
  EXPECT_FLOAT_EQ(m_Drawn[1].x - m_Drawn[0].x, 2 * kEm);
  EXPECT_FLOAT_EQ(m_Drawn[2].x - m_Drawn[0].x, 2.5f * kEm);
}

TEST_F(UIStaticTextTest, EveryInputEndsAtItsTerminator) {
  const std::wstring texts[] = {L"", L"AB\n", L"AAAA", L"\n\n", L"AB A B"};
  for (const std::wstring& text : texts) {
    RecordingText widget;
    widget.SetFont(&m_Font);
    widget.SetFontSize(kSize);
    widget.SetWidth(kPixel);
    EXPECT_EQ(widget.DrawLines(0.0f, 1.0f, text.c_str()), text.c_str() + text.size());
  }
  // No glyph can be made above size 512: nothing is drawn, and drawing ends.
  RecordingText widget;
  widget.SetFont(&m_Font);
  widget.SetFontSize(600.0f);
  const std::wstring text = L"AB\nA";
  EXPECT_EQ(widget.DrawLines(0.0f, 1.0f, text.c_str()), text.c_str() + text.size());
  EXPECT_TRUE(widget.glyphs.empty());
}

// The dialogs' texts in the dialogs' font and text boxes (0.45 x 0.2), in
// Chinese (no catalogue) and in English: every character is drawn, no two
// glyph boxes of a line overlap, the whole text stays inside its box, and an
// English line breaks only where the text has a space.
struct DialogText {
  const char* name;
  const wchar_t* msgid;
  float size;
  const wchar_t* suffix;  // what the dialog adds after the translated text
};

const DialogText kDialogTexts[] = {
    {"about", L"\tMlpt游戏工作室原创开发！完全自主知识产权！欢迎提出宝贵意见！\n 官网: ", 20.0f, ZQ::kStudioAddress},
    {"player won", L"英雄哦,这么都能赢~!", 14.0f, L""},
    {"computer won", L"数英雄无数风流,唯独大侠狼藉而去.歇菜吧~!", 14.0f, L""},
    {"board full", L"棋盘已满,和棋!", 14.0f, L""},
    {"resign", L"唉,还没完就不奋斗一下?", 14.0f, L""},
    {"draw accepted", L"好吧,这盘就算和棋~!", 14.0f, L""},
    {"draw declined", L"想得美,接着下吧!", 14.0f, L""},
};

// Chinese is written without spaces, so a line may break between any two of
// its characters; a run of Latin letters, digits and marks (a word, a web
// address) only where a space or a line end stands.
bool MayBreakBetween(wchar_t before, wchar_t after, const std::wstring& between) {
  const wchar_t kFirstCjk = 0x2E80;
  return between.find_first_of(L" \n") != std::wstring::npos || before >= kFirstCjk || after >= kFirstCjk;
}

struct Box {
  float left, right, bottom, top;
};

class DialogTextTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZQTest::SharedGLContext().Ok());
    if (GetParam()) {
      m_pEnglish = std::make_unique<ZQTest::EnglishTexts>();
      ASSERT_TRUE(m_pEnglish->Ok());
    }
    // The dialogs' font file, as the screens choose it for the language.
    m_pFont = std::make_unique<ZQ::Font>(L"行楷", ZQ::Tr(L"Data/stxingka.ttf"));
    ASSERT_TRUE(m_pFont->IsValid());
  }

  // The ink box of each glyph drawn, in order, from the glyph records of its texture.
  std::vector<Box> InkBoxes(const std::wstring& text, float size) {
    std::map<uint32_t, ZQ::GlyphInfo> byTexture;
    for (const wchar_t c : text) {
      ZQ::GlyphInfo glyph;
      if (c > L' ' && m_pFont->GetGlyph(static_cast<uint16_t>(c), static_cast<int>(size), &glyph, nullptr)) {
        byTexture[glyph.texture] = glyph;
      }
    }
    RecordingText widget;
    widget.SetFont(m_pFont.get());
    widget.SetFontSize(size);
    widget.SetWidth(kWidth);
    widget.SetHeight(kHeight);
    widget.DrawLines(0.0f, kHeight, text.c_str());
    std::vector<Box> boxes;
    const float pixel = size / 512.0f / 32.0f;  // both sizes render at class 32
    for (const Glyph& g : widget.glyphs) {
      const ZQ::GlyphInfo& info = byTexture[g.texture];
      const float top = g.y + g.height;  // the bitmap's first row is the quad's top
      boxes.push_back({g.x, g.x + info.width * pixel, top - info.height * pixel, top});
      // The glyph hangs from its line's top by its own top bearing.
      m_Lines.push_back(std::lround((kHeight - (g.y - (info.top - 32) * pixel)) / (size / 512.0f)));
    }
    return boxes;
  }

  static constexpr float kWidth = 0.45f;
  static constexpr float kHeight = 0.2f;
  std::unique_ptr<ZQTest::EnglishTexts> m_pEnglish;
  std::unique_ptr<ZQ::Font> m_pFont;
  std::vector<long> m_Lines;  // the line of each glyph drawn
};

TEST_P(DialogTextTest, EveryCharacterShowsWithoutOverlapInsideTheBox) {
  for (const DialogText& dialog : kDialogTexts) {
    SCOPED_TRACE(dialog.name);
    const std::wstring text = ZQ::Tr(dialog.msgid) + dialog.suffix;
    // English has a catalogue entry for every text; Chinese is the text itself.
    EXPECT_EQ(GetParam(), text != dialog.msgid + std::wstring(dialog.suffix));
    m_Lines.clear();
    // A serif f reaches over its right neighbour's shoulder: Latin letters may
    // overlap by an eighth of an em (4 glyph pixels), never more.
    const float touch = GetParam() ? dialog.size / 512.0f / 8.0f : 0.0f;
    const std::vector<Box> boxes = InkBoxes(text, dialog.size);
    std::vector<size_t> visible;  // the text's position of each glyph drawn
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] > L' ') visible.push_back(i);
    ASSERT_EQ(boxes.size(), visible.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_GE(boxes[i].left, 0.0f);
      EXPECT_LE(boxes[i].right, kWidth);
      EXPECT_GE(boxes[i].bottom, 0.0f);
      EXPECT_LE(boxes[i].top, kHeight);
      for (size_t j = 0; j < i; ++j) {
        const bool apart = boxes[j].right <= boxes[i].left + touch || boxes[i].right <= boxes[j].left + touch ||
                           boxes[j].top <= boxes[i].bottom || boxes[i].top <= boxes[j].bottom;
        EXPECT_TRUE(apart) << "glyph " << j << " overlaps";
      }
      if (i == 0 || m_Lines[i] == m_Lines[i - 1]) continue;
      const std::wstring between = text.substr(visible[i - 1] + 1, visible[i] - visible[i - 1] - 1);
      EXPECT_TRUE(MayBreakBetween(text[visible[i - 1]], text[visible[i]], between))
          << "a word broken before glyph " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogTextTest, testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "English" : "Chinese"); });

}  // namespace
