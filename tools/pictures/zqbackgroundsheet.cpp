// The view's background and the strip that stands right of the board.
//
// The top 910 x 650 pixels fill the whole 800 x 600 view. The strip, rows 650
// to 810, is drawn turned a quarter turn counter-clockwise between x 0.945 and
// 1.05 layer units, from y 0.05 to 0.974: its top row lies on the right, its
// first column at the bottom. Both are painted in view pixels (origin at the
// view's top-left corner), so where the strip covers the background it can
// continue it seamlessly.

#include <algorithm>
#include <cmath>

#include "tools/pictures/zqlettering.h"
#include "tools/pictures/zqsheets.h"
#include "tools/pictures/zqshapes.h"

namespace ZQ::Pictures {

namespace {

constexpr float kViewWidth = 800.0f, kViewHeight = 600.0f;

// The board rectangle (0.09, 0.07, 0.85, 0.85 layer units) in view pixels.
constexpr float kBoardLeft = 54.0f, kBoardRight = 564.0f, kBoardTop = 48.0f, kBoardBottom = 558.0f;

// The toolbar's buttons cover x 606 to 774 of the view, y 240 to 540.
constexpr float kToolbarLeft = 606.0f;

// Where the strip lies in the view, and the ornamented band of it that shows
// left of the toolbar.
constexpr float kStripLeft = 567.0f, kStripRight = 630.0f, kStripTop = 15.6f, kStripBottom = 570.0f;
constexpr float kBandLeft = 569.0f, kBandRight = kToolbarLeft - 3.0f;

Rgba TableWood(float x, float y) {
  // Dark walnut, its grain running across the view.
  const Rgba light = Opaque(0.33f, 0.19f, 0.10f);
  const Rgba dark = Opaque(0.19f, 0.10f, 0.05f);
  Rgba wood = Mix(light, dark, Grain(y * 1.4f, x * 0.8f, 21));
  wood = Scaled(wood, 0.92f + 0.12f * Fractal(y * 0.5f, x * 0.015f, 2, 22));
  // A warm pool of light over the board, darker towards the view's edges.
  const float dx = (x - 330.0f) / 520.0f, dy = (y - 290.0f) / 420.0f;
  return Scaled(wood, 1.12f - 0.55f * std::min(1.0f, dx * dx + dy * dy));
}

float BoardShadow(float x, float y) {
  const float d = RoundBoxDistance(x, y, (kBoardLeft + kBoardRight) * 0.5f + 5.0f,
                                   (kBoardTop + kBoardBottom) * 0.5f + 7.0f, (kBoardRight - kBoardLeft) * 0.5f,
                                   (kBoardBottom - kBoardTop) * 0.5f, 4.0f);
  return 0.65f * (1.0f - Smoothstep(-6.0f, 14.0f, d));
}

class Scene {
 public:
  explicit Scene(const std::string& fontPath)
      : m_Title(fontPath, U"五子棋", 50.0f, 642.0f, 62.0f, false),
        m_Seal(fontPath, U"弈", 22.0f, 753.0f, 128.0f, false) {}

  Rgba At(float x, float y) const {
    Rgba pixel = TableWood(x, y);
    pixel = Over(Rgba{0.0f, 0.0f, 0.0f, BoardShadow(x, y)}, pixel);
    pixel = Over(Rgba{0.05f, 0.02f, 0.0f, 0.55f * m_Title.Cover(x + 2.0f, y - 3.0f)}, pixel);
    pixel = Over(WithAlpha(Gold(x, y), m_Title.Cover(x, y)), pixel);
    return Over(Seal(x, y), pixel);
  }

 private:
  static Rgba Gold(float x, float y) {
    const float sheen = 0.5f + 0.5f * std::sin((x + y) * 0.08f);
    return Mix(Opaque(0.78f, 0.56f, 0.22f), Opaque(0.98f, 0.86f, 0.52f), sheen * (1.0f - (y - 62.0f) / 70.0f));
  }

  // A red seal with its character left white, the ink a little uneven.
  Rgba Seal(float x, float y) const {
    const float d = RoundBoxDistance(x, y, 764.0f, 141.0f, 14.0f, 14.0f, 3.0f);
    const float ink = Cover(d) * (0.85f + 0.15f * Fractal(x * 0.4f, y * 0.4f, 2, 23));
    const float paper = m_Seal.Cover(x, y);
    return Rgba{0.70f, 0.10f, 0.08f, ink * (1.0f - 0.9f * paper)};
  }

  Lettering m_Title;
  Lettering m_Seal;
};

// The strip's band: red lacquer between gold rails, a chain of gold lozenges
// down its middle.
Rgba Band(float x, float y) {
  const float centre = (kBandLeft + kBandRight) * 0.5f, half = (kBandRight - kBandLeft) * 0.5f;
  const float across = std::fabs(x - centre);
  const float lacquer = 0.85f + 0.15f * Fractal(x * 0.2f, y * 0.02f, 3, 24);
  Rgba pixel = Scaled(Opaque(0.50f, 0.09f, 0.07f), lacquer * (1.0f - 0.35f * (across / half) * (across / half)));
  const Rgba gold = Opaque(0.88f, 0.68f, 0.30f);
  // Two rails along each edge.
  const float rails = std::min(std::fabs(across - (half - 3.0f)) - 1.2f, std::fabs(across - (half - 7.5f)) - 0.6f);
  pixel = Mix(pixel, gold, Cover(rails));
  // Lozenges with a hole, every 44 pixels, joined by a thin line.
  const float period = 44.0f;
  const float along = std::fmod(y - kStripTop, period) - period * 0.5f;
  const float lozenge = (std::fabs(x - centre) + std::fabs(along) * 0.8f) - 9.0f;
  const float hole = CircleDistance(x, along, centre, 0.0f, 3.0f);
  const float joint = std::fabs(x - centre) - 0.7f;
  const float ornament = std::min(std::max(std::fabs(lozenge) - 1.4f, -hole), joint);
  pixel = Mix(pixel, gold, Cover(ornament));
  // Shade the ends where the band meets the background.
  const float ends = std::min(y - kStripTop, kStripBottom - y);
  return Scaled(pixel, 0.6f + 0.4f * Smoothstep(0.0f, 10.0f, ends));
}

}  // namespace

void PaintBackgroundSheet(Canvas& canvas, const std::string& fontPath) {
  const Scene scene(fontPath);
  canvas.Paint(Sheet::kBackground, kViewWidth, kViewHeight, [&](float x, float y) { return scene.At(x, y); });
  // Strip pixel (u, v) lands at view x 600 * (1.05 - 0.105 v / 160), y 600 * (0.95 - 0.924 u / 910).
  canvas.Paint(Sheet::kStrip, 910.0f, 160.0f, [&](float u, float v) {
    const float x = 600.0f * (1.05f - 0.105f * v / 160.0f);
    const float y = 600.0f * (0.95f - 0.924f * u / 910.0f);
    const float inBand = Cover(std::max(kBandLeft - x, x - kBandRight));
    return Mix(scene.At(x, y), Band(x, y), inBand);
  });
}

}  // namespace ZQ::Pictures
