#include <clocale>

#include "app/zqwindowshell.h"
#include "gfx/zqpicturepreloader.h"

int main() {
  std::setlocale(LC_ALL, "");
  // The start-up pictures decode on a worker while the window is being made.
  ZQ::PicturePreloader preloader({L"Data/bkg_main.png", L"Data/bkg_chess.png", L"Data/ui.png"});
  return ZQ::RunWindowShell();
}
