/*
 * Holds a square picture as premultiplied pixels and turns painters into it, then hands it out as
 * bytes, a FreeImage bitmap or a PNG file. Paint samples a painter several times per pixel in
 * display units and composites the average over what is already there, so regions painted later
 * cover earlier ones. At and Set convert between the straight colours callers use and the stored
 * premultiplied ones. On output, BledColours un-premultiplies and spreads paint colour into nearby
 * transparent pixels; RgbaBytes turns that into bytes, and both ToBitmap and Save start from those
 * bytes.
 */
#include "tools/pictures/zqcanvas.h"

#include <FreeImage.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>

namespace ZQ::Pictures {

namespace {

// Writes a square RGBA picture, top row first, to file; 0 when libpng failed
// (it jumps back here to say so).
int WritePng(png_structp png, png_infop info, std::FILE* file, int side, const std::vector<uint8_t>& bytes) {
  // Any libpng error after this point jumps back here with a nonzero value, so the function
  // returns 0; the caller still destroys the structs and closes the file.
  if (setjmp(png_jmpbuf(png)) != 0) return 0;
  png_init_io(png, file);
  png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // The game decodes every sheet at start-up, where the average and Paeth
  // filters took half as long again to undo as these three; the files come
  // out smaller all the same.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  // Rows lie side * 4 bytes apart: with side 1024, row 3 starts at byte 12288.
  for (int y = 0; y < side; ++y) png_write_row(png, &bytes[static_cast<size_t>(y) * side * 4]);
  png_write_end(png, info);
  return 1;
}

}  // namespace

Rgba Opaque(float r, float g, float b) { return Rgba{r, g, b, 1.0f}; }

Rgba WithAlpha(Rgba colour, float a) {
  colour.a = a;
  return colour;
}

Rgba Mix(Rgba from, Rgba to, float t) {
  return Rgba{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
              from.a + (to.a - from.a) * t};
}

Rgba Over(Rgba top, Rgba bottom) {
  const float a = top.a + bottom.a * (1.0f - top.a);
  // Two fully transparent colours give transparent black rather than dividing by zero.
  if (a <= 0.0f) return Rgba{};
  // Example: red at alpha 0.5 over opaque blue gives a = 1, r = 0.5, b = 0.5.
  const auto channel = [&](float t, float b) { return (t * top.a + b * bottom.a * (1.0f - top.a)) / a; };
  return Rgba{channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), a};
}

Rgba Scaled(Rgba colour, float factor) {
  return Rgba{colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

Canvas::Canvas(int side) : m_nSide(side), m_Pixels(static_cast<size_t>(side) * side) {}

void Canvas::Paint(const Region& region, float width, float height, const Painter& painter, int samples) {
  // Converts sheet pixels to display units: a 540-pixel region painted as 540 units steps by 1;
  // painted as 270 units, by 0.5.
  const float scaleX = width / static_cast<float>(region.right - region.left);
  const float scaleY = height / static_cast<float>(region.bottom - region.top);
  const float weight = 1.0f / static_cast<float>(samples * samples);
  for (int y = region.top; y < region.bottom; ++y) {
    for (int x = region.left; x < region.right; ++x) {
      // Average premultiplied samples, so transparent ones add no colour.
      Rgba sum;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // Samples sit at the centres of a samples x samples grid inside the pixel: with 2 they
          // fall at 0.25 and 0.75 of it.
          const float px = (static_cast<float>(x - region.left) + (sx + 0.5f) / samples) * scaleX;
          const float py = (static_cast<float>(y - region.top) + (sy + 0.5f) / samples) * scaleY;
          const Rgba c = painter(px, py);
          // Alpha is clamped, so a painter returning alpha outside 0..1 cannot weigh its colour
          // more or less than a full or empty sample.
          const float a = std::clamp(c.a, 0.0f, 1.0f);
          sum.r += c.r * a;
          sum.g += c.g * a;
          sum.b += c.b * a;
          sum.a += a;
        }
      }
      Rgba top{sum.r * weight, sum.g * weight, sum.b * weight, sum.a * weight};
      Rgba& dst = m_Pixels[static_cast<size_t>(y) * m_nSide + x];
      const float keep = 1.0f - top.a;
      // Premultiplied "over": the old pixel keeps only the share the new paint leaves uncovered,
      // so an opaque sample replaces it outright.
      dst = Rgba{top.r + dst.r * keep, top.g + dst.g * keep, top.b + dst.b * keep, top.a + dst.a * keep};
    }
  }
}

