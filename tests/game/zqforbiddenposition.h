// A renju position for the board's tests, set up stone by stone: the shapes'
// side (black, unless the test says otherwise) has a double three at (7,7),
// an overline at (4,1), a double four at (13,10), and at (4,10) a legal point
// whose line of three a stone of the other side spoils.
#pragma once

#include "game/zqgamelayer.h"

namespace ZQTest {

inline void SetUpForbiddenPosition(ZQ::GameLayer* layer, int shapesPool = ZQ::GameLayer::kBlackPool) {
  const int black[][2] = {{5, 7},   {6, 7},   {7, 5},   {7, 6},   {1, 1},   {2, 1},   {3, 1},
                          {5, 1},   {6, 1},   {10, 10}, {11, 10}, {12, 10}, {13, 11}, {13, 12},
                          {13, 13}, {2, 10},  {3, 10},  {4, 12},  {4, 11}};
  const int white[][2] = {{1, 10}, {9, 3}, {9, 12}, {12, 4}, {8, 13}, {0, 14}, {14, 0}, {6, 3},  {11, 7},
                          {5, 13}, {10, 1}, {2, 6}, {0, 5}, {14, 7}, {7, 11}, {10, 6}, {3, 3}, {12, 14}};
  for (const auto& s : black) layer->PlaceStone(s[0], s[1], shapesPool);
  for (const auto& s : white) layer->PlaceStone(s[0], s[1], 1 - shapesPool);
}

}  // namespace ZQTest
