// The computer opponent as the game, the brain, the benchmark and the tests
// use it: one engine wired once, asked the same way every time, so all of them
// play the same moves.
#pragma once

#include "ai/zqboard.h"
#include "ai/zqeveluation.h"
#include "ai/zqmovegenerator.h"
#include "ai/zqnegascout_tt_hh.h"
#include "ai/zqsearchengine.h"

namespace ZQ {

// The outcome of one Reply.
struct OpponentReply {
  int x;         // the chosen cell (the engine's m_ChosenMove)
  int y;
  int value;     // the root value, 0 for an engine that reports none
  int nodes;     // search nodes visited, 0 for an engine that reports none
  int finished;  // the engine's m_bFinished: the game is decided
  int moved;     // the chosen cell was empty, so a stone was written there
};

class Opponent {
 public:
  // The game's engine: NegaScout with table and history, depth 2, for a board
  // gridNum on a side, playing freestyle until SetRule says otherwise.
  explicit Opponent(int gridNum = ZQ_GRID_NUM);
  // Wires engine, which the opponent owns from here on, in the same way.
  explicit Opponent(SearchEngine* engine);
  ~Opponent();
  Opponent(const Opponent&) = delete;
  Opponent& operator=(const Opponent&) = delete;

  // Chooses the move of the stones 0 on board (gridNum squared bytes) and writes 0
  // into its cell; no other byte changes.
  OpponentReply Reply(unsigned char* board);
  // A new game: the decided flag starts cleared.
  void NewGame();
  // The rule (a GameRule) and, under renju, the stone value of black.
  void SetRule(int rule, int blackStone);
  // Plies the next Reply searches, 1..ZQ_MAX_DEPTH.
  void SetDepth(int depth);
  // The evaluation of board for side (the engine's Assess).
  int Assess(const unsigned char* board, int side) const;
  // Whether side's evaluation of board is five in a row.
  int HasFive(const unsigned char* board, int side) const;

  // The wiring every opponent gets: engine takes generator and eveluation
  // and searches kSearchDepth plies.
  static void Wire(SearchEngine* engine, MoveGenerator* generator, Eveluation* eveluation);

 private:
  SearchEngine* m_pSearchEngine;    // owned
  MoveGenerator* m_pMoveGenerator;  // owned by the engine
  Eveluation* m_pEveluation;        // owned by the engine
  NegaScout_TT_HH* m_pNegaScout;  // m_pSearchEngine when it is one, for its statistics
};

}  // namespace ZQ
