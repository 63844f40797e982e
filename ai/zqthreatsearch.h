// Threat-space search: whether the side to move wins by a sequence of
// threats the opponent must answer. A VCF plays fours only (each leaves the
// opponent one cell to block); a VCT also plays threes, whose every defence
// (the cells that stop the coming four, and the opponent's own fours) must
// lose too. Both check the clock at every node and give up when it expires.
#pragma once

#include <cstdint>

#include "ai/zqsearchclock.h"
#include "ai/zqstrongboard.h"

namespace ZQ {

class ThreatSearch {
 public:
  ThreatSearch(StrongBoard* board, SearchClock* clock);

  // Whether attacker, to move, wins by fours within depth of its own moves;
  // *move is the first. The clock's cap bounds it, and its node count counts it.
  bool Vcf(int attacker, int depth, int* move);
  // The same with threes among the fours; each attacker node first tries a VCF.
  bool Vct(int attacker, int depth, int* move);
  // Plies from the start to the five of the last win found.
  int WinPlies() const { return m_nWinPlies; }
  // While on, every cell the searches play, for either side, is marked: a
  // proven win is refuted, if at all, on one of them or by a threat that
  // gains a tempo. Turning it on forgets the cells marked before.
  void MarkPlayed(bool on);
  bool Played(int cell) const { return m_Played[cell]; }

 private:
  static constexpr int kVcfDepth = 12;  // fours the VCF at a VCT's node tries

  StrongBoard* m_pBoard;
  SearchClock* m_pClock;
  int m_nStartMoves;
  int m_nWinPlies;
  bool m_bMarking;
  bool m_Played[StrongBoard::kMaxCells];
  int m_PlayedCells[StrongBoard::kMaxCells];
  int m_nPlayed;

  bool Exhausted();
  void Mark(int cell);
  void Play(int cell, int stone);
  // attacker to move: a win by fours, or by threats when threes are allowed.
  bool Node(int attacker, int depth, bool threes, int* move);
  // attacker plays cell; whether that wins.
  bool Try(int attacker, int cell, int depth, bool threes);
  // With attacker's threat at cell on the board, the defender to move.
  bool Answer(int attacker, int cell, int depth, bool threes);
  // After attacker's three: whether every defence loses.
  bool EveryDefenceLoses(int attacker, int depth);
  void NoteWin(int pliesToCome);
};

}  // namespace ZQ
