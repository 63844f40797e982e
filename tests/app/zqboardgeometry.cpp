// Prints where the board's lines lie, for the end-to-end scripts: the first
// column's x, the bottom row's y and the pitch, in layer units (the client
// height is 1, y grows upwards). Intersection (x, y) lies at
// (first x + x * pitch, first y + y * pitch).
#include <cstdio>

#include "gfx/zqsheetlayout.h"

int main() {
  std::printf("%.9g %.9g %.9g\n", ZQ::BoardLayout::kFirstLineX, ZQ::BoardLayout::kFirstLineY,
              ZQ::BoardLayout::kPitch);
  return 0;
}
