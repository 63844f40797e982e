// The computer opponent as a Gomocup brain: reads the protocol's commands, one
// per line, and answers each, choosing its moves exactly as the game does.
#pragma once

#include <iosfwd>
#include <string>

#include "ai/zqboard.h"
#include "ai/zqopponent.h"

namespace ZQ {

class GomocupBrain {
 public:
  GomocupBrain();
  ~GomocupBrain();
  GomocupBrain(const GomocupBrain&) = delete;
  GomocupBrain& operator=(const GomocupBrain&) = delete;

  // Answers the commands of in on out until END or the end of input.
  void Run(std::istream& in, std::ostream& out);

  // Answers one command line; BOARD reads its position from in. Returns 0 when
  // the brain is to stop (END, or the input ended inside BOARD).
  int Execute(const std::string& line, std::istream& in, std::ostream& out);

 private:
  int Start(const std::string& args, std::ostream& out);
  int Turn(const std::string& args, std::ostream& out);
  int ReadBoard(std::istream& in, std::ostream& out);
  int TakeBack(const std::string& args, std::ostream& out);
  // Chooses, places and prints the brain's move on the current board.
  void Move(std::ostream& out);
  // Own stones 0, the opponent's 1, as the engine wants them; index x + y * 15
  // with y counted from the bottom.
  unsigned char m_Board[ZQ_CELL_NUM];
  int m_bStarted;
  Opponent m_Opponent;
};

}  // namespace ZQ
