// The computer's answer to the player's offer of a draw, as a fair opponent
// gives it: yes when nobody can make five any more, or when its search, from
// the player's move on, sees the position level or worse for the computer;
// no while it sees itself ahead.
//
// The judge thinks with a strong search of its own, so that neither the
// game's opponent nor its table is disturbed, whatever the level; the search
// is made at the first offer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ai/zqstrongsearch.h"

namespace ZQ {

class DrawJudge {
 public:
  DrawJudge();
  ~DrawJudge();
  DrawJudge(const DrawJudge&) = delete;
  DrawJudge& operator=(const DrawJudge&) = delete;

  // board: the game's board array (0 the computer's stones, 1 the player's),
  // the player to move under rule (a GameRule; blackStone the stone value of
  // black). 1 when the computer accepts the draw.
  int Accepts(const std::vector<uint8_t>& board, int rule, int blackStone);
  // The computer's value of board from the last Accepts that searched.
  int LastValue() const { return m_nLastValue; }

 private:
  std::unique_ptr<StrongSearch> m_pSearch;
  int m_nLastValue = 0;
};

}  // namespace ZQ
