// Written by tools/evalfit/zqevalfit.sh; do not edit by hand.
// The hand-set values the fit starts from.
#pragma once

#include "ai/zqlinepattern.h"
#include "ai/zqstrongboard.h"

namespace ZQ {

// What a cell adds to the strong search's evaluation for each of its four
// line patterns and for their combination, for the side to move [0] and the
// side that waits [1].
constexpr int kPatternValue[2][kLinePatterns] = {{0, 1, 25, 28, 23, 24, 75, 75, 250, 0},
                                                 {0, 1, 12, 15, 18, 49, 60, 60, 200, 0}};
constexpr int kThreatValue[2][kCellThreats] = {{0, -23, -38, -2, 117, 6, 75, 75, 0},
                                               {0, -11, -14, -5, 27, -23, 183, 60, 0}};

}  // namespace ZQ
