// Counts the heap allocations made while the engine searches.
#include <gtest/gtest.h>

#include "tests/ai/zqaitestboard.h"
#include "tests/ai/zqtestengine.h"
#include "tests/support/zqalloccounter.h"

namespace {

TEST(NegaScout, SearchesWithoutAllocating) {
  ZQTest::TestEngine engine;
  ZQTest::Board board = ZQTest::MakeBoard(ZQTest::Line(0, 5, 5, 1, 1, 3) + ZQTest::Line(1, 5, 9, 1, 0, 3));
  // Created after the engine and board, so only allocations made from here on, during the search,
  // are counted.
  ZQTest::AllocationCounter allocations;
  engine.ChooseMove(board.data(), 0);
  // Over a hundred nodes shows a real search ran, so the zero count below is not from an empty
  // think.
  EXPECT_GT(engine.NodeCount(), 100);
  EXPECT_EQ(0, allocations.Count());
}

}  // namespace
