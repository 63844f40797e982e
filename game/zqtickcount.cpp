/*
 * Reads the monotonic clock as a wrapping 32-bit millisecond count, or asks a test's installed
 * source in its place.
 */
#include "game/zqtickcount.h"

#include <ctime>

namespace ZQ {

namespace {

uint32_t SystemTickCount() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Truncation to 32 bits is the intended wrap.
  const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

TickSource g_Source = SystemTickCount;

}  // namespace

uint32_t TickCount() { return g_Source(); }

// A null source reinstates the system clock, so g_Source is never null.
void SetTickSource(TickSource source) { g_Source = source ? source : SystemTickCount; }

}  // namespace ZQ
