// Counts the heap allocations made while the engine searches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "tests/ai/zqaitestboard.h"
#include "tests/ai/zqtestengine.h"

namespace {
bool g_Counting = false;
int g_Allocations = 0;
}  // namespace

// Every replaceable form that the others do not forward to, all on malloc and
// free, so that libraries mixing forms still pair up.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_Counting) ++g_Allocations;
  return std::malloc(size ? size : 1);
}

void* operator new(std::size_t size) {
  if (void* p = operator new(size, std::nothrow)) return p;
  throw std::bad_alloc();
}

// GCC takes the free() below for a mismatch, not seeing that new above mallocs.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(NegaScout, SearchesWithoutAllocating) {
  ZQTest::TestEngine engine;
  ZQTest::Board board = ZQTest::MakeBoard(ZQTest::Line(0, 5, 5, 1, 1, 3) + ZQTest::Line(1, 5, 9, 1, 0, 3));
  g_Counting = true;
  engine.ChooseMove(board.data(), 0);
  g_Counting = false;
  EXPECT_GT(engine.NodeCount(), 100);
  EXPECT_EQ(0, g_Allocations);
}

}  // namespace
