// The window shell's working parts, reachable without GLFW's header so that
// tests can drive them: its window, the handlers that its GLFW callbacks call,
// and one pass of its loop.
#pragma once

#include <functional>

namespace ZQ {
namespace Shell {

// glfwInit, then the game's window (hidden, with the game's caption and the
// smallest size it allows), its context current, GLEW loaded and the
// callbacks installed; a first frame is asked for. 0 when any of it fails.
// beside, when given, runs once glfwInit has succeeded: work that can go on
// while the context is made.
int OpenWindow(int width, int height, const std::function<void()>& beside = nullptr);
// Destroys the window; GLFW itself stays initialised.
void CloseWindow();

// What the callbacks hand on. Positions are in window coordinates from the
// top-left corner of the client area; buttons other than the left one never
// get here.
void OnCursorPos(double x, double y);
void OnLeftButton(int pressed);
void OnFocus(int focused);
// A key as GLFW reports it (its key and action codes): a press (not a repeat)
// of Escape or either Enter reaches the application as the program's own Key;
// anything else is ignored.
void OnKey(int glfwKey, int glfwAction);
void OnFramebufferSize(int width, int height);
void OnRefresh();

// Handles every pending event, waiting for one no longer than the next 100 ms
// tick (not at all while a frame is due), then draws a frame if one is
// needed: asked for by input, a resize or an uncovering, or due at a tick
// while the application animates. 0 once the window was asked to close or a
// termination signal came, without drawing.
int RunPass();
// Frames drawn since the window was opened.
unsigned FramesDrawn();
// The X11 window, for tests that send it what a window manager would.
unsigned long NativeWindow();

}  // namespace Shell
}  // namespace ZQ
