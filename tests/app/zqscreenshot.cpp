// Answers the end-to-end scripts' questions about the game's client area, one
// small process per question (a script asks hundreds):
//
//   zqscreenshot grab WINDOW OUT.bmp
//       the window's client area as it shows now, in the format the file's
//       extension names.
//   zqscreenshot stones SHOT
//       one line "x,y,colour" per intersection that shows a stone (colour black
//       or white), sampled at four points 0.01 layer units diagonally around it
//       (6 pixels in an 800 x 600 window), so a stone drawn off its
//       intersection is not recognised there.
//   zqscreenshot diff A AX AY B BX BY W H
//       the mean absolute difference (0..255) between two W x H crops.
//   zqscreenshot mean SHOT X Y W H
//       the mean channel value (0..255) of a crop.
//   zqscreenshot point WIDTH HEIGHT LX LY
//       "column row": the client pixel of the scene's point (LX, LY) in layer
//       units, in a window whose client area is WIDTH x HEIGHT.
//   zqscreenshot intersection WIDTH HEIGHT X Y
//       "column row": the client pixel of board intersection (X, Y), x from the
//       left, y from the bottom.
//
// The scene and the board lie where the game's own headers place them.
#include <FreeImage.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "gfx/zqsceneviewport.h"
#include "gfx/zqsheetlayout.h"

namespace {

struct Rgb {
  int r, g, b;
};

// A picture with row 0 at the top, as the client area's pixels count.
struct Shot {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  const Rgb& At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
      std::fprintf(stderr, "zqscreenshot: pixel %d,%d is outside the %d x %d picture\n", x, y, width, height);
      std::exit(2);
    }
    return pixels[static_cast<size_t>(y) * width + x];
  }
};

Shot Load(const char* path) {
  FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(path), path);
  FIBITMAP* bitmap = loaded ? FreeImage_ConvertTo24Bits(loaded) : nullptr;
  if (!bitmap) {
    std::fprintf(stderr, "zqscreenshot: cannot read %s\n", path);
    std::exit(2);
  }
  Shot shot;
  shot.width = static_cast<int>(FreeImage_GetWidth(bitmap));
  shot.height = static_cast<int>(FreeImage_GetHeight(bitmap));
  shot.pixels.resize(static_cast<size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y) {
    // FreeImage keeps the bottom row first.
    const BYTE* row = FreeImage_GetScanLine(bitmap, shot.height - 1 - y);
    for (int x = 0; x < shot.width; ++x) {
      const BYTE* p = row + 3 * x;
      shot.pixels[static_cast<size_t>(y) * shot.width + x] = {p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE]};
    }
  }
  FreeImage_Unload(bitmap);
  FreeImage_Unload(loaded);
  return shot;
}

// One 8-bit channel of a true-colour pixel, by its mask.
BYTE Channel(unsigned long pixel, unsigned long mask) { return static_cast<BYTE>((pixel & mask) >> __builtin_ctzl(mask)); }

// The window's contents straight from the X server: no other program to start.
int Grab(const char* windowId, const char* out) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "zqscreenshot: no display\n");
    return 2;
  }
  Window window = std::strtoul(windowId, nullptr, 0);
  XWindowAttributes attributes;
  XImage* image = XGetWindowAttributes(display, window, &attributes)
                      ? XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap)
                      : nullptr;
  if (!image) {
    std::fprintf(stderr, "zqscreenshot: cannot read window %s\n", windowId);
    XCloseDisplay(display);
    return 2;
  }
  FIBITMAP* bitmap = FreeImage_Allocate(image->width, image->height, 24);
  for (int y = 0; y < image->height; ++y) {
    BYTE* row = FreeImage_GetScanLine(bitmap, image->height - 1 - y);
    for (int x = 0; x < image->width; ++x) {
      unsigned long pixel = XGetPixel(image, x, y);
      BYTE* p = row + 3 * x;
      p[FI_RGBA_RED] = Channel(pixel, image->red_mask);
      p[FI_RGBA_GREEN] = Channel(pixel, image->green_mask);
      p[FI_RGBA_BLUE] = Channel(pixel, image->blue_mask);
    }
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  // Scripts grab many times a second while they wait: an uncompressed format
  // (named by the file's extension, .bmp) costs least.
  bool saved = FreeImage_Save(FreeImage_GetFIFFromFilename(out), bitmap, out, 0) != 0;
  FreeImage_Unload(bitmap);
  if (!saved) std::fprintf(stderr, "zqscreenshot: cannot write %s\n", out);
  return saved ? 0 : 2;
}

