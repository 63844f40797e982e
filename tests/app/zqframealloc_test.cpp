// Drawing a frame of the whole game allocates nothing once every glyph and
// widget has been made: frames come ten times a second and after every
// pointer move.
#include <gtest/gtest.h>

#include "tests/support/zqalloccounter.h"
#include "tests/support/zqrunninggame.h"

namespace {

TEST(Frame, DrawsWithoutAllocatingOnceWarm) {
  ZQTest::RunningGame game;
  ASSERT_TRUE(game.Ready()) << "needs a display and Data/";
  game.CrowdedGame();
  uint16_t px, py;
  ZQTest::RunningGame::IntersectionPixel(4, 5, &px, &py);
  game.App().OnMouseMove(px, py);  // the hover marker over a stone
  game.Frame();
  game.Frame();

  ZQTest::AllocationCounter allocations;
  game.Frame();
  EXPECT_EQ(0, allocations.Count());
}

}  // namespace
