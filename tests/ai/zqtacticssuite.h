// The tactics suite's positions (tests/ai/tactics, written by
// tools/tactics/zqtactics.py): freestyle 15 x 15 boards, the side to move's
// stones 0, each with the moves that answer it.
#pragma once

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ai/zqboard.h"

namespace ZQTest {

struct TacticsPosition {
  std::string kind;  // vcf, vct or defence
  std::vector<unsigned char> board;
  std::vector<int> answers;  // board indices

  bool IsAnswer(int cell) const { return std::find(answers.begin(), answers.end(), cell) != answers.end(); }
};

// The board indices of the "x,y" cells of text.
inline std::vector<int> TacticsCells(const std::string& text) {
  std::vector<int> cells;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    int x = -1, y = -1;
    if (std::sscanf(word.c_str(), "%d,%d", &x, &y) == 2) cells.push_back(x + y * ZQ_GRID_NUM);
  }
  return cells;
}

// The first count positions of file (all of them for count 0); empty when
// the file cannot be read.
inline std::vector<TacticsPosition> ReadTactics(const std::string& file, size_t count = 0) {
  std::vector<TacticsPosition> positions;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line) && (count == 0 || positions.size() < count);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '|');) fields.push_back(field);
    if (fields.size() != 4) continue;
    TacticsPosition position;
    std::istringstream(fields[0]) >> position.kind;
    position.board.assign(ZQ_CELL_NUM, ZQ_CELL_EMPTY);
    for (int cell : TacticsCells(fields[1])) position.board[cell] = 0;
    for (int cell : TacticsCells(fields[2])) position.board[cell] = 1;
    position.answers = TacticsCells(fields[3]);
    positions.push_back(position);
  }
  return positions;
}

}  // namespace ZQTest
