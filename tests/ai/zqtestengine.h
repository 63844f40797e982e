// A depth-2 engine wired as the game's opponent wires it, with its keys open
// to tests and, on request, drawn from a seed instead of the clock.
#pragma once

#include <cstdlib>

#include "ai/zqnegascout_tt_hh.h"
#include "ai/zqopponent.h"

namespace ZQTest {

class TestEngine : public ZQ::NegaScout_TT_HH {
 public:
  TestEngine() { ZQ::Opponent::Wire(this, new ZQ::MoveGenerator, new ZQ::Eveluation); }
  explicit TestEngine(unsigned seed) : TestEngine() {
    std::srand(seed);
    DrawKeys();
  }

  uint32_t SlotKey() const { return m_nSlotKey; }
  uint64_t CheckKey() const { return m_nCheckKey; }
};

}  // namespace ZQTest
