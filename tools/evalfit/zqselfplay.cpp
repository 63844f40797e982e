#include "tools/evalfit/zqselfplay.h"

#include <cwchar>
#include <map>
#include <random>

#include "ai/zqstrongboard.h"
#include "ai/zqstrongsearch.h"

namespace ZQ {

namespace {

// Positions this close to the opening say more about the opening than about
// the evaluation.
constexpr int kSkippedPlies = 4;
// Stones of an opening, a random number of them, alternately black and white
// in the square this far round the centre.
constexpr int kOpeningReach = 3;
constexpr int kFewestOpeningStones = 2;
constexpr int kMostOpeningStones = 5;

void PlaceOpening(std::mt19937_64* random, StrongBoard* board, int gridNum) {
  const int stones = kFewestOpeningStones + static_cast<int>((*random)() % (kMostOpeningStones - kFewestOpeningStones + 1));
  const int side = 2 * kOpeningReach + 1, corner = gridNum / 2 - kOpeningReach;
  while (board->Stones() < stones) {
    const int cell = board->Cell(corner + static_cast<int>((*random)() % side), corner + static_cast<int>((*random)() % side));
    if (board->IsEmpty(cell)) board->Play(cell, board->Stones() % 2);
  }
}

// The stones as mover sees them: the search's board and the recorded text.
void SeenBy(const StrongBoard& board, int mover, std::vector<unsigned char>* plain, std::string* text) {
  for (int i = 0; i < board.CellCount(); ++i) {
    const int stone = board.StoneAt(board.Cells()[i]);
    const bool empty = stone == ZQ_CELL_EMPTY;
    (*plain)[i] = empty ? ZQ_CELL_EMPTY : stone == mover ? 0 : 1;
    (*text)[i] = empty ? '.' : stone == mover ? 'x' : 'o';
  }
}

// Neither side has a five to make or to stop: the evaluation alone speaks.
bool IsQuiet(const StrongBoard& board) {
  return board.CountAtLeast(0, ThreatFive) == 0 && board.CountAtLeast(1, ThreatFive) == 0;
}

// Plays one game and appends its quiet positions; returns the winner's stone,
// or -1 for a full board.
int PlayGame(const PlayRecipe& recipe, std::mt19937_64* random, StrongSearch* search,
             std::vector<PlayedPosition>* positions) {
  StrongBoard board;
  board.Reset(recipe.gridNum, RuleFreestyle, 0);
  PlaceOpening(random, &board, recipe.gridNum);
  search->NewGame();
  SearchLimits limits;
  limits.nMaxNodes = recipe.nodes;
  std::vector<unsigned char> plain(board.CellCount());
  std::vector<int> movers;
  const size_t first = positions->size();
  const int opening = board.Stones();
  int winner = -1;
  for (int mover = opening % 2; winner < 0 && board.Stones() < board.CellCount(); mover ^= 1) {
    std::string text(board.CellCount(), '.');
    SeenBy(board, mover, &plain, &text);
    if (board.Stones() >= opening + kSkippedPlies && IsQuiet(board)) {
      positions->push_back({text, 0.5});
      movers.push_back(mover);
    }
    const SearchReport report = search->Think(plain.data(), limits);
    const int cell = board.Cell(report.x, report.y);
    if (board.Threat(mover, cell) == ThreatFive) winner = mover;
    board.Play(cell, mover);
  }
  for (size_t i = first; i < positions->size(); ++i) {
    if (winner >= 0) (*positions)[i].result = movers[i - first] == winner ? 1 : 0;
  }
  return winner;
}

}  // namespace

std::vector<PlayedPosition> PlayPositions(const PlayRecipe& recipe) {
  std::mt19937_64 random(recipe.seed);
  StrongSearch search(recipe.gridNum, 16u << 20);
  search.SetRule(RuleFreestyle, 0);
  std::vector<PlayedPosition> positions;
  int wins[3] = {};  // black, white, neither
  for (int game = 0; game < recipe.games; ++game) {
    const int winner = PlayGame(recipe, &random, &search, &positions);
    ++wins[winner < 0 ? 2 : winner];
    if ((game + 1) % 50 == 0 || game + 1 == recipe.games) {
      std::fwprintf(stderr, L"game %d: black %d, white %d, drawn %d, %zu positions\n", game + 1, wins[0], wins[1],
                   wins[2], positions.size());
    }
  }
  // A position reached in several games gets their mean result.
  std::map<std::string, size_t> index;
  std::vector<PlayedPosition> unique;
  std::vector<int> games;
  for (PlayedPosition& position : positions) {
    const auto [at, fresh] = index.emplace(position.board, unique.size());
    if (fresh) {
      unique.push_back(std::move(position));
      games.push_back(1);
    } else {
      unique[at->second].result += position.result;
      ++games[at->second];
    }
  }
  for (size_t i = 0; i < unique.size(); ++i) unique[i].result /= games[i];
  return unique;
}

}  // namespace ZQ
