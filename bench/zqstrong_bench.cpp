// Speed of the strong search: nodes per second of a think, and positions per
// second of the VCF over a suite of positions won by fours; and the share of
// that suite a 100 ms think solves.
#include <benchmark/benchmark.h>

#include <vector>

#include "ai/zqsearchclock.h"
#include "ai/zqstrongboard.h"
#include "ai/zqstrongsearch.h"
#include "ai/zqthreatsearch.h"

namespace {

using Board = std::vector<unsigned char>;

constexpr int kSuiteSize = 200;
constexpr int kSuiteVcfDepth = 40;
constexpr long long kSuiteVcfNodes = 300000;

// A few stones around the centre, from a fixed sequence.
Board Opening(unsigned seed) {
  Board board(ZQ_CELL_NUM, ZQ_CELL_EMPTY);
  const int stones = 3 + static_cast<int>(seed % 4);
  for (int placed = 0; placed < stones;) {
    seed = seed * 1103515245u + 12345u;
    const int x = 4 + static_cast<int>((seed >> 16) % 7);
    const int y = 4 + static_cast<int>((seed >> 8) % 7);
    if (board[y * ZQ_GRID_NUM + x] != ZQ_CELL_EMPTY) continue;
    board[y * ZQ_GRID_NUM + x] = static_cast<unsigned char>(placed % 2);
    ++placed;
  }
  return board;
}

void SwapSides(Board* board) {
  for (unsigned char& cell : *board) {
    if (cell != ZQ_CELL_EMPTY) cell ^= 1;
  }
}

// Whether the stones 0, to move, win by fours, and only by a sequence: no
// five or straight four to play at once and no four of the other side's.
bool WinsByFours(const Board& position) {
  ZQ::StrongBoard board;
  board.Reset(ZQ_GRID_NUM, ZQ::RuleFreestyle, 0);
  board.Load(position.data());
  if (board.CountAtLeast(0, ZQ::ThreatFlexFour) > 0 || board.CountAtLeast(1, ZQ::ThreatFive) > 0) return false;
  ZQ::SearchClock clock;
  clock.Start(0, 0, 0, nullptr);
  const ZQ::SearchClock::Cap cap(&clock, kSuiteVcfNodes, 0);
  ZQ::ThreatSearch search(&board, &clock);
  int move;
  return search.Vcf(0, kSuiteVcfDepth, &move);
}

// Positions of games between short thinks, the first of each side's wins by
// fours in each game.
const std::vector<Board>& VcfSuite() {
  static const std::vector<Board> suite = [] {
    std::vector<Board> positions;
    ZQ::StrongSearch search(ZQ_GRID_NUM, 1u << 20);
    ZQ::SearchLimits limits;
    limits.nMaxNodes = 1500;
    for (unsigned game = 1; positions.size() < kSuiteSize; ++game) {
      Board board = Opening(game * 7919u);
      search.NewGame();
      bool found[2] = {false, false};
      for (int ply = 0; ply < ZQ_CELL_NUM / 2; ++ply) {
        if (!found[ply % 2] && WinsByFours(board)) {
          found[ply % 2] = true;
          positions.push_back(board);
        }
        const ZQ::SearchReport report = search.Think(board.data(), limits);
        if (report.x < 0 || report.value >= ZQ::kStrongWinValue - 1) break;
        board[report.y * ZQ_GRID_NUM + report.x] = 0;
        SwapSides(&board);
      }
    }
    return positions;
  }();
  return suite;
}

// A think of a fixed node budget in the middle of a game; "nodes/s" is its speed.
void BM_StrongThink(benchmark::State& state) {
  Board board = Opening(2024);
  ZQ::StrongSearch opening(ZQ_GRID_NUM, 1u << 20);
  ZQ::SearchLimits quick;
  quick.nMaxNodes = 2000;
  for (int ply = 0; ply < state.range(0); ++ply) {
    const ZQ::SearchReport report = opening.Think(board.data(), quick);
    board[report.y * ZQ_GRID_NUM + report.x] = 0;
    SwapSides(&board);
  }
  ZQ::StrongSearch search(ZQ_GRID_NUM, 64u << 20);
  ZQ::SearchLimits limits;
  limits.nMaxNodes = 300000;
  long long nodes = 0;
  for (auto _ : state) {
    search.NewGame();
    nodes += search.Think(board.data(), limits).nodes;
  }
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StrongThink)->Arg(6)->Arg(20)->Unit(benchmark::kMillisecond);

// Time to depth: a think to a fixed depth on a fresh table, on a board of
// six scattered stones that the search's own play does not choose (so that
// the position stays the same whatever the search becomes); "nodes/s" is its
// speed.
void BM_StrongTimeToDepth(benchmark::State& state) {
  const Board board = Opening(4243);
  ZQ::StrongSearch search(ZQ_GRID_NUM, 64u << 20);
  ZQ::SearchLimits limits;
  limits.nMaxDepth = static_cast<int>(state.range(0));
  long long nodes = 0;
  for (auto _ : state) {
    search.NewGame();
    nodes += search.Think(board.data(), limits).nodes;
  }
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StrongTimeToDepth)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

// The VCF over the whole suite; "positions/s" is its speed.
void BM_VcfSuite(benchmark::State& state) {
  const std::vector<Board>& suite = VcfSuite();
  ZQ::StrongBoard board;
  ZQ::SearchClock clock;
  ZQ::ThreatSearch search(&board, &clock);
  int solved = 0;
  for (auto _ : state) {
    solved = 0;
    for (const Board& position : suite) {
      board.Reset(ZQ_GRID_NUM, ZQ::RuleFreestyle, 0);
      board.Load(position.data());
      clock.Start(0, 0, 0, nullptr);
      int move;
      solved += search.Vcf(0, kSuiteVcfDepth, &move);
    }
  }
  state.counters["solved"] = solved;
  state.counters["positions/s"] = benchmark::Counter(static_cast<double>(suite.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_VcfSuite)->Unit(benchmark::kMillisecond);

// A whole think of at most 100 ms on each position of the suite; "solved" is
// the share it answers with a proven win.
void BM_VcfSuiteThink100ms(benchmark::State& state) {
  const std::vector<Board>& suite = VcfSuite();
  ZQ::StrongSearch search(ZQ_GRID_NUM, 16u << 20);
  ZQ::SearchLimits limits;
  limits.nSoftMs = 100;
  limits.nHardMs = 100;
  int solved = 0;
  for (auto _ : state) {
    solved = 0;
    for (const Board& position : suite) {
      search.NewGame();
      solved += search.Think(position.data(), limits).value >= ZQ::kStrongProvenValue;
    }
  }
  state.counters["solved%"] = 100.0 * solved / static_cast<double>(suite.size());
}
BENCHMARK(BM_VcfSuiteThink100ms)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