Rgba Canvas::At(int x, int y) const {
  const Rgba& p = m_Pixels[static_cast<size_t>(y) * m_nSide + x];
  // Zero alpha has no recoverable colour and comes back as transparent black.
  if (p.a <= 0.0f) return Rgba{};
  return Rgba{p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::Set(int x, int y, Rgba colour) {
  m_Pixels[static_cast<size_t>(y) * m_nSide + x] =
      Rgba{colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a};
}

std::vector<Rgba> Canvas::BledColours() const {
  // The game filters its sprites linearly without premultiplied alpha, so a
  // transparent pixel's colour shows in the soft edge next to it. Transparent
  // pixels near paint take the colour of the paint; the rest are black.
  std::vector<Rgba> colours(m_Pixels.size());
  std::vector<char> known(m_Pixels.size(), 0);
  for (size_t i = 0; i < m_Pixels.size(); ++i) {
    if (m_Pixels[i].a <= 0.0f) continue;
    const Rgba& p = m_Pixels[i];
    colours[i] = Rgba{p.r / p.a, p.g / p.a, p.b / p.a, p.a};
    known[i] = 1;
  }
  // Each pass colours every unknown pixel that touches a known one (of its eight neighbours) with
  // their average. Reading `known` while marking `next` keeps a pass from feeding on pixels it
  // just coloured, so colour reaches at most four pixels from the paint.
  for (int pass = 0; pass < 4; ++pass) {
    std::vector<char> next = known;
    for (int y = 0; y < m_nSide; ++y) {
      for (int x = 0; x < m_nSide; ++x) {
        const size_t i = static_cast<size_t>(y) * m_nSide + x;
        if (known[i]) continue;
        Rgba sum;
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= m_nSide || ny >= m_nSide) continue;
            const size_t n = static_cast<size_t>(ny) * m_nSide + nx;
            if (!known[n]) continue;
            sum = Rgba{sum.r + colours[n].r, sum.g + colours[n].g, sum.b + colours[n].b, 0.0f};
            ++count;
          }
        }
        if (count == 0) continue;
        // Alpha stays 0: only the colour of a transparent pixel changes, never its coverage.
        colours[i] = Rgba{sum.r / count, sum.g / count, sum.b / count, 0.0f};
        next[i] = 1;
      }
    }
    known.swap(next);
  }
  return colours;
}

std::vector<uint8_t> Canvas::RgbaBytes() const {
  // Channels are clamped, then rounded to the nearest step: 0.5 becomes lround(127.5) = 128.
  const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  const std::vector<Rgba> colours = BledColours();
  std::vector<uint8_t> bytes;
  bytes.reserve(colours.size() * 4);
  for (const Rgba& c : colours) {
    bytes.push_back(byte(c.r));
    bytes.push_back(byte(c.g));
    bytes.push_back(byte(c.b));
    bytes.push_back(byte(c.a));
  }
  return bytes;
}

FIBITMAP* Canvas::ToBitmap() const {
  FIBITMAP* bitmap = FreeImage_Allocate(m_nSide, m_nSide, 32);
  if (!bitmap) return nullptr;
  const std::vector<uint8_t> bytes = RgbaBytes();
  for (int y = 0; y < m_nSide; ++y) {
    // FreeImage keeps the bottom row first.
    BYTE* row = FreeImage_GetScanLine(bitmap, m_nSide - 1 - y);
    const uint8_t* source = &bytes[static_cast<size_t>(y) * m_nSide * 4];
    for (int x = 0; x < m_nSide; ++x) {
      BYTE* p = row + 4 * x;
      p[FI_RGBA_RED] = source[4 * x];
      p[FI_RGBA_GREEN] = source[4 * x + 1];
      p[FI_RGBA_BLUE] = source[4 * x + 2];
      p[FI_RGBA_ALPHA] = source[4 * x + 3];
    }
  }
  return bitmap;
}

int Canvas::Save(const std::string& path) const {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // WritePng runs only when both libpng structs were created; otherwise the result is 0.
  const int saved = info ? WritePng(png, info, file, m_nSide, RgbaBytes()) : 0;
  png_destroy_write_struct(&png, &info);
  // A failed close can mean unflushed data, so it also turns a written PNG into a failure.
  return std::fclose(file) == 0 ? saved : 0;
}

}  // namespace ZQ::Pictures
