// Speed of what the player waits for: a frame of the whole program, a click
// on a crowded board up to the frame that shows both stones, and the upload of
// a start-up picture. Runs the real application object on a hidden window,
// from the folder that holds Data/ (run under a virtual display when there is
// no desktop).
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "gfx/zqtexture.h"
#include "tests/support/zqglcontext.h"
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

// A 1024 x 1024 picture's one level, as each start-up picture is uploaded on
// the main thread before the first frame. Every texture is kept, so each
// upload lands in fresh memory, as the start-up pictures do.
void BM_PictureUpload(benchmark::State& state) {
  ZQTest::GLContext context;
  if (!context.Ok()) return state.SkipWithError("no OpenGL context");
  const int side = 1024;
  std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 + i / 4096);
  std::vector<ZQ::Texture> textures(state.max_iterations);
  size_t next = 0;
  for (auto _ : state) {
    textures[next++].Create(side, side, 32, pixels.data());
    glFinish();
  }
}
BENCHMARK(BM_PictureUpload)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
