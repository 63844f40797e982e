// Speed of the computer's move: the game computes it inside the player's click,
// so a crowded position's move must stay well under one 16 ms frame.
#include <benchmark/benchmark.h>

#include <array>

#include "ai/zqnegascout_tt_hh.h"
#include "ai/zqopponent.h"
#include "ai/zqrenju.h"

namespace {

using Board = std::array<unsigned char, ZQ_MAX_CELL_NUM>;

// Whether a stone of colour on (x, y) would line up five or more.
bool LinesUpFive(const Board& board, int gridNum, int x, int y, unsigned char colour) {
  for (int d = 0; d < ZQ::kDirections; ++d) {
    int run = 1;
    for (int sign = -1; sign <= 1; sign += 2) {
      int cx = x + sign * ZQ::kLineStepX[d], cy = y + sign * ZQ::kLineStepY[d];
      for (; cx >= 0 && cy >= 0 && cx < gridNum && cy < gridNum && board[cy * gridNum + cx] == colour; ++run) {
        cx += sign * ZQ::kLineStepX[d];
        cy += sign * ZQ::kLineStepY[d];
      }
    }
    if (run >= 5) return true;
  }
  return false;
}

// stones cells of a board gridNum on a side picked by a fixed pseudo-random
// sequence; the colours follow (x + 2y) mod 4, which never lines up five, so
// every position stays open. With anyColour they follow the sequence too, two
// stones in three black (0), and a stone that would line up five is left out:
// black's lines grow the threes and fours that renju's forbidden points need.
Board Scattered(int stones, int gridNum = ZQ_GRID_NUM, bool anyColour = false) {
  Board board;
  board.fill(ZQ_CELL_EMPTY);
  unsigned seed = 2024;
  for (int placed = 0; placed < stones;) {
    seed = seed * 1103515245u + 12345u;
    const int cell = static_cast<int>((seed >> 16) % (gridNum * gridNum));
    if (board[cell] != ZQ_CELL_EMPTY) continue;
    const int x = cell % gridNum, y = cell / gridNum;
    const unsigned char colour = anyColour ? (seed >> 24) % 3 == 0 : (x + 2 * y) % 4 < 2 ? 0 : 1;
    if (anyColour && LinesUpFive(board, gridNum, x, y, colour)) continue;
    board[cell] = colour;
    ++placed;
  }
  return board;
}

// The game's engine, which before each search moves to a key space of its own,
// as a game's growing positions do: a benchmark that searched the same
// position again would otherwise find it in the table every other time.
class BenchEngine : public ZQ::NegaScout_TT_HH {
 public:
  explicit BenchEngine(int gridNum) : NegaScout_TT_HH(gridNum) {}
  void ForgetEarlierSearches() { m_nCheckKey = m_nCheckKey * 6364136223846793005ULL + 1442695040888963407ULL; }
};

// One move as the game asks for it, on a board gridNum on a side; under renju
// the engine plays black among stones of both colours in any line.
void ChooseMoves(benchmark::State& state, int gridNum, int rule = ZQ::RuleFreestyle) {
  const bool renju = rule == ZQ::RuleRenju;
  const Board position = Scattered(static_cast<int>(state.range(0)), gridNum, renju);
  BenchEngine* engine = new BenchEngine(gridNum);
  ZQ::Opponent opponent(engine);
  opponent.SetRule(rule, 0);
  int nodes = 0;
  for (auto _ : state) {
    Board board = position;
    engine->ForgetEarlierSearches();
    nodes = opponent.Reply(board.data()).nodes;
    benchmark::DoNotOptimize(board);
  }
  state.counters["nodes"] = nodes;
}

void BM_ChooseMove(benchmark::State& state) { ChooseMoves(state, ZQ_GRID_NUM); }
BENCHMARK(BM_ChooseMove)->Arg(10)->Arg(40)->Arg(80)->Arg(120)->Unit(benchmark::kMillisecond);

// The brain's tournament board.
void BM_ChooseMoveOnTwenty(benchmark::State& state) { ChooseMoves(state, 20); }
BENCHMARK(BM_ChooseMoveOnTwenty)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

// Black's moves under renju, every candidate checked for a forbidden point.
void BM_ChooseMoveRenju(benchmark::State& state) { ChooseMoves(state, ZQ_GRID_NUM, ZQ::RuleRenju); }
BENCHMARK(BM_ChooseMoveRenju)->Arg(40)->Arg(120)->Unit(benchmark::kMillisecond);

// An evaluation as the search asks for it: one stone set or taken away since
// the previous call (the evaluation reclassifies only the lines that changed).
void BM_Assess(benchmark::State& state) {
  Board position = Scattered(static_cast<int>(state.range(0)));
  int free = ZQ_CELL_NUM / 2;
  while (position[free] != ZQ_CELL_EMPTY) ++free;
  ZQ::Eveluation eveluation;
  for (auto _ : state) {
    position[free] ^= ZQ_CELL_EMPTY;  // empty and stone 0 in turn
    benchmark::DoNotOptimize(eveluation.Assess(position.data(), 0));
  }
}
BENCHMARK(BM_Assess)->Arg(10)->Arg(40)->Arg(80)->Arg(120)->Unit(benchmark::kMicrosecond);

// Renju's forbidden-point check, as the move generator asks it of every
// candidate cell of black: every empty cell of a position, black being 0.
void BM_ForbiddenPoints(benchmark::State& state) {
  const Board position = Scattered(static_cast<int>(state.range(0)), ZQ_GRID_NUM, true);
  ZQ::RenjuReferee referee;
  referee.Load(position.data(), ZQ_GRID_NUM);
  int cells = 0, forbidden = 0;
  for (auto _ : state) {
    cells = forbidden = 0;
    for (int cell = 0; cell < ZQ_CELL_NUM; ++cell) {
      if (position[cell] != ZQ_CELL_EMPTY) continue;
      forbidden += referee.IsForbidden(cell, 0) != 0;
      ++cells;
    }
  }
  state.counters["forbidden"] = forbidden;
  state.counters["per_cell"] =
      benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ForbiddenPoints)->Arg(20)->Arg(60)->Arg(100)->Arg(140)->Unit(benchmark::kMicrosecond);

// A whole game from the centre stone, one engine playing both sides by
// recolouring the board before each turn. "per_move" is the time per move.
void BM_SelfPlayGame(benchmark::State& state) {
  ZQ::Opponent opponent;
  int moves = 0;
  for (auto _ : state) {
    Board board;
    board.fill(ZQ_CELL_EMPTY);
    board[7 * ZQ_GRID_NUM + 7] = 1;
    opponent.NewGame();
    moves = 0;
    for (int finished = 0; !finished;) {
      finished = opponent.Reply(board.data()).finished;
      ++moves;
      for (unsigned char& cell : board) {
        if (cell != ZQ_CELL_EMPTY) cell ^= 1;
      }
    }
  }
  state.counters["moves"] = moves;
  state.counters["per_move"] =
      benchmark::Counter(moves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SelfPlayGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
