// The board, the stones, the hover markers and the forbidden point's mark.
//
// The board picture (540 x 540 pixels at the sheet's top-left corner) is
// stretched over a board rectangle of 0.85 x 0.85 layer units whose outer
// lines lie 0.014 in from its left and top edges and 0.019 in from its right
// and bottom edges; stones and markers are 0.055-unit squares centred on the
// intersections.

#include <algorithm>
#include <cmath>

#include "tools/pictures/zqsheets.h"
#include "tools/pictures/zqshapes.h"

namespace ZQ::Pictures {

namespace {

constexpr int kBoardSide = Sheet::kBoard.right;
constexpr int kLines = BoardLayout::kLines;
constexpr float kFirstLine = kBoardSide * BoardLayout::kInsetLeftTop / BoardLayout::kSize;
constexpr float kLastLine = kBoardSide - kBoardSide * BoardLayout::kInsetRightBottom / BoardLayout::kSize;
constexpr float kPitch = (kLastLine - kFirstLine) / (kLines - 1);

constexpr int kSprite = Sheet::kStoneSide;
constexpr int kMarkerSide = Sheet::kFreeMarker.right - Sheet::kFreeMarker.left;

// Step 1. The board: light golden wood with straight grain, lines and stars.

Rgba Wood(float x, float y) {
  const Rgba light = Opaque(0.90f, 0.72f, 0.45f);
  const Rgba dark = Opaque(0.77f, 0.55f, 0.30f);
  const float grain = Grain(x, y, 11);
  Rgba wood = Scaled(Mix(light, dark, grain), 0.94f + 0.1f * Fractal(x * 0.6f, y * 0.02f, 2, 13));
  // Light from the top left, and a slightly darker bevelled rim.
  const float falloff = 1.05f - 0.12f * (x + y) / (2.0f * kBoardSide);
  const float rim = std::min(std::min(x, y), std::min(kBoardSide - x, kBoardSide - y));
  const float bevel = 1.0f - 0.22f * (1.0f - Smoothstep(0.0f, 4.0f, rim));
  return Scaled(wood, falloff * bevel);
}

// One line of the grid: a band of width across it, ending at the outer lines.
// Coverage is the exact share of a one-pixel footprint.
float GridLineCover(float across, float along, float line, float width) {
  const float reach = width * 0.5f;
  const float band = Clamp01(0.5f - (std::fabs(across - line) - reach));
  return band * Clamp01(0.5f - (kFirstLine - reach - along)) * Clamp01(0.5f - (along - kLastLine - reach));
}

float GridCover(float x, float y) {
  float cover = 0.0f;
  for (int i = 0; i < kLines; ++i) {
    const float line = kFirstLine + kPitch * i;
    const float width = (i == 0 || i == kLines - 1) ? 2.6f : 1.5f;
    cover = std::max({cover, GridLineCover(x, y, line, width), GridLineCover(y, x, line, width)});
  }
  static const int kStars[5][2] = {{3, 3}, {11, 3}, {7, 7}, {3, 11}, {11, 11}};
  for (const auto& star : kStars) {
    const float cx = kFirstLine + kPitch * star[0], cy = kFirstLine + kPitch * star[1];
    cover = std::max(cover, Cover(CircleDistance(x, y, cx, cy, 4.6f)));
  }
  return cover;
}

Rgba Board(float x, float y) {
  const Rgba ink = Opaque(0.17f, 0.10f, 0.05f);
  return Mix(Wood(x, y), ink, 0.92f * GridCover(x, y));
}

// Step 2. The stones: glossy lenses lit from the top left, with soft shadows.
// Sprites are painted in sheet pixels; the game shows them about 4.7 times
// smaller, so their edges are softened over a few pixels.

constexpr float kStoneX = 77.5f, kStoneY = 76.5f, kStoneRadius = 69.0f, kEdge = 3.5f;

Rgba Shadow(float x, float y) {
  const float d = CircleDistance(x, y, kStoneX + 3.0f, kStoneY + 5.0f, kStoneRadius - 1.0f);
  return Rgba{0.10f, 0.06f, 0.02f, 0.55f * (1.0f - Smoothstep(-5.0f, 6.0f, d))};
}

Rgba Stone(float x, float y, bool white, float fireGlow) {
  const float dx = (x - kStoneX) / kStoneRadius, dy = (y - kStoneY) / kStoneRadius;
  const float d2 = dx * dx + dy * dy;
  if (d2 > 1.2f) return Rgba{};
  // A flattened lens: the surface normal tilts towards the rim.
  const float height = std::sqrt(std::max(0.0f, 1.0f - std::min(d2, 1.0f))) * 0.55f;
  float nx = dx, ny = dy, nz = height;
  const float n = std::sqrt(nx * nx + ny * ny + nz * nz);
  nx /= n, ny /= n, nz /= n;
  const float lx = -0.45f, ly = -0.55f, lz = 0.70f;  // towards the light
  const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
  // Blinn highlight, viewer straight above.
  float hx = lx, hy = ly, hz = lz + 1.0f;
  const float h = std::sqrt(hx * hx + hy * hy + hz * hz);
  hx /= h, hy /= h, hz /= h;
  const float facing = std::max(0.0f, nx * hx + ny * hy + nz * hz);
  const float specular = 0.45f * std::pow(facing, 8.0f) + 0.6f * std::pow(facing, 30.0f);
  Rgba colour;
  if (white) {
    const Rgba base = Opaque(0.95f, 0.94f, 0.90f);
    colour = Scaled(base, 0.70f + 0.34f * diffuse);
    colour = Mix(colour, Opaque(1.0f, 1.0f, 1.0f), Clamp01(0.6f * specular));
  } else {
    const Rgba base = Opaque(0.09f, 0.09f, 0.11f);
    colour = Scaled(base, 0.55f + 0.9f * diffuse);
    colour = Mix(colour, Opaque(0.80f, 0.83f, 0.90f), Clamp01(0.7f * specular));
    // A faint cool reflection along the lower rim.
    colour = Mix(colour, Opaque(0.30f, 0.32f, 0.36f), 0.35f * Smoothstep(0.6f, 1.0f, d2) * Clamp01(dy + 0.3f));
  }
  // Firelight from below warms the stone.
  const float warm = fireGlow * (0.35f + 0.65f * Clamp01(dy * 0.8f + 0.4f));
  colour = Mix(colour, Opaque(1.0f, 0.55f, 0.15f), white ? 0.45f * warm : 0.35f * warm);
  const float cover = Cover((std::sqrt(d2) - 1.0f) * kStoneRadius, kEdge);
  return WithAlpha(colour, cover);
}

// Step 3. Fire: tongues of flame licking up from the stone's lower half; each
// frame draws new heights and sways, so the five frames flicker in turn.

float FlameField(float x, float y, int frame) {
  // Each frame warps the flames with its own noise, so their outlines wander.
  const float rise = Clamp01((140.0f - y) / 130.0f);
  const float warp = (Fractal(x * 0.03f, y * 0.03f + frame * 2.3f, 2, 50 + frame) - 0.5f) * 46.0f * rise;
  const float wx = x + warp;
  float sum = 0.0f;
  constexpr int kTongues = 5;
  for (int k = 0; k < kTongues; ++k) {
    const float spread = (static_cast<float>(k) - (kTongues - 1) * 0.5f) / ((kTongues - 1) * 0.5f);
    const float baseX = kStoneX + spread * 46.0f + (Hash(frame, k, 31) - 0.5f) * 16.0f;
    const float baseY = 132.0f - 14.0f * (1.0f - spread * spread);
    const float tall = (1.0f - 0.4f * spread * spread) * (70.0f + 60.0f * Hash(frame, k, 32));
    const float sway = (Hash(frame, k, 33) - 0.5f) * 40.0f;
    const float halfWidth = 24.0f - 6.0f * std::fabs(spread);
    const float s = (baseY - y) / tall;  // 0 at the base, 1 at the tip
    if (s > 1.0f) continue;
    const float centre = baseX + sway * std::max(s, 0.0f) * std::max(s, 0.0f);
    // Below its base a tongue fades into the embers.
    const float width = halfWidth * std::pow(1.0f - std::max(s, 0.0f), 0.7f);
    const float weight = s < 0.0f ? Clamp01(1.0f + s * tall / 25.0f) : std::pow(1.0f - s, 0.5f);
    const float across = (wx - centre) / width;
    sum += Clamp01(1.0f - across * across) * weight;
  }
  // A bed of embers along the stone's lower half joins the tongues' feet.
  const float bedX = (wx - kStoneX) / 58.0f, bedY = (y - 116.0f) / 22.0f;
  sum += 1.2f * Clamp01(1.0f - bedX * bedX - bedY * bedY);
  // The fire sits in the stone's lower half, its foot following the rim.
  const float fromCentre = std::hypot(x - kStoneX, y - kStoneY);
  const float foot = y > kStoneY ? 1.0f - Smoothstep(kStoneRadius - 22.0f, kStoneRadius, fromCentre) : 1.0f;
  const float field = (1.0f - std::exp(-1.8f * sum)) * foot;
  const float detail = Fractal(x * 0.09f, y * 0.06f + frame * 1.3f, 2, 60 + frame);
  // Tips that reach the frame's top edge fade instead of being cut.
  return Clamp01(field * (0.7f + 0.55f * detail)) * Smoothstep(0.0f, 12.0f, y);
}

Rgba FlameColour(float intensity) {
  struct Stop {
    float at;
    Rgba colour;
  };
  static const Stop kRamp[] = {
      {0.00f, {0.75f, 0.10f, 0.00f, 0.00f}}, {0.18f, {0.85f, 0.18f, 0.02f, 0.75f}},
      {0.40f, {1.00f, 0.45f, 0.05f, 0.95f}}, {0.65f, {1.00f, 0.75f, 0.20f, 1.00f}},
      {0.85f, {1.00f, 0.93f, 0.60f, 1.00f}}, {1.00f, {1.00f, 1.00f, 0.90f, 1.00f}},
  };
  for (size_t i = 1; i < sizeof(kRamp) / sizeof(kRamp[0]); ++i) {
    if (intensity <= kRamp[i].at) {
      const float t = (intensity - kRamp[i - 1].at) / (kRamp[i].at - kRamp[i - 1].at);
      return Mix(kRamp[i - 1].colour, kRamp[i].colour, t);
    }
  }
  return kRamp[5].colour;
}

Rgba StoneFrame(float x, float y, bool white, int fireFrame) {
  const bool burning = fireFrame >= 0;
  Rgba pixel = Over(Stone(x, y, white, burning ? 1.0f : 0.0f), Shadow(x, y));
  if (!burning) return pixel;
  // A glow around the flames, then the flames themselves.
  const float glow = 0.35f * (1.0f - Smoothstep(0.0f, 1.0f, std::hypot(x - kStoneX, y - 95.0f) / 80.0f));
  pixel = Over(Rgba{1.0f, 0.55f, 0.1f, glow}, pixel);
  return Over(FlameColour(FlameField(x, y, fireFrame)), pixel);
}

// Step 4. Hover markers, drawn upside down on the 0.055 square: corner
// brackets over an empty intersection, a ring over a stone. Their middles stay
// transparent, since wherever a marker is opaque it hides the stone.

constexpr float kMarkerEdge = 3.0f;

float BracketsDistance(float x, float y) {
  // Fold into the top-left corner.
  const float fx = std::min(x, kMarkerSide - x), fy = std::min(y, kMarkerSide - y);
  constexpr float kInset = 10.0f, kArm = 44.0f, kThick = 14.0f;
  const float horizontal = RoundBoxDistance(fx, fy, kInset + kArm * 0.5f, kInset + kThick * 0.5f, kArm * 0.5f,
                                            kThick * 0.5f, 3.0f);
  const float vertical = RoundBoxDistance(fx, fy, kInset + kThick * 0.5f, kInset + kArm * 0.5f, kThick * 0.5f,
                                          kArm * 0.5f, 3.0f);
  return std::min(horizontal, vertical);
}

float RingDistance(float x, float y) {
  constexpr float kCentre = kMarkerSide * 0.5f, kRadius = 69.0f, kHalfThick = 6.5f;
  return std::fabs(CircleDistance(x, y, kCentre, kCentre, kRadius)) - kHalfThick;
}

// The mark of a forbidden point: a small red cross on the empty
// intersection, its arms well inside the stone's outline, in the markers'
// rim and body.
float CrossDistance(float x, float y) {
  constexpr float kCentre = kMarkerSide * 0.5f, kReach = 21.0f, kHalfThick = 6.0f;
  const float forward = SegmentDistance(x, y, kCentre - kReach, kCentre - kReach, kCentre + kReach, kCentre + kReach);
  const float backward = SegmentDistance(x, y, kCentre - kReach, kCentre + kReach, kCentre + kReach, kCentre - kReach);
  return std::min(forward, backward) - kHalfThick;
}

Rgba Marker(float distance, Rgba colour) {
  // A dark rim around a bright body keeps the marker visible on light wood
  // and on white stones alike.
  const Rgba rim = Opaque(0.25f, 0.05f, 0.02f);
  const Rgba body = Mix(rim, colour, Cover(distance + 2.5f, kMarkerEdge));
  return WithAlpha(body, Cover(distance, kMarkerEdge));
}

// Step 5. The last move's mark: a small red dot with the markers' dark rim,
// seal red like the title's stamp, plain on either colour of stone.
float DotDistance(float x, float y) {
  constexpr float kCentre = kMarkerSide * 0.5f, kRadius = 26.0f;
  return CircleDistance(x, y, kCentre, kCentre, kRadius);
}

}  // namespace

void PaintChessSheet(Canvas& canvas) {
  canvas.Paint(Sheet::kBoard, kBoardSide, kBoardSide, Board, 1);
  for (int column = 0; column <= Sheet::kFireFrames; ++column) {
    for (const bool white : {false, true}) {
      canvas.Paint(Sheet::StoneFrame(white ? 2 : 1, column), kSprite, kSprite,
                   [=](float x, float y) { return StoneFrame(x, y, white, column - 1); }, 3);
    }
  }
  canvas.Paint(Sheet::kFreeMarker, kMarkerSide, kMarkerSide,
               [](float x, float y) { return Marker(BracketsDistance(x, y), Opaque(0.95f, 0.30f, 0.12f)); }, 3);
  canvas.Paint(Sheet::kTakenMarker, kMarkerSide, kMarkerSide,
               [](float x, float y) { return Marker(RingDistance(x, y), Opaque(1.0f, 0.78f, 0.20f)); }, 3);
  canvas.Paint(Sheet::kLastMoveMark, kMarkerSide, kMarkerSide,
               [](float x, float y) { return Marker(DotDistance(x, y), Opaque(0.90f, 0.16f, 0.10f)); }, 3);
  canvas.Paint(Sheet::kForbiddenMarker, kMarkerSide, kMarkerSide,
               [](float x, float y) { return Marker(CrossDistance(x, y), Opaque(0.92f, 0.16f, 0.10f)); }, 3);
}

}  // namespace ZQ::Pictures
