// The program's only contact with the windowing system (GLFW 3 on X11): one
// window with a double-buffered compatibility OpenGL context, a frame after
// every refresh request, resize and pointer event and at every 100 ms tick
// while the picture changes by itself (none at rest), the pointer's position
// in the caption, and the studio's page opened when the window goes.
#pragma once

#include <functional>

struct GLFWwindow;

namespace ZQ {

// glfwInit. 1, or 0 when no display can be reached.
int StartWindowSystem();

// Makes the window's context current and loads the GL entry points through
// GLEW. 1, or 0 with GLEW's error on standard error.
int LoadGLEntryPoints(GLFWwindow* window);

// Maps the window: from here on it is on the screen.
void ShowWindow(GLFWwindow* window);

// A hidden, resizable window with the game's OpenGL context: double-buffered,
// 8-8-8-8 colour, 16 depth bits, 1 stencil bit, compatibility (fixed
// function). GLFW must be initialised; null when the window cannot be made.
GLFWwindow* CreateContextWindow(int width, int height, const char* title);

// Runs the whole program; the process exit code: 0 after a normal close,
// 1 when start-up failed. beside runs once the window system is up, before
// the context is made (see Shell::OpenWindow).
int RunWindowShell(const std::function<void()>& beside);

}  // namespace ZQ
