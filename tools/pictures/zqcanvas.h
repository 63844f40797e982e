// A square RGBA picture (a 1024 x 1024 sheet unless told) painted region by
// region, written as PNG.
//
// Each region is painted in its display units: the size in pixels at which
// the game shows it in its 800 x 600 window. Shapes and their soft edges are
// therefore measured as the player will see them, however much the region is
// stretched or shrunk on the sheet.
#pragma once

#include "gfx/zqsheetlayout.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct FIBITMAP;

namespace ZQ::Pictures {

// A straight (not premultiplied) colour, every channel 0..1.
struct Rgba {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

Rgba Opaque(float r, float g, float b);
Rgba WithAlpha(Rgba colour, float a);
Rgba Mix(Rgba from, Rgba to, float t);
// top composited over bottom.
Rgba Over(Rgba top, Rgba bottom);
Rgba Scaled(Rgba colour, float factor);  // brightness only, alpha kept

// Pixels of a sheet, counted from its top-left corner; the ends are exclusive.
using Region = Sheet::Pixels;

// Gives the colour at a point in display units, (0, 0) the region's top-left.
using Painter = std::function<Rgba(float x, float y)>;

class Canvas {
 public:
  static constexpr int kSide = Sheet::kSide;

  explicit Canvas(int side = kSide);

  int Side() const { return m_nSide; }

  // Composites painter over region, the region spanning width x height display
  // units; samples x samples points per sheet pixel are averaged.
  void Paint(const Region& region, float width, float height, const Painter& painter, int samples = 2);

  Rgba At(int x, int y) const;
  void Set(int x, int y, Rgba colour);

  // 1 when the PNG was written.
  int Save(const std::string& path) const;
  // The picture as FreeImage holds it (32 bits, bottom row first), or null;
  // the caller unloads it.
  FIBITMAP* ToBitmap() const;

 private:
  // Straight colours, transparent pixels coloured like the paint beside them.
  std::vector<Rgba> BledColours() const;
  // Those colours as bytes, red first, the top row first.
  std::vector<uint8_t> RgbaBytes() const;

  int m_nSide;
  std::vector<Rgba> m_Pixels;  // premultiplied
};

}  // namespace ZQ::Pictures
