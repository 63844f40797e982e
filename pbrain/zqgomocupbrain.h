// The computer opponent as a Gomocup brain: reads the protocol's commands, one
// per line, and answers each, choosing its moves with the game's opponent.
// Boards from ZQ_MIN_GRID_NUM to ZQ_MAX_GRID_NUM on a side; the rules of
// GameRule; SWAP2BOARD for the swap2 opening.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

#include "ai/zqboard.h"
#include "ai/zqopponent.h"
#include "ai/zqrenju.h"
#include "ai/zqstrongsearch.h"
#include "pbrain/zqtimednegascout.h"

namespace ZQ {

// Who chooses the brain's moves.
enum class BrainPlayer {
  Strong,   // the strong search, within the manager's time
  Classic,  // the game's own two-ply opponent
};

// The strong search's limits for a move of budgetMs: the hard limit leaves
// a margin for the answer's way out, the soft one a share of it, since an
// iteration takes several times the one before.
SearchLimits StrongTurnLimits(int budgetMs);

class GomocupBrain {
 public:
  // Makes the classic player's engine for a board of gridNum; null makes the
  // brain's own, on the steady clock. Tests give one on a clock they hold.
  using ClassicEngineMaker = TimedNegaScout* (*)(int gridNum);

  explicit GomocupBrain(BrainPlayer player = BrainPlayer::Classic, ClassicEngineMaker makeClassic = nullptr);
  ~GomocupBrain();
  GomocupBrain(const GomocupBrain&) = delete;
  GomocupBrain& operator=(const GomocupBrain&) = delete;

  // Answers the commands of in on out until END or the end of input.
  void Run(std::istream& in, std::ostream& out);

  // Answers one command line; BOARD and SWAP2BOARD read their stones from in.
  // Returns 0 when the brain is to stop (END, or the input ended inside a
  // block of stones).
  int Execute(const std::string& line, std::istream& in, std::ostream& out);

 private:
  // A fresh opponent for m_nGridNum.
  void MakeOpponent();
  int Start(const std::string& args, std::ostream& out);
  void Info(const std::string& args);
  int Turn(const std::string& args, std::ostream& out);
  int TakeBack(const std::string& args, std::ostream& out);
  // One stone of a BOARD or SWAP2BOARD block: its board index and, in BOARD,
  // whose it is (1 the brain's, 2 the opponent's, 3 a continuous game's marker).
  struct BlockStone {
    int cell;
    int who;
  };
  // Reads a block's lines up to DONE, in the order given: "x,y,who" when
  // withOwner, "x,y" otherwise, each on a cell no earlier line took. error
  // tells the first bad line, whose stone is left out. Returns 0 when the
  // input ends first.
  int ReadStoneLines(std::istream& in, bool withOwner, std::vector<BlockStone>& stones, std::string& error);
  int ReadBoard(std::istream& in, std::ostream& out);
  int ReadSwap2Board(std::istream& in, std::ostream& out);
  // Chooses, places and prints the brain's move on the current board.
  void Move(std::ostream& out);
  // The move of the stones 0 on board under the rule, black being the stone
  // value blackStone, and the MESSAGE text that reports the search; -1 on a
  // full board. Writes nothing into board.
  int ChooseCell(const unsigned char* board, int blackStone, std::string* message);
  // The MESSAGE texts: the classic search's value, verdict and nodes; the
  // strong search's depth, value, nodes and milliseconds.
  static std::string ReplyText(const OpponentReply& reply);
  static std::string ReportText(const SearchReport& report);
  // The strong search's move, within StrongLimits.
  int StrongCell(const unsigned char* board, int blackStone, std::string* message);
  SearchLimits StrongLimits() const;
  // The strong search's rule and black stone, set when they change.
  void SetStrongRule(int blackStone);
  // The swap2 decision: whether white (the stones 0 of board), to move, stands worse.
  bool WhiteStandsWorse(const unsigned char* board);
  // The strong search's table size under the manager's memory bound.
  size_t TableBytes() const;
  // The classic search of depth plies on a copy of board, abandoned at
  // deadline; 0 when it was cut.
  int ClassicReply(const unsigned char* board, int depth, TimedNegaScout::Clock::time_point deadline,
                   OpponentReply* reply);
  // A legal empty cell nearest the centre, for a position the search found
  // decided; -1 on a full board.
  int AnyLegalCell(const unsigned char* board, int blackStone);
  // Whether the brain's stone (0) may not go on the empty cell.
  bool IsForbidden(const unsigned char* board, int cell, int blackStone);
  // The milliseconds one move may take: the turn's limit and a share of what
  // is left of the match, whichever is less; -1 for no limit.
  int MoveBudget() const;
  // The milliseconds from a move's start to the end of its last search, the
  // budget less a margin; -1 for no limit.
  int SearchLimit() const;
  // The search depth the move's budget allows.
  int AffordableDepth() const;

  int CellIndex(int x, int y) const;
  std::string CellText(int cell) const;
  std::string CellError(const unsigned char* board, int x, int y, bool wantStone) const;
  int MoveCell(const std::string& args, bool wantStone, std::ostream& out) const;

  // Own stones 0, the opponent's 1, as the engine wants them; index
  // x + y * gridNum with y counted from the bottom.
  unsigned char m_Board[ZQ_MAX_CELL_NUM];
  int m_nGridNum;
  int m_bStarted;
  int m_nRule;              // a GameRule
  int m_nRefusedRule;       // an unsupported rule not yet answered, or -1
  int m_nTimeoutTurn;       // milliseconds, -1 when not given
  int m_nTimeoutMatch;      // milliseconds, 0 for none
  int m_nTimeLeft;          // milliseconds, -1 when not given
  int m_nMaxMemory;         // bytes, 0 for no bound
  int m_nThreads = 1;       // the strong search's, from INFO thread_num
  BrainPlayer m_Player;
  ClassicEngineMaker m_MakeClassic;  // null for the brain's own engine
  Opponent* m_pOpponent;    // owned, made for m_nGridNum; the classic player's, else null
  TimedNegaScout* m_pClassic;  // m_pOpponent's engine
  StrongSearch* m_pStrong;     // owned; the strong player's engine, else null
  int m_nStrongRule;           // the rule and black stone m_pStrong was last given, -1 for none
  int m_nStrongBlack;
  RenjuReferee m_Referee;   // black's forbidden points outside the search
};

}  // namespace ZQ