const char* Classify(const Rgb& c) {
  double luminance = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
  int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
  if (luminance < 80) return "black";
  if (luminance > 140 && spread < 25) return "white";  // the wood is far more saturated
  return "board";
}

// The client pixel (column, row from the top) of a point in layer units, in
// the scene's viewport as the game places it.
void LayerPixel(int width, int height, double lx, double ly, int* column, int* row) {
  const ZQ::Viewport scene = ZQ::SceneViewport(width, height);
  const int top = height - scene.y - scene.height;
  *column = static_cast<int>(std::lround(scene.x + lx * scene.height));
  *row = static_cast<int>(std::lround(top + (1 - ly) * scene.height));
}

double IntersectionX(int x) { return ZQ::BoardLayout::kFirstLineX + x * ZQ::BoardLayout::kPitch; }
double IntersectionY(int y) { return ZQ::BoardLayout::kFirstLineY + y * ZQ::BoardLayout::kPitch; }

int Stones(const char* path) {
  const double kSample = 0.01;  // layer units: diagonal points fall between the lines, on the stone if there is one
  Shot shot = Load(path);
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 15; ++x) {
      std::set<std::string> kinds;
      for (double dx : {-kSample, kSample}) {
        for (double dy : {-kSample, kSample}) {
          int column = 0, row = 0;
          LayerPixel(shot.width, shot.height, IntersectionX(x) + dx, IntersectionY(y) + dy, &column, &row);
          kinds.insert(Classify(shot.At(column, row)));
        }
      }
      if (kinds.size() == 1 && *kinds.begin() != "board") std::printf("%d,%d,%s\n", x, y, kinds.begin()->c_str());
    }
  }
  return 0;
}

int Diff(const char* a, int ax, int ay, const char* b, int bx, int by, int w, int h) {
  Shot first = Load(a);
  Shot second = Load(b);
  long total = 0;
  for (int dy = 0; dy < h; ++dy) {
    for (int dx = 0; dx < w; ++dx) {
      const Rgb& p = first.At(ax + dx, ay + dy);
      const Rgb& q = second.At(bx + dx, by + dy);
      total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  }
  std::printf("%.2f\n", static_cast<double>(total) / (3.0 * w * h));
  return 0;
}

int Mean(const char* path, int x, int y, int w, int h) {
  Shot shot = Load(path);
  long total = 0;
  for (int dy = 0; dy < h; ++dy) {
    for (int dx = 0; dx < w; ++dx) {
      const Rgb& p = shot.At(x + dx, y + dy);
      total += p.r + p.g + p.b;
    }
  }
  std::printf("%.2f\n", static_cast<double>(total) / (3.0 * w * h));
  return 0;
}

int PrintPixel(int width, int height, double lx, double ly) {
  int column = 0, row = 0;
  LayerPixel(width, height, lx, ly, &column, &row);
  std::printf("%d %d\n", column, row);
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: zqscreenshot grab WINDOW OUT.bmp | stones SHOT | diff A AX AY B BX BY W H |\n"
               "       mean SHOT X Y W H | point WIDTH HEIGHT LX LY | intersection WIDTH HEIGHT X Y\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  const int count = argc - 2;
  char** args = argv + 2;
  auto number = [&](int i) { return std::atoi(args[i]); };
  if (command == "grab" && count == 2) return Grab(args[0], args[1]);
  if (command == "stones" && count == 1) return Stones(args[0]);
  if (command == "diff" && count == 8)
    return Diff(args[0], number(1), number(2), args[3], number(4), number(5), number(6), number(7));
  if (command == "mean" && count == 5) return Mean(args[0], number(1), number(2), number(3), number(4));
  if (command == "point" && count == 4) return PrintPixel(number(0), number(1), std::atof(args[2]), std::atof(args[3]));
  if (command == "intersection" && count == 4)
    return PrintPixel(number(0), number(1), IntersectionX(number(2)), IntersectionY(number(3)));
  return Usage();
}
