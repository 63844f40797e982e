// Makes the desktop's icon theme sizes from the window's icon file:
//   zqicons <icon file> <theme folder> <name>
// writes <theme folder>/<N>x<N>/apps/<name>.png for each size a hicolor theme
// offers, from 16 to 256 pixels. Each size is scaled from the nearest page of
// the icon file at least as large, or from its largest page when none is, so
// a page of the right size is copied as it is.

#include <FreeImage.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

struct Page {
  int size;
  FIBITMAP* bitmap;  // 32 bits, owned
};

// Every page of the icon file as 32-bit pixels, alpha made from the AND mask
// where a page has no alpha of its own.
std::vector<Page> ReadPages(const char* file) {
  std::vector<Page> pages;
  FIMULTIBITMAP* icon = FreeImage_OpenMultiBitmap(FIF_ICO, file, FALSE, TRUE, FALSE, ICO_MAKEALPHA);
  if (!icon) return pages;
  for (int i = 0; i < FreeImage_GetPageCount(icon); ++i) {
    FIBITMAP* page = FreeImage_LockPage(icon, i);
    if (!page) continue;
    FIBITMAP* rgba = FreeImage_ConvertTo32Bits(page);
    if (rgba) pages.push_back({static_cast<int>(FreeImage_GetWidth(rgba)), rgba});
    FreeImage_UnlockPage(icon, page, FALSE);
  }
  FreeImage_CloseMultiBitmap(icon, 0);
  return pages;
}

// The smallest page at least size pixels wide, else the largest page.
const Page* SourceFor(const std::vector<Page>& pages, int size) {
  const Page* best = nullptr;
  for (const Page& page : pages)
    if (page.size >= size && (!best || page.size < best->size)) best = &page;
  if (best) return best;
  for (const Page& page : pages)
    if (!best || page.size > best->size) best = &page;
  return best;
}

bool WriteSize(const std::vector<Page>& pages, int size, const std::string& theme, const std::string& name) {
  const Page* source = SourceFor(pages, size);
  FIBITMAP* scaled = source->size == size ? FreeImage_Clone(source->bitmap)
                                          : FreeImage_Rescale(source->bitmap, size, size, FILTER_CATMULLROM);
  if (!scaled) return false;
  std::string folder = theme + "/" + std::to_string(size) + "x" + std::to_string(size);
  mkdir(theme.c_str(), 0755);
  mkdir(folder.c_str(), 0755);
  folder += "/apps";
  mkdir(folder.c_str(), 0755);
  const std::string path = folder + "/" + name + ".png";
  const bool saved = FreeImage_Save(FIF_PNG, scaled, path.c_str(), PNG_Z_BEST_COMPRESSION);
  FreeImage_Unload(scaled);
  if (!saved) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <icon file> <theme folder> <name>\n", argv[0]);
    return 2;
  }
  FreeImage_Initialise(FALSE);
  const std::vector<Page> pages = ReadPages(argv[1]);
  int failures = pages.empty() ? 1 : 0;
  if (pages.empty()) std::fprintf(stderr, "cannot read the icon pages of %s\n", argv[1]);
  for (int size : kSizes)
    if (!pages.empty() && !WriteSize(pages, size, argv[2], argv[3])) ++failures;
  for (const Page& page : pages) FreeImage_Unload(page.bitmap);
  FreeImage_DeInitialise();
  return failures ? 1 : 0;
}
