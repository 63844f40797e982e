#include "core/zqstartupheap.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ZQ {

namespace {

// Above a start-up picture's block (a 1024 x 1024 sheet of four bytes a
// pixel) and the room, below the game's search tables, which keep mappings of
// their own.
const int kLargestHeapBlock = 8 << 20;
// The smallest page a processor gives; touching every such step touches every
// page however large they are.
const size_t kPageStep = 4096;

}  // namespace

void PrepareStartupHeap() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

void ReleaseStartupHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void HeapRoom::Take(size_t bytes) {
  Free();
  if (bytes == 0) return;
  m_pBlock = static_cast<char*>(std::malloc(bytes));
  if (!m_pBlock) return;
  // Written, not read: a page only read would be the shared zero page.
  volatile char* block = m_pBlock;
  for (size_t offset = 0; offset < bytes; offset += kPageStep) block[offset] = 0;
  block[bytes - 1] = 0;
}

void HeapRoom::Free() {
  std::free(m_pBlock);
  m_pBlock = nullptr;
}

}  // namespace ZQ
