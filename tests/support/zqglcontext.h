// An OpenGL context for tests: a hidden 800 x 600 window on the (virtual)
// display, made by the game's own window shell.
#pragma once

#include <cstdint>
#include <vector>

struct GLFWwindow;

namespace ZQTest {

class GLContext {
 public:
  GLContext(int width = 800, int height = 600);
  ~GLContext();
  GLContext(const GLContext&) = delete;
  GLContext& operator=(const GLContext&) = delete;

  bool Ok() const { return m_pWindow != nullptr; }
  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }

  // The back buffer after drawing, as 0xAARRGGBB words, row 0 at the bottom.
  std::vector<uint32_t> ReadPixels() const;
  uint32_t Pixel(int x, int yFromBottom) const;

  // Writes the back buffer as a PNG (top row first) for a person to look at.
  bool SavePng(const char* path) const;

 private:
  static GLFWwindow* OpenWindow(int width, int height);

  GLFWwindow* m_pWindow = nullptr;
  int m_nWidth;
  int m_nHeight;
};

// One hidden window for the whole test program, made at the first use and kept
// to the end, so a program's many cases do not each open a connection.
GLContext& SharedGLContext();

// Layer units on the 800 x 600 window, as the game's layers draw: 4/3 wide and
// 1 high, no depth test, blended and alpha tested at 0.1.
void SetUpLayerUnits();

}  // namespace ZQTest
