// The positions of the strong search's games against itself, each with the
// game's result for the side to move, as the evaluation's fit reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZQ {

struct PlayRecipe {
  int games;
  long long nodes;  // a move's node budget: one thread and no clock, so every run plays the same games
  uint64_t seed;    // of the openings
  int gridNum;
};

// One quiet position: the board row by row as the side to move sees it ('x'
// its stones, 'o' the other's, '.' empty) and the game's result for it (1,
// 0.5 or 0).
struct PlayedPosition {
  std::string board;
  double result;
};

// Plays recipe's games under freestyle and returns their quiet positions,
// each once; progress goes to stderr.
std::vector<PlayedPosition> PlayPositions(const PlayRecipe& recipe);

}  // namespace ZQ
