// The program's only contact with the windowing system (GLFW 3 on X11): one
// window with a double-buffered compatibility OpenGL context, a frame every
// 100 ms and after every refresh request and pointer event, the pointer's
// position in the caption, and the studio's page opened when the window goes.
#pragma once

namespace ZQ {

// Runs the whole program; the process exit code: 0 after a normal close,
// 1 when start-up failed.
int RunWindowShell();

}  // namespace ZQ
