// A game layer whose inner parts a test may set up directly.
#pragma once

#include <GL/glew.h>

#include <cstdint>

#include "ai/zqnegascout_tt_hh.h"
#include "ai/zqsearchengine.h"
#include "game/zqgamelayer.h"
#include "gfx/zqsheetlayout.h"
#include "tests/support/zqglcontext.h"

namespace ZQTest {

class TestGameLayer : public ZQ::GameLayer {
 public:
  // The board picture's placement of the 800 x 600 window.
  TestGameLayer() { OnSize(800, 600); }

  // The game's own engine, wired as the game wires it, kept at hand for the test.
  void CreateOpponent() { UseEngine(new ZQ::NegaScout_TT_HH); }

  // An opponent around engine in place of the real one; the layer owns it from here on.
  void UseEngine(ZQ::SearchEngine* engine) {
    delete m_pOpponent;
    m_pOpponent = new ZQ::Opponent(engine);
    m_pEngine = engine;
  }
  ZQ::SearchEngine* Engine() const { return m_pEngine; }

  // The player's click on board intersection (x, y), pointer moved there first.
  void ClickAt(int x, int y) {
    OnMouseMove(ZQ::BoardLayout::IntersectionX(x), ZQ::BoardLayout::IntersectionY(y));
    OnMouseUp(0);
  }

  // The thinking sign beside a pointer at (x, y), drawn as the UI layer
  // draws it: in layer units, flat, over everything.
  void DrawSignAt(float x, float y) {
    BeginLayerUnits();
    glDisable(GL_DEPTH_TEST);
    DrawThinkingSign(x, y);
    EndLayerUnits();
  }

  // The forbidden points found again, after a test has set stones up directly.
  using GameLayer::FindForbiddenPoints;

  // The strong search, null until the first strong game.
  const ZQ::StrongSearch* StrongSearch() const { return m_pStrongSearch; }

  void SetTextures(uint32_t background, uint32_t chess) {
    m_nTextureBkg = background;
    m_nTextureChess = chess;
  }

 private:
  ZQ::SearchEngine* m_pEngine = nullptr;  // the opponent's, not owned
};

}  // namespace ZQTest
