// The game's NegaScout with a deadline: a search still running when the
// deadline passes is abandoned, and the brain falls back to a shallower one.
// A search that ends in time is the game's own, move, value and node count.
#pragma once

#include <chrono>

#include "ai/zqnegascout_tt_hh.h"

namespace ZQ {

class TimedNegaScout : public NegaScout_TT_HH {
 public:
  using Clock = std::chrono::steady_clock;

  explicit TimedNegaScout(int gridNum);

  // The searches from now on end by deadline; Clock::time_point::max() lets
  // them run to their end.
  void SetDeadline(Clock::time_point deadline) { m_Deadline = deadline; }
  // Whether the last ChooseMove was abandoned at the deadline: its cell,
  // value, verdict and node count mean nothing then.
  int WasCut() const { return m_bCut; }

  // The game's search; after a cut the table forgets what the cut search
  // stored, since its bounds came from unfinished lines.
  void ChooseMove(unsigned char* board, int side) override;

 protected:
  int Abandoned() override;
  // The clock the deadline is read on; tests wind their own.
  virtual Clock::time_point Now() const { return Clock::now(); }

 private:
  Clock::time_point m_Deadline;
  int m_bCut;
};

}  // namespace ZQ
