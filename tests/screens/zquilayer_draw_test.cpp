// The UI layer on screen, in the 800 x 600 window: 600 pixels per layer unit.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "screens/zqaboutdlg.h"
#include "screens/zqoptiondlg.h"
#include "screens/zquilayer.h"
#include "tests/screens/zqscreentest.h"
#include "core/zqconfiginfo.h"
#include "core/zqtranslate.h"
#include "gfx/zqfont.h"
#include "gfx/zqsheetlayout.h"
#include "tests/support/zqenglish.h"
#include "tests/support/zqtempdir.h"
#include "ui/zquibutton.h"
#include "ui/zquicheckbox.h"
#include "ui/zquigroupbox.h"

namespace {

struct PixelRect {
  int left, bottom, right, top;  // pixels from the lower-left corner; right and top excluded
};

// The toolbar's buttons, from the top down, each 168 x 60 pixels.
PixelRect ButtonRect(int row) { return {606, 300 - 60 * row, 774, 360 - 60 * row}; }

int Red(uint32_t p) { return (p >> 16) & 0xFF; }
int Green(uint32_t p) { return (p >> 8) & 0xFF; }
int Blue(uint32_t p) { return p & 0xFF; }
int IsBlack(uint32_t p) { return (p & 0xFFFFFF) == 0; }

class UILayerDrawTest : public ZQTest::UILayerTest {
 protected:
  std::vector<uint32_t> Frame() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_pUI->Render();
    return m_Context.ReadPixels();
  }
  uint32_t At(const std::vector<uint32_t>& frame, int x, int y) const {
    return frame[static_cast<size_t>(y) * m_Context.Width() + x];
  }
  // Pixels inside rect (1 pixel in from its edges) that differ between two frames.
  int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, const PixelRect& r) const {
    int count = 0;
    for (int y = r.bottom + 1; y < r.top - 1; ++y)
      for (int x = r.left + 1; x < r.right - 1; ++x) count += At(a, x, y) != At(b, x, y);
    return count;
  }
  void Save(const char* name) {
    EXPECT_TRUE(m_Context.SavePng(ZQTest::OutputPath(name).c_str()));
  }
  // The toolbar's captions draw inside their buttons and nowhere else.
  void ExpectCaptionsInsideButtons();
  // Each caption's advances end inside its widget (or before the close button).
  void ExpectCaptionsFit();
  // The options dialog's rule group writes its captions within its own frame.
  void ExpectRuleGroupDrawnInside();
  // The status line of each level shows between the title's stamp and the
  // toolbar, ends inside the window, and goes with the game.
  void ExpectStatusLine();
  // The advances of text in the captions' font at size, in layer units.
  float TextWidth(const std::wstring& text, float size) {
    float width = 0.0f;
    for (const wchar_t c : text) {
      ZQ::GlyphInfo glyph;
      int sizeClass = 0;
      EXPECT_TRUE(m_pUI->m_pFont0->GetGlyph(static_cast<uint16_t>(c), static_cast<int>(size), &glyph, &sizeClass));
      width += sizeClass ? glyph.advance * size / 512.0f / sizeClass : 0.0f;
    }
    return width;
  }
  ZQ::UIButton* Button(int row) const {
    ZQ::UIButton* const buttons[] = {m_pUI->m_pBtnStart, m_pUI->m_pBtnUndo, m_pUI->m_pBtnPeace,
                                     m_pUI->m_pBtnOption, m_pUI->m_pBtnAbout};
    return buttons[row];
  }
};

void UILayerDrawTest::ExpectCaptionsInsideButtons() {
  m_pUI->OnMouseMove(0.3f, 0.5f);
  const std::vector<uint32_t> captioned = Frame();
  Save("toolbar.png");

  std::wstring captions[5];
  for (int row = 0; row < 5; ++row) {
    captions[row] = Button(row)->GetText();
    Button(row)->SetText(L"");
  }
  const std::vector<uint32_t> bare = Frame();

  int inside = 0;
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    const int caption = Differing(captioned, bare, ButtonRect(row));
    EXPECT_GT(caption, 40);
    inside += caption;
  }
  // Nothing of the captions falls outside the buttons.
  EXPECT_EQ(inside, Differing(captioned, bare, {0, 0, 800, 600}));
}

