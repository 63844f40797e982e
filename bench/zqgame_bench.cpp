// Speed of what the player waits for: a frame of the whole program, and a
// click on a crowded board up to the frame that shows both stones. Runs the
// real application object on a hidden window, from the folder that holds
// Data/ (run under a virtual display when there is no desktop).
#include <GL/glew.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/zqkarvomain.h"
#include "game/zqgamelayer.h"
#include "screens/zqmsgdlg.h"
#include "screens/zquilayer.h"
#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqglcontext.h"
#include "tests/support/zqtempdir.h"

namespace {

// The game in a scratch working directory (its settings file lands there),
// with the pictures and fonts of the checkout.
class RunningGame {
 public:
  RunningGame() : m_Chdir(Prepare(m_Dir)) { m_bReady = m_Context.Ok() && m_App.Init(800, 600); }
  ~RunningGame() { m_App.Shutdown(); }

  bool Ready() const { return m_bReady; }
  ZQ::KarvoMain& App() { return m_App; }

  // A fresh game with about 150 stones in runs of two, so no side has five.
  void CrowdedGame() {
    ZQ::UILayer::GetSingleton()->m_pMsgDlg->Hide();
    ZQ::GameLayer* game = ZQ::GameLayer::GetSingleton();
    game->NewGame();
    for (int y = 0; y < 15; ++y) {
      for (int x = 0; x < 15; ++x) {
        if ((x + y) % 3 == 0) continue;
        int pool = (x + 2 * y) % 4 < 2 ? ZQ::GameLayer::kBlackPool : ZQ::GameLayer::kWhitePool;
        game->PlaceStone(x, y, pool);
      }
    }
  }

  // Draws one frame and waits until the driver has finished it.
  void Frame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_App.Render();
    glFinish();
  }

 private:
  static const std::string& Prepare(const ZQTest::TempDir& dir) {
    std::filesystem::create_directory_symlink(std::filesystem::current_path() / "Data", dir.Path() + "/Data");
    return dir.Path();
  }

  ZQTest::DiagCapture m_Capture;
  ZQTest::TempDir m_Dir;
  ZQTest::ScopedChdir m_Chdir;
  ZQTest::GLContext m_Context;
  ZQ::KarvoMain m_App;
  bool m_bReady = false;
};

// Pixel of intersection (x, y) in the 800 x 600 window.
void IntersectionPixel(int x, int y, uint16_t* px, uint16_t* py) {
  const float pitch = (0.921f - 0.104f) / 14.0f;
  *px = static_cast<uint16_t>((0.104f + x * pitch) * 600.0f);
  *py = static_cast<uint16_t>(600.0f - (0.089f + y * pitch) * 600.0f);
}

void BM_Frame(benchmark::State& state) {
  RunningGame game;
  if (!game.Ready()) return state.SkipWithError("no OpenGL context or no Data/");
  game.CrowdedGame();
  game.App().OnMouseMove(300, 300);
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

// The release over an empty intersection: the player's stone, the computer's
// search and reply, and the frame that shows both.
void BM_ClickToFrame(benchmark::State& state) {
  RunningGame game;
  if (!game.Ready()) return state.SkipWithError("no OpenGL context or no Data/");
  uint16_t px, py;
  IntersectionPixel(0, 0, &px, &py);  // (0 + 0) % 3 == 0: left empty by CrowdedGame
  for (auto _ : state) {
    state.PauseTiming();
    game.CrowdedGame();
    game.App().OnMouseMove(px, py);
    game.Frame();
    state.ResumeTiming();
    game.App().OnMouseDown(0);
    game.App().OnMouseUp(0);
    game.Frame();
  }
}
BENCHMARK(BM_ClickToFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
