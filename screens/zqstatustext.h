// The line under the toolbar's title that tells the settings of the game on
// the board, so the player sees them while the options cannot be opened.
#pragma once

#include <string>

#include "game/zqgameview.h"

namespace ZQ {

// The translated line for status; empty while no game is shown. Every
// setting a game is played under goes into this one line.
std::wstring StatusText(const GameStatus& status);

}  // namespace ZQ
