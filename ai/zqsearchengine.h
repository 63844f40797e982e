// The interface through which the game drives the computer's search.
#pragma once

#include "ai/zqboard.h"
#include "ai/zqeveluation.h"
#include "ai/zqmovegenerator.h"

namespace ZQ {

class SearchEngine {
 public:
  explicit SearchEngine(int gridNum = ZQ_GRID_NUM);
  // Deletes the attached generator and evaluator.
  virtual ~SearchEngine();
  SearchEngine(const SearchEngine&) = delete;
  SearchEngine& operator=(const SearchEngine&) = delete;

  // Searches board (stones 0 are the engine's, 1 its opponent's), writes side
  // into the chosen cell and sets m_bFinished when the game is decided. No other
  // byte of board changes.
  virtual void ChooseMove(unsigned char* board, int side) = 0;
  // Plies to search, 1..ZQ_MAX_DEPTH.
  virtual void SetDepth(int depth);
  // The engine takes ownership of what it is given, made for its board size.
  virtual void AttachEvaluator(Eveluation* evaluator);
  virtual void AttachGenerator(MoveGenerator* generator);
  virtual void ApplyMove(const MoveEntry& move, int side);
  virtual void RetractMove(const MoveEntry& move);
  // Assess of board for the side to move at depth when it is ±9999, else 0.
  virtual int CheckWin(const unsigned char* board, int depth);

  int GridNum() const { return m_nGridNum; }

  MoveEntry m_ChosenMove;  // the root move of the last search that tried one
  int m_bFinished;         // 1 once a search found the game decided

 protected:
  unsigned char m_Board[ZQ_MAX_CELL_NUM];
  int m_nGridNum;  // cells on a side of the boards searched
  MoveGenerator* m_pGenerator;
  Eveluation* m_pEvaluator;
  int m_nDepth;
  int m_nRootDepth;
};

}  // namespace ZQ