// The same screens in English: the catalogue's captions in its Latin face.
class EnglishDrawTest : public UILayerDrawTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_English.Ok());
    UILayerDrawTest::SetUp();
  }
  ZQTest::EnglishTexts m_English;
};

TEST_F(UILayerDrawTest, ToolbarCaptionsAreDrawnInsideTheirButtons) { ExpectCaptionsInsideButtons(); }

TEST_F(EnglishDrawTest, ToolbarCaptionsAreDrawnInsideTheirButtons) {
  EXPECT_EQ(L"Start", m_pUI->m_pBtnStart->GetText());
  ExpectCaptionsInsideButtons();
}

// Every caption ends inside what it names: the toolbar's and the dialogs'
// buttons, the check boxes, the group boxes above their boxes, and the titles
// left of the close button, in every title the message dialog shows.
void UILayerDrawTest::ExpectCaptionsFit() {
  struct Caption {
    std::wstring text;
    float size, start, end;  // from the widget's left edge, in layer units
  };
  std::vector<Caption> captions;
  for (int row = 0; row < 5; ++row) captions.push_back({Button(row)->GetText(), 18.0f, 0.14f, 0.28f});
  captions.push_back({ZQ::Tr(ZQ::kCaptionResign), 18.0f, 0.14f, 0.28f});
  captions.push_back({ZQ::Tr(ZQ::kCaptionEnd), 18.0f, 0.14f, 0.28f});

  ZQTest::OpenOptionDlg options;
  options.SetFont(m_pUI->m_pFont0);
  options.Show();
  captions.push_back({options.GetText(), 14.0f, 0.08f, 0.75f});
  for (ZQ::UIPlane* button : {options.m_pBtnOk, options.m_pBtnCancel})
    captions.push_back({button->GetText(), 14.0f, 0.04f, 0.15f});
  for (ZQ::UIPlane* group : {options.m_pGroupFirst, options.m_pGroupColour, options.m_pGroupLevel,
                             options.m_pGroupRule})
    captions.push_back({group->GetText(), 14.0f, 0.0f, 0.2f});
  for (ZQ::UIPlane* box :
       {options.m_pCheckPlayer, options.m_pCheckComputer, options.m_pCheckWhite, options.m_pCheckBlack,
        options.m_pCheckClassic, options.m_pCheckAdvanced, options.m_pCheckMaster, options.m_pCheckFreestyle,
        options.m_pCheckRenju, options.m_pCheckExactFive})
    captions.push_back({box->GetText(), 14.0f, 0.03f, 0.15f});

  m_pUI->m_pAboutDlg->Show();
  captions.push_back({m_pUI->m_pAboutDlg->GetText(), 14.0f, 0.08f, 0.45f});
  for (const wchar_t* title : {L"游戏已经结束", L"可怜的娃", L"你要认输吗?", L"你要和棋吗?"})
    captions.push_back({ZQ::Tr(title), 14.0f, 0.08f, 0.45f});

  for (const Caption& caption : captions) {
    SCOPED_TRACE(testing::PrintToString(caption.text));
    EXPECT_FALSE(caption.text.empty());
    EXPECT_LE(caption.start + TextWidth(caption.text, caption.size), caption.end);
  }
}

void UILayerDrawTest::ExpectStatusLine() {
  const std::vector<uint32_t> none = Frame();
  // Above the start button's top (360 pixels up), below the stamp's foot.
  const PixelRect under = {606, 362, 800, 440};
  for (int level = 0; level < ZQ::kLevelCount; ++level) {
    for (int rule = 0; rule < ZQ::kRuleCount; ++rule) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", rule " << rule);
      m_pUI->OnStatus(ZQ::GameStatus{1, level, rule});
      const std::vector<uint32_t> shown = Frame();
      const int line = Differing(shown, none, under);
      EXPECT_GT(line, 60);
      EXPECT_EQ(line, Differing(shown, none, {0, 0, 800, 600})) << "nothing of it elsewhere";
      EXPECT_LE(1.03f + TextWidth(m_pUI->GetStatusLine(), 16.0f), 4.0f / 3.0f - 0.01f) << "it ends in the window";
    }
  }
  Save("status-line.png");
  m_pUI->OnStatus(ZQ::GameStatus{0, ZQ::kLevelMaster});
  EXPECT_TRUE(m_pUI->GetStatusLine().empty());
  EXPECT_EQ(0, Differing(Frame(), none, {0, 0, 800, 600})) << "no game, no line";
}

