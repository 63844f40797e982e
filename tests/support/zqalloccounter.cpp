#include "tests/support/zqalloccounter.h"

#include <cstdlib>
#include <new>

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

namespace ZQTest {

AllocationCounter::AllocationCounter() {
  g_Allocations = 0;
  g_Counting = true;
}

AllocationCounter::~AllocationCounter() { g_Counting = false; }

int AllocationCounter::Count() const { return g_Allocations; }

}  // namespace ZQTest
