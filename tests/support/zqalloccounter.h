// Counts the C++ heap allocations made while a counter lives. A test program
// that uses it links the zqalloccounter object library, which replaces the
// global operator new and delete for the whole program.
#pragma once

namespace ZQTest {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  // Allocations since construction.
  int Count() const;
};

}  // namespace ZQTest