TEST_F(UILayerDrawTest, TheLevelStandsUnderTheTitleDuringAGame) {
  ExpectStatusLine();
  m_pUI->OnStatus(ZQ::GameStatus{1, ZQ::kLevelMaster});
  EXPECT_EQ(L"电脑棋力: 大师", m_pUI->GetStatusLine());
  m_pUI->OnStatus(ZQ::GameStatus{1, ZQ::kLevelMaster, ZQ::kRuleRenju});
  EXPECT_EQ(L"棋力:大师,禁手", m_pUI->GetStatusLine());
}

TEST_F(UILayerDrawTest, CaptionsFitWhatTheyName) { ExpectCaptionsFit(); }

TEST_F(EnglishDrawTest, TheLevelStandsUnderTheTitleDuringAGame) {
  ExpectStatusLine();
  m_pUI->OnStatus(ZQ::GameStatus{1, ZQ::kLevelAdvanced});
  EXPECT_EQ(L"Strength: Advanced", m_pUI->GetStatusLine());
  m_pUI->OnStatus(ZQ::GameStatus{1, ZQ::kLevelAdvanced, ZQ::kRuleExactFive});
  EXPECT_EQ(L"Advanced, Exact five", m_pUI->GetStatusLine());
}

TEST_F(EnglishDrawTest, CaptionsFitWhatTheyName) {
  EXPECT_EQ(L"Game options", ZQ::Tr(L"设置游戏"));
  ExpectCaptionsFit();
}

void UILayerDrawTest::ExpectRuleGroupDrawnInside() {
  // The layer's options dialog, made as the layer makes it, with its widgets in reach.
  ZQTest::OpenOptionDlg* options = new ZQTest::OpenOptionDlg;
  const ZQ::Rect background = ZQ::Sheet::TexCoords(ZQ::Sheet::kOptionDialog);
  options->SetTexture(m_pUI->m_nTexture0, background.left, background.bottom, background.right, background.top);
  options->SetFont(m_pUI->m_pFont0);
  delete m_pUI->m_pOptionDlg;
  m_pUI->m_pOptionDlg = options;
  options->Show();
  m_pUI->OnMouseMove(0.02f, 0.9f);
  const std::vector<uint32_t> captioned = Frame();
  Save(ZQ::Tr(L"规则") == L"规则" ? "options_rules.png" : "options_rules_en.png");

  ZQ::UIPlane* const texts[] = {options->m_pGroupRule, options->m_pCheckFreestyle, options->m_pCheckRenju,
                                options->m_pCheckExactFive};
  for (ZQ::UIPlane* text : texts) text->SetText(L"");
  const std::vector<uint32_t> bare = Frame();

  // The group's rectangle and the line of its caption above it, with a few
  // pixels for the glyphs' soft edges.
  const ZQ::UIPlane& group = *options->m_pGroupRule;
  const float left = options->GetX() + group.GetX(), bottom = options->GetY() + group.GetY();
  const PixelRect frame = {static_cast<int>(left * 600) - 3, static_cast<int>(bottom * 600) - 3,
                           static_cast<int>((left + group.GetWidth()) * 600) + 3,
                           static_cast<int>((bottom + group.GetHeight() + 0.035f) * 600) + 3};
  const int inside = Differing(captioned, bare, frame);
  EXPECT_GT(inside, 150) << "the four captions are drawn";
  EXPECT_EQ(inside, Differing(captioned, bare, {0, 0, 800, 600})) << "and nowhere else";
}

