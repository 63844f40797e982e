// The committed picture sheets: every region that the game draws holds its
// picture at exactly its pixels.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

struct Pixel {
  int r, g, b, a;
  double Luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

// A sheet read as it lies in the file, pixels counted from its top-left corner.
class Sheet {
 public:
  explicit Sheet(const char* path) {
    FIBITMAP* decoded = FreeImage_Load(FIF_PNG, path, 0);
    if (!decoded) return;
    m_pBitmap = FreeImage_ConvertTo32Bits(decoded);
    FreeImage_Unload(decoded);
  }
  ~Sheet() {
    if (m_pBitmap) FreeImage_Unload(m_pBitmap);
  }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  bool Ok() const {
    return m_pBitmap && FreeImage_GetWidth(m_pBitmap) == 1024 && FreeImage_GetHeight(m_pBitmap) == 1024;
  }
  Pixel At(int x, int y) const {
    const BYTE* p = FreeImage_GetScanLine(m_pBitmap, 1023 - y) + 4 * x;
    return Pixel{p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE], p[FI_RGBA_ALPHA]};
  }

 private:
  FIBITMAP* m_pBitmap = nullptr;
};

struct Region {
  int x0, y0, x1, y1;  // end exclusive
  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
};

// Counts the pixels of region whose alpha passes the game's alpha test (> 0.1).
int Opaque(const Sheet& sheet, const Region& r) {
  int count = 0;
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) count += sheet.At(x, y).a > 25;
  }
  return count;
}

struct Mean {
  double r = 0, g = 0, b = 0;
};

Mean MeanColour(const Sheet& sheet, const Region& r) {
  Mean m;
  const double n = static_cast<double>(r.Width()) * r.Height();
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      const Pixel p = sheet.At(x, y);
      m.r += p.r / n, m.g += p.g / n, m.b += p.b / n;
    }
  }
  return m;
}

