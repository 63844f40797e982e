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
#include "tests/support/zqtempdir.h"
#include "ui/zquibutton.h"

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
  ZQ::UIButton* Button(int row) const {
    ZQ::UIButton* const buttons[] = {m_pUI->m_pBtnStart, m_pUI->m_pBtnUndo, m_pUI->m_pBtnPeace,
                                     m_pUI->m_pBtnOption, m_pUI->m_pBtnAbout};
    return buttons[row];
  }
};

TEST_F(UILayerDrawTest, ToolbarCaptionsAreDrawnInsideTheirButtons) {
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
  // 0.2..1.0 x 0.3..0.72.
  EXPECT_FALSE(IsBlack(At(frame, 130, 190)));
  EXPECT_FALSE(IsBlack(At(frame, 590, 425)));
}

}  // namespace
