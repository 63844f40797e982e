#include "ai/zqthreatsearch.h"

#include <algorithm>

namespace ZQ {

ThreatSearch::ThreatSearch(StrongBoard* board, SearchClock* clock)
    : m_pBoard(board), m_pClock(clock), m_nStartMoves(0), m_nWinPlies(0), m_bMarking(false), m_Played(), m_nPlayed(0) {}

bool ThreatSearch::Vcf(int attacker, int depth, int* move) {
  m_nStartMoves = m_pBoard->Moves();
  return Node(attacker, depth, false, move);
}

bool ThreatSearch::Vct(int attacker, int depth, int* move) {
  m_nStartMoves = m_pBoard->Moves();
  return Node(attacker, depth, true, move);
}

bool ThreatSearch::Exhausted() { return m_pClock->Capped(); }

void ThreatSearch::MarkPlayed(bool on) {
  if (on) {
    while (m_nPlayed > 0) m_Played[m_PlayedCells[--m_nPlayed]] = false;
  }
  m_bMarking = on;
}

void ThreatSearch::Mark(int cell) {
  if (m_bMarking && !m_Played[cell]) {
    m_Played[cell] = true;
    m_PlayedCells[m_nPlayed++] = cell;
  }
}

void ThreatSearch::Play(int cell, int stone) {
  Mark(cell);
  m_pBoard->Play(cell, stone);
}

void ThreatSearch::NoteWin(int pliesToCome) { m_nWinPlies = m_pBoard->Moves() - m_nStartMoves + pliesToCome; }

bool ThreatSearch::Node(int attacker, int depth, bool threes, int* move) {
  StrongBoard& board = *m_pBoard;
  const int defender = 1 - attacker;
  // Step 1. A five ends it; out of time or depth, nothing is proven.
  if (board.CountAtLeast(attacker, ThreatFive) > 0) {
    *move = board.FindThreat(attacker, ThreatFive);
    Mark(*move);
    NoteWin(1);
    return true;
  }
  if (Exhausted() || depth <= 0) return false;

  // Step 2. Among threats, fours alone are tried first: they are few.
  if (threes && Node(attacker, kVcfDepth, false, move)) return true;

  // Step 3. The defender's four must be blocked; the attack goes on if the
  // block is a threat itself, or if a three of the attacker's still stands.
  const int defenderFives = board.CountAtLeast(defender, ThreatFive);
  if (defenderFives > 1) return false;
  if (defenderFives == 1) {
    const int block = board.FindThreat(defender, ThreatFive);
    *move = block;
    return board.IsLegal(block, attacker) && Try(attacker, block, depth, threes);
  }

  // Step 4. Every threat in turn, strongest first.
  int threats[ZQ_MAX_CELL_NUM];
  const int count = board.ThreatCells(attacker, threes ? ThreatThree : ThreatFour, threats);
  for (int i = 0; i < count; ++i) {
    const int cell = threats[i];
    if (!board.IsLegal(cell, attacker)) continue;
    if (Try(attacker, cell, depth, threes)) {
      *move = cell;
      return true;
    }
    if (Exhausted()) return false;
  }
  return false;
}

bool ThreatSearch::Try(int attacker, int cell, int depth, bool threes) {
  Play(cell, attacker);
  const bool won = Answer(attacker, cell, depth, threes);
  m_pBoard->Undo();
  return won;
}

bool ThreatSearch::Answer(int attacker, int cell, int depth, bool threes) {
  StrongBoard& board = *m_pBoard;
  const int defender = 1 - attacker;
  // Step 1. The defender's five comes first.
  if (board.CountAtLeast(defender, ThreatFive) > 0) return false;

  // Step 2. A four leaves one reply; two fives, or a block black may not
  // play under renju, leave none.
  int points[2];
  const int fives = board.FivePointsAround(attacker, cell, points, 2);
  if (fives >= 2 || (fives == 1 && !board.IsLegal(points[0], defender))) {
    // The fives to come are marked too: a stone there before the attack
    // starts may be what refutes it.
    for (int i = 0; i < fives; ++i) Mark(points[i]);
    NoteWin(2);
    return true;
  }
  if (fives == 1) {
    Play(points[0], defender);
    int next;
    const bool won = Node(attacker, depth - 1, threes, &next);
    board.Undo();
    return won;
  }

  // Step 3. A three threatens only when it can become a straight four.
  if (!threes || board.CountAtLeast(attacker, ThreatFlexFour) == 0) return false;
  return EveryDefenceLoses(attacker, depth);
}

bool ThreatSearch::EveryDefenceLoses(int attacker, int depth) {
  StrongBoard& board = *m_pBoard;
  const int defender = 1 - attacker;
  // The defences: the cells where the attacker would make a four (they
  // include every cell that stops the straight four), and the defender's own
  // fours, which gain a tempo.
  int defences[2 * ZQ_MAX_CELL_NUM];
  const int attacks = board.ThreatCells(attacker, ThreatFour, defences);
  int count = attacks + board.ThreatCells(defender, ThreatFour, defences + attacks);
  // A cell on both lists is tried once.
  count = static_cast<int>(std::remove_if(defences + attacks, defences + count, [&](int cell) {
                             return std::find(defences, defences + attacks, cell) != defences + attacks;
                           }) - defences);
  count = static_cast<int>(
      std::remove_if(defences, defences + count, [&](int cell) { return !board.IsLegal(cell, defender); }) -
      defences);
  for (int i = 0; i < count; ++i) {
    Play(defences[i], defender);
    int next;
    const bool won = Node(attacker, depth - 1, true, &next);
    board.Undo();
    if (!won) return false;
  }
  return true;
}

}  // namespace ZQ