// WCAG contrast ratio of two colours given as 0..255 channels.
double Contrast(Mean a, Mean b) {
  const auto luminance = [](Mean c) {
    const auto linear = [](double v) {
      v /= 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class PicturesTest : public testing::Test {
 protected:
  Sheet m_Main{"Data/bkg_main.png"};
  Sheet m_Chess{"Data/bkg_chess.png"};
  Sheet m_Ui{"Data/ui.png"};
};

TEST_F(PicturesTest, SheetsAreSquaresOf1024Pixels) {
  EXPECT_TRUE(m_Main.Ok());
  EXPECT_TRUE(m_Chess.Ok());
  EXPECT_TRUE(m_Ui.Ok());
}

TEST_F(PicturesTest, BackgroundAndBoardAreOpaqueThroughout) {
  ASSERT_TRUE(m_Main.Ok() && m_Chess.Ok());
  const struct {
    const Sheet* sheet;
    Region region;
  } cases[] = {
      {&m_Main, {0, 0, 910, 650}},     // the whole view
      {&m_Main, {0, 650, 910, 810}},   // the side strip
      {&m_Chess, {0, 0, 540, 540}},    // the board
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.region.x0 << "," << c.region.y0);
    EXPECT_EQ(Opaque(*c.sheet, c.region), c.region.Width() * c.region.Height());
  }
}

// Sprites: opaque in the middle, transparent in all four corners.
TEST_F(PicturesTest, SpritesHaveOpaqueMiddlesAndTransparentCorners) {
  ASSERT_TRUE(m_Chess.Ok() && m_Ui.Ok());
  struct Case {
    const Sheet* sheet;
    Region region;
  };
  std::vector<Case> cases;
  for (int column = 0; column < 6; ++column) {
    cases.push_back({&m_Chess, {155 * column, 545, 155 * column + 155, 700}});  // black stones
    cases.push_back({&m_Chess, {155 * column, 700, 155 * column + 155, 855}});  // white stones
  }
  for (int state = 0; state < 4; ++state) cases.push_back({&m_Ui, {120 + 225 * state, 0, 345 + 225 * state, 95}});
  cases.push_back({&m_Ui, {136, 146, 156, 166}});  // close button
  cases.push_back({&m_Ui, {160, 142, 250, 168}});  // OK and cancel button
  // The check boxes' last two rows are the about dialog's first ones.
  cases.push_back({&m_Ui, {250, 142, 282, 172}});  // check box, unchecked
  cases.push_back({&m_Ui, {285, 142, 315, 172}});  // check box, checked
  cases.push_back({&m_Ui, {0, 170, 420, 460}});    // about and message dialog
  cases.push_back({&m_Ui, {0, 460, 596, 792}});    // options dialog
  for (const Case& c : cases) {
    const Region& r = c.region;
    SCOPED_TRACE(testing::Message() << "region at " << r.x0 << "," << r.y0);
    EXPECT_EQ(c.sheet->At((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2).a, 255);
    for (const auto& corner : {std::pair{r.x0, r.y0}, {r.x1 - 1, r.y0}, {r.x0, r.y1 - 1}, {r.x1 - 1, r.y1 - 1}}) {
      EXPECT_EQ(c.sheet->At(corner.first, corner.second).a, 0) << corner.first << "," << corner.second;
    }
  }
}

TEST_F(PicturesTest, StonesAreBlackAndWhiteAndBurnDifferentlyInEachFrame) {
  ASSERT_TRUE(m_Chess.Ok());
  for (const int top : {545, 700}) {
    const bool white = top == 700;
    SCOPED_TRACE(white ? "white" : "black");
    const Mean still = MeanColour(m_Chess, {57, top + 57, 97, top + 97});
    EXPECT_TRUE(white ? still.g > 180 : still.g < 70) << still.r << " " << still.g << " " << still.b;
    for (int frame = 0; frame < 5; ++frame) {
      const int left = 155 * (frame + 1);
      int flame = 0, changed = 0;
      for (int y = top; y < top + 155; ++y) {
        for (int x = left; x < left + 155; ++x) {
          const Pixel p = m_Chess.At(x, y);
          flame += p.a > 200 && p.r > 220 && p.g > 90 && p.b < 140 && p.r - p.b > 120;
          const Pixel next = m_Chess.At(155 * ((frame + 1) % 5 + 1) + x - left, y);
          changed += std::abs(p.r - next.r) + std::abs(p.g - next.g) + std::abs(p.b - next.b) > 60;
        }
      }
      EXPECT_GT(flame, 155 * 155 / 6) << "frame " << frame;    // a flame covers much of the stone
      EXPECT_GT(changed, 155 * 155 / 20) << "frame " << frame;  // and flickers to the next frame
    }
  }
}

// The board picture is stretched over 0.85 x 0.85 layer units; its outer lines
// lie 0.014 in from the left and top edges and 0.019 from the right and bottom.
TEST_F(PicturesTest, BoardLinesLieOnTheIntersectionsOfTheBoardGeometry) {
  ASSERT_TRUE(m_Chess.Ok());
  const double first = 540 * 0.014 / 0.85, last = 540 - 540 * 0.019 / 0.85;
  const double pitch = (last - first) / 14;
  for (int i = 0; i < 15; ++i) {
    const double expected = first + pitch * i;
    SCOPED_TRACE(i);
    // Look across each line half way between two lines of the other direction.
    const int across = static_cast<int>(first + pitch * (i == 14 ? 13.5 : i + 0.5));
    int darkestColumn = -1, darkestRow = -1;
    double columnLuma = 1e9, rowLuma = 1e9;
    for (int v = static_cast<int>(expected) - 5; v <= static_cast<int>(expected) + 5; ++v) {
      if (m_Chess.At(v, across).Luma() < columnLuma) columnLuma = m_Chess.At(v, across).Luma(), darkestColumn = v;
      if (m_Chess.At(across, v).Luma() < rowLuma) rowLuma = m_Chess.At(across, v).Luma(), darkestRow = v;
    }
    // A pixel's centre lies half a pixel past its index.
    EXPECT_NEAR(darkestColumn + 0.5, expected, 1.0);
    EXPECT_NEAR(darkestRow + 0.5, expected, 1.0);
    EXPECT_LT(columnLuma, 90);
    EXPECT_LT(rowLuma, 90);
    // Between the lines lies light wood.
    EXPECT_GT(m_Chess.At(static_cast<int>(expected + (i < 14 ? pitch : -pitch) / 2), across).Luma(), 120);
  }
  // Star points: a dark dot next to five intersections, none next to the others.
  for (int cx = 0; cx < 15; ++cx) {
    for (int cy = 0; cy < 15; ++cy) {
      const bool star = (cx == 3 || cx == 11 || cx == 7) && (cy == 3 || cy == 11 || cy == 7) &&
                        ((cx == 7) == (cy == 7));
      const Pixel p = m_Chess.At(static_cast<int>(first + pitch * cx + 2.5), static_cast<int>(first + pitch * cy + 2.5));
      EXPECT_EQ(p.Luma() < 90, star) << cx << "," << cy;
    }
  }
}

TEST_F(PicturesTest, HoverMarkersAreOutlinesAroundATransparentMiddle) {
  ASSERT_TRUE(m_Chess.Ok());
  for (const int left : {0, 160}) {
    SCOPED_TRACE(left);
    EXPECT_EQ(Opaque(m_Chess, {left + 40, 904, left + 120, 984}), 0);            // the middle
    EXPECT_GT(Opaque(m_Chess, {left, 864, left + 160, 1024}), 160 * 160 / 12);  // the outline
    // The sheet's edge rows stay clear, so nothing wraps onto other pictures.
    EXPECT_EQ(Opaque(m_Chess, {left, 1021, left + 160, 1024}), 0);
  }
  int differing = 0;
  for (int y = 864; y < 1024; ++y) {
    for (int x = 0; x < 160; ++x) differing += (m_Chess.At(x, y).a > 25) != (m_Chess.At(x + 160, y).a > 25);
  }
  EXPECT_GT(differing, 1000);
}

TEST_F(PicturesTest, ToolbarButtonStatesDifferAtAGlance) {
  ASSERT_TRUE(m_Ui.Ok());
  Mean states[4];
  for (int i = 0; i < 4; ++i) states[i] = MeanColour(m_Ui, {120 + 225 * i + 20, 10, 120 + 225 * i + 205, 85});
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      const double distance = std::abs(states[i].r - states[j].r) + std::abs(states[i].g - states[j].g) +
                              std::abs(states[i].b - states[j].b);
      EXPECT_GT(distance, 30) << "states " << i << " and " << j;
    }
  }
}

TEST_F(PicturesTest, DialogTextsReadWellOnTheirBackgrounds) {
  ASSERT_TRUE(m_Ui.Ok());
  const Mean title{0.8 * 255, 0.3 * 255, 0.3 * 255};
  const Mean message{0.6 * 255, 0.2 * 255, 0.2 * 255};
  const Mean defaultTitle{255, 255, 255};  // the options dialog keeps the default white
  // Where the titles stand, and the bodies below them.
  EXPECT_GT(Contrast(title, MeanColour(m_Ui, {60, 176, 200, 198})), 3.0);
  EXPECT_GT(Contrast(defaultTitle, MeanColour(m_Ui, {60, 469, 200, 490})), 4.5);
  EXPECT_GT(Contrast(message, MeanColour(m_Ui, {20, 215, 400, 375})), 4.5);
  EXPECT_GT(Contrast(title, MeanColour(m_Ui, {40, 540, 380, 700})), 3.0);
}

// The pointer sprite spans 0.04 x 0.06 layer units from 0.01 left of and above
// the pointer: the arrow's tip lies a quarter of its width in and a sixth of
// its height down.
TEST_F(PicturesTest, PointerArrowTipIsWhereThePointerIs) {
  ASSERT_TRUE(m_Ui.Ok());
  int tipX = -1, tipY = -1;
  for (int y = 0; y < 170 && tipY < 0; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (m_Ui.At(x, y).a > 128) {
        tipX = x, tipY = y;
        break;
      }
    }
  }
  EXPECT_NEAR(tipX + 0.5, 100 / 4.0, 3.0);
  EXPECT_NEAR(tipY + 0.5, 170 / 6.0, 4.0);
  EXPECT_EQ(m_Ui.At(0, 0).a, 0);
  EXPECT_EQ(m_Ui.At(99, 169).a, 0);
  EXPECT_GT(Opaque(m_Ui, {0, 0, 100, 170}), 100 * 170 / 8);
}

}  // namespace
