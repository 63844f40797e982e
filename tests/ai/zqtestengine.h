// A depth-2 engine set up as the game sets it up, with its keys open to tests.
#pragma once

#include <cstdlib>

#include "ai/zqnegascout_tt_hh.h"

namespace ZQTest {

class TestEngine : public ZQ::NegaScout_TT_HH {
 public:
  TestEngine() {
    AttachEvaluator(new ZQ::Eveluation);
    AttachGenerator(new ZQ::MoveGenerator);
    SetDepth(2);
  }
  // Draws the keys from seed instead of the clock.
  explicit TestEngine(unsigned seed) : TestEngine() {
    std::srand(seed);
    DrawKeys();
  }

  uint32_t SlotKey() const { return m_nSlotKey; }
  uint64_t CheckKey() const { return m_nCheckKey; }
};

}  // namespace ZQTest
