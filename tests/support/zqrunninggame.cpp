/*
 * Runs the whole application from a scratch folder that links the current Data folder, so tests
 * draw real frames. Data is linked and entered before the app initialises; m_bReady holds whether
 * both the GL context and the app came up.
 */
#include "tests/support/zqrunninggame.h"

#include <GL/glew.h>

#include <filesystem>
#include <string>

#include "game/zqgamelayer.h"
#include "screens/zqmsgdlg.h"
#include "screens/zquilayer.h"
#include "gfx/zqsheetlayout.h"

namespace ZQTest {

namespace {

// The scratch folder, with Data/ of the current folder linked into it.
const std::string& LinkData(const TempDir& dir) {
  std::filesystem::create_directory_symlink(std::filesystem::current_path() / "Data", dir.Path() + "/Data");
  return dir.Path();
}

}  // namespace

// m_Dir must exist before m_Chdir is built, because LinkData puts the link inside it and returns
// its path.
RunningGame::RunningGame() : m_Chdir(LinkData(m_Dir)) {
  m_bReady = m_Context.Ok() && m_App.Init(800, 600);
}

RunningGame::~RunningGame() { m_App.Shutdown(); }

void RunningGame::CrowdedGame() {
  ZQ::UILayer::GetSingleton()->m_pMsgDlg->Hide();
  ZQ::GameLayer* game = ZQ::GameLayer::GetSingleton();
  game->NewGame();
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 15; ++x) {
      // Every third anti-diagonal stays empty, for example (0,0) and (1,2).
      if ((x + y) % 3 == 0) continue;
      int pool = (x + 2 * y) % 4 < 2 ? ZQ::GameLayer::kBlackPool : ZQ::GameLayer::kWhitePool;
      game->PlaceStone(x, y, pool);
    }
  }
}

void RunningGame::Frame() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  m_App.Render();
  glFinish();
}

void RunningGame::IntersectionPixel(int x, int y, uint16_t* px, uint16_t* py) {
  *px = static_cast<uint16_t>(ZQ::BoardLayout::IntersectionX(x) * 600.0f);
  *py = static_cast<uint16_t>(600.0f - ZQ::BoardLayout::IntersectionY(y) * 600.0f);
}

}  // namespace ZQTest
