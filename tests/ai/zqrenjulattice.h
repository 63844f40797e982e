// The slowest shape the brain was seen to meet: a 32 x 32 renju board crowded
// with a lattice of both colours. Every empty cell is a candidate, and each
// candidate of black goes through the forbidden-point check, so the game's
// two-ply search takes seconds here.
#pragma once

#include <string>

namespace ZQTest {

constexpr int kLatticeGridNum = 32;

// The lattice as the lines of a BOARD block, DONE included: one colour on
// every third cell of every third row (121 stones), the other beside and
// below it (110). The brain owns the first colour, and is black by the
// stones' count, when brainFirst; otherwise the second, and is white.
inline std::string DenseRenjuLattice(bool brainFirst) {
  std::string lines;
  for (int y = 0; y < kLatticeGridNum; ++y) {
    for (int x = 0; x < kLatticeGridNum; ++x) {
      const bool first = x % 3 == 0 && y % 3 == 0;
      const bool second = x % 3 == 1 && y % 3 == 2;
      if (!first && !second) continue;
      const int who = first == brainFirst ? 1 : 2;
      lines += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(who) + "\n";
    }
  }
  return lines + "DONE\n";
}

}  // namespace ZQTest
