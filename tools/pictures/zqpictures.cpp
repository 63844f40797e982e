// Paints the game's three picture sheets into a Data folder:
//   zqpictures <data folder> <brush font>
// or the icons: the window's icon file and a desktop icon theme's sizes:
//   zqpictures --icons <icon file> <theme folder> <name>
// The output depends on nothing but this program and the font file.

#include <FreeImage.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "gfx/zqsheetlayout.h"
#include "tools/pictures/zqicon.h"
#include "tools/pictures/zqsheets.h"

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--icons") {
    FreeImage_Initialise(FALSE);
    const int written = ZQ::Pictures::WriteIcons(argv[2], argv[3], argv[4]);
    FreeImage_DeInitialise();
    return written ? 0 : 1;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <brush font>\n       %s --icons <icon file> <theme folder> <name>\n",
                 argv[0], argv[0]);
    return 2;
  }
  FreeImage_Initialise(FALSE);
  const std::string folder = argv[1];
  const std::string font = argv[2];
  // Each sheet under the name the game opens it by; the folder given stands for its Data/.
  struct Sheet {
    const wchar_t* file;
    void (*paint)(ZQ::Pictures::Canvas&, const std::string&);
  };
  const Sheet sheets[] = {
      {ZQ::Sheet::kBackgroundFile,
       [](ZQ::Pictures::Canvas& c, const std::string& f) { ZQ::Pictures::PaintBackgroundSheet(c, f); }},
      {ZQ::Sheet::kChessFile, [](ZQ::Pictures::Canvas& c, const std::string&) { ZQ::Pictures::PaintChessSheet(c); }},
      {ZQ::Sheet::kUiFile, [](ZQ::Pictures::Canvas& c, const std::string& f) { ZQ::Pictures::PaintUiSheet(c, f); }},
  };
  int failures = 0;
  for (const Sheet& sheet : sheets) {
    ZQ::Pictures::Canvas canvas;
    sheet.paint(canvas, font);
    const std::string path = folder + "/" + std::filesystem::path(sheet.file).filename().string();
    if (!canvas.Save(path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
    }
  }
  FreeImage_DeInitialise();
  return failures ? 1 : 0;
}
