// A window and its OpenGL context, made as the game makes them, and nothing
// else: what the game's start-up is measured against.
#include "app/zqbarewindow.h"
#include "core/zqstartupprofile.h"

int main() {
  ZQ::OpenStartupProfile();
  return ZQ::RunBareWindow();
}
