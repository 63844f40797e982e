// Prints where the game puts things, for the end-to-end scripts, from the same
// headers the game draws by.
//   zqboardgeometry               where the board's lines lie: the first
//       column's x, the bottom row's y and the pitch, in layer units (the
//       client height is 1, y grows upwards). Intersection (x, y) lies at
//       (first x + x * pitch, first y + y * pitch).
//   zqboardgeometry WIDTH HEIGHT  the scene's viewport in a client area of
//       that size, as glViewport takes it: x, y from the bottom, width, height.
#include <cstdio>
#include <cstdlib>

#include "gfx/zqsceneviewport.h"
#include "gfx/zqsheetlayout.h"

int main(int argc, char** argv) {
  if (argc == 3) {
    const ZQ::Viewport v = ZQ::SceneViewport(std::atoi(argv[1]), std::atoi(argv[2]));
    std::printf("%d %d %d %d\n", v.x, v.y, v.width, v.height);
    return 0;
  }
  std::printf("%.9g %.9g %.9g\n", ZQ::BoardLayout::kFirstLineX, ZQ::BoardLayout::kFirstLineY,
              ZQ::BoardLayout::kPitch);
  return 0;
}
