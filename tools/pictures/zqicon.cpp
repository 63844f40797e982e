#include "tools/pictures/zqicon.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tools/pictures/zqshapes.h"

namespace ZQ::Pictures {

namespace {

// Points averaged per pixel each way. Shapes are hard-edged at a point, so an
// edge pixel takes the share of it that the shape covers, at every size.
constexpr int kSamples = 8;

// Where the icon's parts lie at one side, in pixels from the top-left corner.
// Widths are whole pixels, at least one; the tile's edges and the lines' edges
// fall between pixels, so the small sizes stay crisp.
struct Layout {
  float tileMin, tileMax, corner, rim;
  float lineWidth, lineFrom, lineTo;
  float lines[3];
  float blackX, blackY, blackRadius;
  float whiteX, whiteY, whiteRadius, whiteOutline;
  float shadowOffset, shadowBlur;
};

float WholePixels(float width) { return std::max(1.0f, std::round(width)); }

Layout LayoutFor(float side) {
  Layout l{};
  l.tileMin = std::round(0.03f * side);
  l.tileMax = side - l.tileMin;
  l.corner = 0.16f * side;
  l.rim = WholePixels(0.035f * side);
  l.lineWidth = WholePixels(0.022f * side);
  l.lineFrom = std::round(0.19f * side);
  l.lineTo = side - l.lineFrom;
  const float fractions[3] = {0.25f, 0.5f, 0.75f};
  for (int i = 0; i < 3; ++i) l.lines[i] = std::round(fractions[i] * side - 0.5f * l.lineWidth) + 0.5f * l.lineWidth;
  l.blackX = l.blackY = 0.38f * side;
  l.blackRadius = 0.19f * side;
  l.whiteX = l.whiteY = 0.63f * side;
  l.whiteRadius = 0.18f * side;
  l.whiteOutline = std::max(0.75f, 0.018f * side);
  l.shadowOffset = 0.02f * side;
  l.shadowBlur = 0.03f * side;
  return l;
}

bool Inside(float distance) { return distance <= 0.0f; }

float TileDistance(const Layout& l, float x, float y) {
  const float centre = 0.5f * (l.tileMin + l.tileMax), half = 0.5f * (l.tileMax - l.tileMin);
  return RoundBoxDistance(x, y, centre, centre, half, half, l.corner);
}

// Light golden wood with a faint straight grain, the same streaks at every
// size (measured on a 512-pixel tile).
Rgba Wood(float x, float y, float side) {
  const float unit = 512.0f / side;
  const Rgba light = Opaque(0.87f, 0.67f, 0.39f), dark = Opaque(0.78f, 0.57f, 0.31f);
  return Mix(light, dark, 0.5f * Grain(x * unit, y * unit, 11));
}

float GridCover(const Layout& l, float x, float y) {
  const float reach = 0.5f * l.lineWidth;
  const bool alongX = x >= l.lineFrom - reach && x <= l.lineTo + reach;
  const bool alongY = y >= l.lineFrom - reach && y <= l.lineTo + reach;
  for (float line : l.lines) {
    if (alongX && std::fabs(y - line) <= reach) return 1.0f;
    if (alongY && std::fabs(x - line) <= reach) return 1.0f;
  }
  return 0.0f;
}

float ShadowCover(const Layout& l, float x, float y) {
  const float o = l.shadowOffset;
  const float d = std::min(CircleDistance(x, y, l.blackX + o, l.blackY + o, l.blackRadius),
                           CircleDistance(x, y, l.whiteX + o, l.whiteY + o, l.whiteRadius));
  return 0.45f * (1.0f - Smoothstep(-l.shadowBlur, l.shadowBlur, d));
}

// A stone lit from the top left: brightest a third of the way towards the
// light, darker towards the opposite rim.
Rgba Stone(float x, float y, float cx, float cy, float radius, Rgba lit, Rgba shade) {
  const float dx = (x - cx) / radius + 0.35f, dy = (y - cy) / radius + 0.35f;
  return Mix(lit, shade, Clamp01(std::sqrt(dx * dx + dy * dy) / 1.35f));
}

Rgba IconAt(const Layout& l, float side, float x, float y) {
  const float tile = TileDistance(l, x, y);
  if (!Inside(tile)) return Rgba{};
  Rgba colour = tile > -l.rim ? Opaque(0.54f, 0.35f, 0.17f) : Wood(x, y, side);
  colour = Mix(colour, Opaque(0.25f, 0.18f, 0.12f), GridCover(l, x, y));
  colour = Mix(colour, Opaque(0.16f, 0.09f, 0.03f), ShadowCover(l, x, y));
  if (Inside(CircleDistance(x, y, l.blackX, l.blackY, l.blackRadius)))
    colour = Stone(x, y, l.blackX, l.blackY, l.blackRadius, Opaque(0.36f, 0.36f, 0.38f), Opaque(0.08f, 0.08f, 0.09f));
  const float white = CircleDistance(x, y, l.whiteX, l.whiteY, l.whiteRadius);
  if (Inside(white))
    colour = white > -l.whiteOutline ? Opaque(0.58f, 0.57f, 0.55f)
                                     : Stone(x, y, l.whiteX, l.whiteY, l.whiteRadius, Opaque(1.0f, 1.0f, 1.0f),
                                             Opaque(0.84f, 0.83f, 0.80f));
  return colour;
}

std::string ThemeFile(const std::string& themeFolder, int side, const std::string& name) {
  const std::string size = std::to_string(side) + "x" + std::to_string(side);
  return themeFolder + "/" + size + "/apps/" + name + ".png";
}

// A build folder made by older rules may hold a link where a file now goes:
// the link goes, never the file it points to.
void Replace(const std::string& path) { std::filesystem::remove(path); }

int SavePng(FIBITMAP* bitmap, const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  Replace(path);
  if (FreeImage_Save(FIF_PNG, bitmap, path.c_str(), PNG_Z_BEST_COMPRESSION)) return 1;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return 0;
}

}  // namespace

void PaintIcon(Canvas& canvas) {
  const int side = canvas.Side();
  const float size = static_cast<float>(side);
  const Layout layout = LayoutFor(size);
  canvas.Paint(Region{0, 0, side, side}, size, size,
               [&](float x, float y) { return IconAt(layout, size, x, y); }, kSamples);
}

int WriteIcons(const std::string& iconFile, const std::string& themeFolder, const std::string& name) {
  Replace(iconFile);
  FIMULTIBITMAP* icon = FreeImage_OpenMultiBitmap(FIF_ICO, iconFile.c_str(), TRUE, FALSE, FALSE, 0);
  int written = icon ? 1 : 0;
  for (int side : kIconSides) {
    Canvas canvas(side);
    PaintIcon(canvas);
    FIBITMAP* bitmap = canvas.ToBitmap();
    if (!bitmap) {
      written = 0;
      continue;
    }
    written &= SavePng(bitmap, ThemeFile(themeFolder, side, name));
    if (icon && side <= kIconFileLargest) FreeImage_AppendPage(icon, bitmap);
    FreeImage_Unload(bitmap);
  }
  if (icon && !FreeImage_CloseMultiBitmap(icon, 0)) written = 0;
  if (!written) std::fprintf(stderr, "cannot write the icons %s\n", iconFile.c_str());
  return written;
}

}  // namespace ZQ::Pictures
