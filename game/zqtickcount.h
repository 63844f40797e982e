// The millisecond tick count that paces the stone animations.
//
// A monotonic counter read as 32 bits: it wraps about every 49.7 days, so
// whoever measures a time span takes the difference modulo 2^32.
#pragma once

#include <cstdint>

namespace ZQ {

using TickSource = uint32_t (*)();

// Milliseconds of the monotonic system clock, or of the installed source.
uint32_t TickCount();

// Makes every later TickCount() ask source; null restores the system clock.
// Tests install a source of their own to step the animations by hand.
void SetTickSource(TickSource source);

}  // namespace ZQ
