// Speed of what the player waits for: a frame of the whole program, and a
// click on a crowded board up to the frame that shows both stones. Runs the
// real application object on a hidden window, from the folder that holds
// Data/ (run under a virtual display when there is no desktop).
#include <benchmark/benchmark.h>

#include "tests/support/zqrunninggame.h"

namespace {

void BM_Frame(benchmark::State& state) {
  ZQTest::RunningGame game;
  if (!game.Ready()) return state.SkipWithError("no OpenGL context or no Data/");
  game.CrowdedGame();
  game.App().OnMouseMove(300, 300);
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

// The release over an empty intersection: the player's stone, the computer's
// search and reply, and the frame that shows both.
void BM_ClickToFrame(benchmark::State& state) {
  ZQTest::RunningGame game;
  if (!game.Ready()) return state.SkipWithError("no OpenGL context or no Data/");
  uint16_t px, py;
  ZQTest::RunningGame::IntersectionPixel(0, 0, &px, &py);  // left empty by CrowdedGame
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
