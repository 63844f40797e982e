// The studio behind the game.
#pragma once

namespace ZQ {

// The studio's web address: the end of the window caption, the page a
// portable game opens when its window goes, and the about text.
extern const wchar_t kStudioAddress[];

// The program's version, as the build states it once.
extern const char kProgramVersion[];

}  // namespace ZQ
