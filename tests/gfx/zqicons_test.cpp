// The icons the build paints for the desktop's theme and the committed icon
// file the window shows: every size painted at its own size, none scaled.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const int kThemeSides[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
const int kIconFileLargest = 256;

struct Unloader {
  void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using Bitmap = std::unique_ptr<FIBITMAP, Unloader>;

Bitmap To32Bits(FIBITMAP* bitmap) { return Bitmap(bitmap ? FreeImage_ConvertTo32Bits(bitmap) : nullptr); }

Bitmap ThemeIcon(int side) {
  const std::string size = std::to_string(side) + "x" + std::to_string(side);
  const std::string path = std::string(ZQ_ICON_THEME) + "/" + size + "/apps/zqkarvo.png";
  Bitmap decoded(FreeImage_Load(FIF_PNG, path.c_str(), 0));
  return To32Bits(decoded.get());
}

int Alpha(FIBITMAP* bitmap, int x, int y) {
  const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
  return FreeImage_GetScanLine(bitmap, height - 1 - y)[4 * x + FI_RGBA_ALPHA];
}

bool SamePixels(FIBITMAP* a, FIBITMAP* b) {
  const unsigned width = FreeImage_GetWidth(a), height = FreeImage_GetHeight(a);
  if (FreeImage_GetWidth(b) != width || FreeImage_GetHeight(b) != height) return false;
  for (unsigned y = 0; y < height; ++y) {
    const BYTE* rowA = FreeImage_GetScanLine(a, y);
    const BYTE* rowB = FreeImage_GetScanLine(b, y);
    for (unsigned i = 0; i < 4 * width; ++i)
      if (rowA[i] != rowB[i]) return false;
  }
  return true;
}

class Icons : public ::testing::TestWithParam<int> {};

// The tile's left edge across the middle row turns from clear to solid within
// one pixel, as a picture painted at its size does; one scaled up from a
// smaller page spreads it over several.
TEST_P(Icons, ThemeIconIsPaintedAtItsSide) {
  const int side = GetParam();
  const Bitmap icon = ThemeIcon(side);
  ASSERT_TRUE(icon) << "no " << side << " pixel icon in " << ZQ_ICON_THEME;
  ASSERT_EQ(FreeImage_GetWidth(icon.get()), static_cast<unsigned>(side));
  ASSERT_EQ(FreeImage_GetHeight(icon.get()), static_cast<unsigned>(side));
  const int row = side / 2;
  int x = 0;
  while (x < side && Alpha(icon.get(), x, row) == 0) ++x;
  int partial = 0;
  for (; x < side && Alpha(icon.get(), x, row) < 255; ++x) ++partial;
  EXPECT_LE(partial, 1) << "the edge is soft over " << partial << " pixels";
  EXPECT_LT(x, side / 4) << "no solid tile near the left edge";
}

INSTANTIATE_TEST_SUITE_P(EverySide, Icons, ::testing::ValuesIn(kThemeSides));

// The window's icon file holds every theme side an icon file can, pixel for
// pixel as the build paints it: the committed file is what the generator
// paints, and the window shows the same icon as the menu.
TEST(IconFile, HoldsEveryPaintedSideUpToItsLargest) {
  FIMULTIBITMAP* file = FreeImage_OpenMultiBitmap(FIF_ICO, ZQ_ICON_FILE, FALSE, TRUE, FALSE, 0);
  ASSERT_NE(file, nullptr) << ZQ_ICON_FILE;
  int page = 0;
  for (int side : kThemeSides) {
    if (side > kIconFileLargest) break;
    ASSERT_LT(page, FreeImage_GetPageCount(file)) << "no page for " << side;
    FIBITMAP* locked = FreeImage_LockPage(file, page++);
    const Bitmap pixels = To32Bits(locked);
    FreeImage_UnlockPage(file, locked, FALSE);
    const Bitmap painted = ThemeIcon(side);
    ASSERT_TRUE(pixels && painted);
    EXPECT_TRUE(SamePixels(pixels.get(), painted.get()))
        << "the " << side << " pixel page is not what tools/pictures paints: run the target 'pictures'";
  }
  EXPECT_EQ(page, FreeImage_GetPageCount(file)) << "pages beyond the painted sides";
  FreeImage_CloseMultiBitmap(file, 0);
}

}  // namespace
