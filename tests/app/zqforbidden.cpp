// Reads a position as zqscreenshot's stones lines ("x,y,colour", x from the
// left and y from the bottom) on standard input, and prints black's forbidden
// points under renju, one "x,y" a line, as the referee of the game and the
// brain finds them. The end-to-end scripts check the computer's black stones
// against it and choose the player's by it.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "ai/zqboard.h"
#include "ai/zqrenju.h"

int main() {
  const unsigned char kBlack = 1, kWhite = 0;
  std::vector<unsigned char> board(ZQ_CELL_NUM, ZQ_CELL_EMPTY);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty()) continue;
    int x = -1, y = -1;
    char colour[8] = "";
    const bool read = std::sscanf(line.c_str(), "%d,%d,%7s", &x, &y, colour) == 3;
    if (!read || x < 0 || y < 0 || x >= ZQ_GRID_NUM || y >= ZQ_GRID_NUM) {
      std::fprintf(stderr, "zqforbidden: not a stone: %s\n", line.c_str());
      return 2;
    }
    board[x + y * ZQ_GRID_NUM] = std::string(colour) == "black" ? kBlack : kWhite;
  }
  ZQ::RenjuReferee referee;
  referee.Load(board.data(), ZQ_GRID_NUM);
  for (int cell = 0; cell < ZQ_CELL_NUM; ++cell) {
    if (board[cell] == ZQ_CELL_EMPTY && referee.IsForbidden(cell, kBlack))
      std::printf("%d,%d\n", cell % ZQ_GRID_NUM, cell / ZQ_GRID_NUM);
  }
  return 0;
}
