// The yardstick for start-up measurements: the game's own window and context,
// drawing one textured quad and nothing of the game.
#pragma once

namespace ZQ {

// Opens the window as the game does (same window function, GLEW initialised),
// shows it covered by one quad of a small single-coloured texture and waits
// until it is closed or the process is ended. The process exit code: 0, or 1 when no window could be made.
int RunBareWindow();

}  // namespace ZQ
