// Strong against classic, played in-process: zqstrongmatch [games] [softMs]
// [hardMs] [rule] [gridNum] [nodes] (0 for no limit) [first game, from 0]. Each opening (two to four stones near the
// centre, from a fixed sequence) is played twice, each engine taking black
// once; prints every game's result and the strong side's score with a 95%
// interval of its Elo difference.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <vector>

#include "ai/zqeveluation.h"
#include "ai/zqopponent.h"
#include "ai/zqstrongsearch.h"

namespace {

struct Budget {
  int softMs, hardMs;
  long long nodes;
};

// ZQ_MATCH_VERBOSE set: every move with the engine's report.
const bool g_bVerbose = std::getenv("ZQ_MATCH_VERBOSE") != nullptr;

// The board as the side to move sees it: its stones 0, the other's 1.
std::vector<unsigned char> SeenBy(const std::vector<unsigned char>& board, int colour) {
  std::vector<unsigned char> seen(board);
  for (unsigned char& cell : seen) {
    if (cell != ZQ_CELL_EMPTY) cell = cell == colour ? 0 : 1;
  }
  return seen;
}

// The final position, strong's stones as S, classic's as C, row 0 at the bottom.
void PrintBoard(const std::vector<unsigned char>& board, int gridNum, int strongColour) {
  for (int y = gridNum - 1; y >= 0; --y) {
    std::wprintf(L"%2d ", y);
    for (int x = 0; x < gridNum; ++x) {
      const unsigned char cell = board[y * gridNum + x];
      std::wprintf(L"%lc ", cell == ZQ_CELL_EMPTY ? L'.' : cell == strongColour ? L'S' : L'C');
    }
    std::wprintf(L"\n");
  }
}

std::vector<unsigned char> Opening(int gridNum, unsigned seed) {
  std::vector<unsigned char> board(gridNum * gridNum, ZQ_CELL_EMPTY);
  const int stones = 2 + static_cast<int>(seed % 3);
  const int centre = gridNum / 2;
  for (int placed = 0; placed < stones;) {
    seed = seed * 1103515245u + 12345u;
    const int x = centre - 2 + static_cast<int>((seed >> 16) % 5);
    const int y = centre - 2 + static_cast<int>((seed >> 8) % 5);
    if (board[y * gridNum + x] != ZQ_CELL_EMPTY) continue;
    board[y * gridNum + x] = static_cast<unsigned char>(placed % 2);
    ++placed;
  }
  return board;
}

// +1 when strong wins, -1 when classic wins, 0 for a draw. Colour 0 is black
// and moves first after an opening of even length.
int PlayGame(int gridNum, int rule, unsigned seed, int strongColour, const Budget& budget) {
  std::vector<unsigned char> board = Opening(gridNum, seed);
  ZQ::StrongSearch strong(gridNum, 16u << 20);
  ZQ::Opponent classic(gridNum);
  ZQ::Eveluation judge(gridNum);
  judge.SetRule(rule, 0);
  ZQ::SearchLimits limits;
  limits.nSoftMs = budget.softMs;
  limits.nHardMs = budget.hardMs;
  limits.nMaxNodes = budget.nodes;
  int stones = 0;
  for (unsigned char cell : board) stones += cell != ZQ_CELL_EMPTY;
  for (int colour = stones % 2; stones < gridNum * gridNum; colour ^= 1, ++stones) {
    std::vector<unsigned char> seen = SeenBy(board, colour);
    // Each engine is told which of its stones are black, as seen by it.
    const int black = colour == 0 ? 0 : 1;
    int x, y;
    if (colour == strongColour) {
      strong.SetRule(rule, black);
      const ZQ::SearchReport report = strong.Think(seen.data(), limits);
      x = report.x;
      y = report.y;
      if (g_bVerbose) std::wprintf(L"  strong %d,%d value %d depth %d nodes %lld\n", x, y, report.value, report.depth, report.nodes);
    } else {
      classic.SetRule(rule, black);
      const ZQ::OpponentReply reply = classic.Reply(seen.data());
      if (!reply.moved) return colour == strongColour ? -1 : 1;
      x = reply.x;
      y = reply.y;
      if (g_bVerbose) std::wprintf(L"  classic %d,%d value %d\n", x, y, reply.value);
    }
    if (x < 0 || board[y * gridNum + x] != ZQ_CELL_EMPTY) return colour == strongColour ? -1 : 1;
    board[y * gridNum + x] = static_cast<unsigned char>(colour);
    if (judge.Assess(board.data(), colour) == ZQ_WIN_SCORE) {
      if (g_bVerbose) PrintBoard(board, gridNum, strongColour);
      return colour == strongColour ? 1 : -1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 20;
  const int rule = argc > 4 ? std::atoi(argv[4]) : ZQ::RuleFreestyle;
  const int gridNum = argc > 5 ? std::atoi(argv[5]) : ZQ_GRID_NUM;
  const Budget budget{argc > 2 ? std::atoi(argv[2]) : 100, argc > 3 ? std::atoi(argv[3]) : 200,
                      argc > 6 ? std::atoll(argv[6]) : 0};
  int wins = 0, draws = 0, losses = 0;
  const int first = argc > 7 ? std::atoi(argv[7]) : 0;
  for (int game = first; game < first + games; ++game) {
    const int result = PlayGame(gridNum, rule, 7919u * (game / 2 + 1), game % 2, budget);
    wins += result > 0;
    draws += result == 0;
    losses += result < 0;
    std::wprintf(L"game %d strong %ls: %ls\n", game + 1, game % 2 ? L"white" : L"black",
                 result > 0 ? L"win" : result < 0 ? L"loss" : L"draw");
    std::fflush(stdout);
  }
  const double n = wins + draws + losses;
  const double score = (wins + 0.5 * draws) / n;
  const double deviation = std::sqrt((wins * std::pow(1 - score, 2) + losses * std::pow(score, 2) +
                                      draws * std::pow(0.5 - score, 2)) / n / n);
  auto elo = [](double p) { return p <= 0 ? -INFINITY : p >= 1 ? INFINITY : -400 * std::log10(1 / p - 1); };
  std::wprintf(L"strong %d-%d-%d of %d: %.1f%%, Elo %+.0f [%+.0f, %+.0f]\n", wins, draws, losses, games, 100 * score,
               elo(score), elo(score - 1.96 * deviation), elo(score + 1.96 * deviation));
  return 0;
}
