// Drawing in layer units on the test window, as the game's layers draw: the
// 800 x 600 view is 4/3 wide and 1 high, blended, alpha tested at 0.1.
#pragma once

#include <GL/glew.h>

namespace ZQTest {

inline void SetUpLayerUnits() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, 4.0 / 3.0, 0.0, 1.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.1f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace ZQTest
