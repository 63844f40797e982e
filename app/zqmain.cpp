#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "app/zqwindowshell.h"
#include "core/zqdatapaths.h"
#include "core/zqstartupheap.h"
#include "core/zqstartupprofile.h"
#include "core/zqstudio.h"
#include "core/zqtranslate.h"
#include "gfx/zqpicturepreloader.h"
#include "gfx/zqsheetlayout.h"

namespace {

const char kUsage[] =
    "Usage: zqkarvo [--help | --version]\n"
    "Gomoku (five in a row) on a 15 x 15 board against the computer.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Started from a folder that holds Data/ (or installed beside one), the game\n"
    "keeps its settings in .config there; an installed game reads its data from\n"
    "the install prefix and keeps its settings in $XDG_CONFIG_HOME/zqkarvo/.config\n"
    "(~/.config/zqkarvo/.config).\n";

// Exit statuses: 0 a normal end, 1 a failed start, 2 a wrong command line.
const int kBadCommandLine = 2;
// Room for the first sheet's texture (four bytes a pixel), and spare for what
// the game allocates between two uploads (some 200 KiB were seen).
const size_t kHeapRoomBytes = static_cast<size_t>(ZQ::Sheet::kSide) * ZQ::Sheet::kSide * 4 + (512 << 10);

// Answers --help and --version, which need no display; 1 when the command
// line was handled and the program ends with *status.
int HandleCommandLine(int argc, char** argv, int* status) {
  if (argc < 2) return 0;
  *status = 0;
  // Standard output stays wide-oriented: the diagnostics use it so.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::wprintf(L"%s", kUsage);
  } else if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::wprintf(L"zqkarvo %s\n", ZQ::kProgramVersion);
  } else if (argc == 2) {
    std::fprintf(stderr, "zqkarvo: unknown option '%s'\n%s", argv[1], kUsage);
    *status = kBadCommandLine;
  } else {
    std::fprintf(stderr, "zqkarvo: one option at most\n%s", kUsage);
    *status = kBadCommandLine;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  ZQ::PrepareStartupHeap();
  ZQ::OpenStartupProfile();
  std::setlocale(LC_ALL, "");
  int status = 0;
  if (HandleCommandLine(argc, argv, &status)) return status;
  {
    ZQ::StartupPhase phase("paths and catalogue");
    if (!ZQ::SettleDataPaths()) return 1;
    // Without its catalogues the game still plays, in the texts it was written in.
    ZQ::BindTranslations(ZQ::LocaleFolder());
  }
  // The start-up pictures decode on a worker while the context is being
  // made. Not earlier: begun beside the window system's start, the decoding
  // was seen to make that start half as long again, for nothing gained.
  std::unique_ptr<ZQ::PicturePreloader> preloader;
  status = ZQ::RunWindowShell([&preloader] {
    const std::vector<std::wstring> pictures = {ZQ::Sheet::kBackgroundFile, ZQ::Sheet::kChessFile, ZQ::Sheet::kUiFile};
    preloader = std::make_unique<ZQ::PicturePreloader>(pictures, kHeapRoomBytes);
  });
  ZQ::CloseStartupProfile();
  return status;
}
