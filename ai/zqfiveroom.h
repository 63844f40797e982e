// Whether a game can still be won: a player can make five only along a line
// of five cells that holds none of the other side's stones.
#pragma once

namespace ZQ {

// 1 when some line of five cells on board (gridNum on a side, the opponent's
// board array: 0, 1 or ZQ_CELL_EMPTY) holds an empty cell and stones of at
// most one side, so that side, or either on an empty line, may still fill it;
// 0 when every such line is blocked for both, and the game can only be drawn.
int HasRoomForFive(const unsigned char* board, int gridNum);

}  // namespace ZQ
