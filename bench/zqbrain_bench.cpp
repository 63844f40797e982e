// The brain's time and the strong search's tactics: a move of pbrain-zq on
// its slowest shape under a turn limit, and the share of the tactics suite
// the strong search solves within 100 ms a position (the wins by threes also
// within 500 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>

#include "ai/zqstrongsearch.h"
#include "pbrain/zqgomocupbrain.h"
#include "tests/ai/zqrenjulattice.h"
#include "tests/ai/zqtacticssuite.h"

namespace {

// One move of the brain on the dense 32 x 32 renju lattice, as black
// (range 2 non-zero) or white, with timeout_turn range(1) ms; range(0)
// non-zero plays --classic. "worst_ms" is the slowest move seen.
void BM_BrainMoveOnRenjuLattice(benchmark::State& state) {
  ZQ::GomocupBrain brain(state.range(0) ? ZQ::BrainPlayer::Classic : ZQ::BrainPlayer::Strong);
  std::istringstream none;
  std::ostringstream ignored;
  brain.Execute("INFO rule 4", none, ignored);
  brain.Execute("INFO timeout_turn " + std::to_string(state.range(1)), none, ignored);
  brain.Execute("START 32", none, ignored);
  const std::string lattice = ZQTest::DenseRenjuLattice(state.range(2) != 0);
  double worst = 0;
  for (auto _ : state) {
    std::istringstream stones(lattice);
    std::ostringstream out;
    const auto start = std::chrono::steady_clock::now();
    brain.Execute("BOARD", stones, out);
    worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(out.str());
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_BrainMoveOnRenjuLattice)
    ->ArgNames({"classic", "turn", "black"})
    ->ArgsProduct({{1, 0}, {1024, 20}, {1, 0}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The whole tactics suite of one kind, the range's milliseconds (soft and
// hard) a position: 100 for every kind, and 500 for the wins by threes.
// "solved" counts the positions answered with one of their answers, "share"
// is their part of all.
void TacticsSuite(benchmark::State& state, const char* kind) {
  const std::vector<ZQTest::TacticsPosition> positions =
      ZQTest::ReadTactics(std::string(ZQ_TACTICS_DIR) + "/" + kind + ".txt");
  const int ms = static_cast<int>(state.range(0));
  const ZQ::SearchLimits limits{ms, ms, 0, 0};
  ZQ::StrongSearch search(ZQ_GRID_NUM, size_t{64} << 20);
  search.SetRule(ZQ::RuleFreestyle, 0);
  int solved = 0;
  for (auto _ : state) {
    solved = 0;
    for (const ZQTest::TacticsPosition& position : positions) {
      search.NewGame();
      const ZQ::SearchReport report = search.Think(position.board.data(), limits);
      solved += position.IsAnswer(report.x + report.y * ZQ_GRID_NUM);
    }
  }
  state.counters["positions"] = static_cast<double>(positions.size());
  state.counters["solved"] = solved;
  state.counters["share"] = positions.empty() ? 0.0 : static_cast<double>(solved) / positions.size();
}
BENCHMARK_CAPTURE(TacticsSuite, vcf, "vcf")->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TacticsSuite, vct, "vct")->Arg(100)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TacticsSuite, defence, "defence")->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