TEST_F(UILayerDrawTest, TheRuleGroupIsDrawnInsideItsFrame) { ExpectRuleGroupDrawnInside(); }

TEST_F(EnglishDrawTest, TheRuleGroupIsDrawnInsideItsFrame) {
  EXPECT_EQ(L"Exact five", ZQ::Tr(L"长连不胜"));
  ExpectRuleGroupDrawnInside();
}

TEST_F(UILayerDrawTest, DisabledButtonsAreGrey) {
  for (int row = 0; row < 5; ++row) Button(row)->SetText(L"");
  m_pUI->OnMouseMove(0.3f, 0.5f);
  const std::vector<uint32_t> frame = Frame();
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    const PixelRect r = ButtonRect(row);
    int coloured = 0, drawn = 0;
    for (int y = r.bottom + 1; y < r.top - 1; ++y)
      for (int x = r.left + 1; x < r.right - 1; ++x) {
        const uint32_t p = At(frame, x, y);
        drawn += !IsBlack(p);
        const int spread = std::max({Red(p), Green(p), Blue(p)}) - std::min({Red(p), Green(p), Blue(p)});
        coloured += spread > 16;
      }
    const int pixels = (r.right - r.left - 2) * (r.top - r.bottom - 2);
    EXPECT_GT(drawn, pixels / 2);
    if (Button(row)->IsEnabled())
      EXPECT_GT(coloured, pixels / 4);
    else
      EXPECT_EQ(0, coloured);
  }
}

TEST_F(UILayerDrawTest, PointerSpriteSitsAtThePointerAtFullBrightness) {
  // At pointer (px, py) in pixels from the lower-left corner the sprite covers
  // px - 6 .. px + 18 and py - 30 .. py + 6.
  struct Case {
    const char* label;
    int px, py;
    bool optionsShown;
  };
  const Case cases[] = {{"over the board", 300, 300, false},
                        {"near the lower-left corner", 60, 80, false},
                        {"beside the modal options dialog", 60, 80, true}};
  std::vector<uint32_t> undimmed;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.optionsShown) m_pUI->m_pOptionDlg->Show();
    m_pUI->OnMouseMove(c.px / 600.0f, c.py / 600.0f);
    const std::vector<uint32_t> frame = Frame();
    const PixelRect sprite = {c.px - 6, c.py - 30, c.px + 18, c.py + 6};
    int drawn = 0, stray = 0;
    for (int y = sprite.bottom - 20; y < sprite.top + 20; ++y)
      for (int x = sprite.left - 20; x < sprite.right + 20; ++x) {
        const bool inside = x >= sprite.left && x < sprite.right && y >= sprite.bottom && y < sprite.top;
        (inside ? drawn : stray) += !IsBlack(At(frame, x, y));
      }
    EXPECT_GT(drawn, 20);
    EXPECT_EQ(0, stray);
    if (!c.optionsShown) {
      if (c.px == 60) undimmed = frame;
      continue;
    }
    // The dialog leaves its grey in the current colour; the sprite is drawn white.
    EXPECT_EQ(0, Differing(undimmed, frame, sprite));
    m_pUI->m_pOptionDlg->Hide();
  }
}

TEST_F(UILayerDrawTest, AboutAndOptionsDialogScreenshots) {
  m_pUI->m_pAboutDlg->Show();
  m_pUI->OnMouseMove(0.7f, 0.4f);
  std::vector<uint32_t> frame = Frame();
  Save("about_dialog.png");
  // The background fills the dialog's rectangle: 0.4..0.9 x 0.3..0.65.
  EXPECT_FALSE(IsBlack(At(frame, 250, 190)));
  EXPECT_FALSE(IsBlack(At(frame, 530, 380)));
  m_pUI->m_pAboutDlg->Hide();

  m_pUI->m_pOptionDlg->Show();
  frame = Frame();
  Save("options_dialog.png");
  // 0.17..1.16 x 0.3..0.72.
  EXPECT_FALSE(IsBlack(At(frame, 110, 190)));
  EXPECT_FALSE(IsBlack(At(frame, 690, 425)));
}

}  // namespace
