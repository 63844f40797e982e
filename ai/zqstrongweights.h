// Written by tools/evalfit/zqevalfit.sh; do not edit by hand.
// A logistic fit to 3000 games at 5000 nodes a move from seed 20261217, 52640 positions.
// K 180.5, L2 pull 1e-06 toward the hand-set values, 1500 steps: log loss 0.52194, was 0.55929.
#pragma once

#include "ai/zqlinepattern.h"
#include "ai/zqstrongboard.h"

namespace ZQ {

// What a cell adds to the strong search's evaluation for each of its four
// line patterns and for their combination, for the side to move [0] and the
// side that waits [1].
constexpr int kPatternValue[2][kLinePatterns] = {{0, 1, 2, 9, 17, 44, 87, 87, 250, 0},
                                                 {0, 0, 0, 7, 17, 48, 48, 48, 200, 0}};
constexpr int kThreatValue[2][kCellThreats] = {{0, 0, 0, 9, 89, 11, 95, 100, 0},
                                               {0, 0, 0, 0, 20, 0, 105, 105, 0}};

}  // namespace ZQ
