// The keys the game answers, in the program's own terms: the window shell
// translates the window system's keys into these and ignores every other one.
#pragma once

namespace ZQ {

enum class Key { Escape, Enter };

}  // namespace ZQ
