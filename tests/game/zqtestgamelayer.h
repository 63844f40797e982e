// A game layer whose inner parts a test may set up directly.
#pragma once

#include <cstdint>

#include "game/zqgamelayer.h"

namespace ZQTest {

class TestGameLayer : public ZQ::GameLayer {
 public:
  // The board picture's placement of the 800 x 600 window.
  TestGameLayer() { OnSize(800, 600); }

  void SetTextures(uint32_t background, uint32_t chess) {
    m_nTextureBkg = background;
    m_nTextureChess = chess;
  }
};

}  // namespace ZQTest
