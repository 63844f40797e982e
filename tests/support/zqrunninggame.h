// The whole game on a hidden window: the real application object, initialised
// in a scratch working directory (its settings file lands there) with the
// pictures and fonts of the checkout. Made from the folder that holds Data/.
#pragma once

#include <cstdint>

#include "app/zqkarvomain.h"
#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqglcontext.h"
#include "tests/support/zqtempdir.h"

namespace ZQTest {

class RunningGame {
 public:
  RunningGame();
  ~RunningGame();
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  // A window, the pictures and the fonts were all there.
  bool Ready() const { return m_bReady; }
  ZQ::KarvoMain& App() { return m_App; }

  // A fresh game with about 150 stones in runs of two, so no side has five;
  // the intersections with (x + y) divisible by 3 stay empty.
  void CrowdedGame();
  // Clears the buffers, draws one frame and waits until the driver has finished it.
  void Frame();

  // Pixel of board intersection (x, y) in the 800 x 600 window.
  static void IntersectionPixel(int x, int y, uint16_t* px, uint16_t* py);

 private:
  DiagCapture m_Capture;
  TempDir m_Dir;
  ScopedChdir m_Chdir;
  GLContext m_Context;
  ZQ::KarvoMain m_App;
  bool m_bReady = false;
};

}  // namespace ZQTest
