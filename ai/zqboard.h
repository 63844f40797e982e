// The board array the opponent works on: 225 bytes, index x + y * ZQ_GRID_NUM,
// x the column from the left and y the row from the bottom. A cell holds 0 (a
// stone of the side the engine plays), 1 (a stone of its opponent) or
// ZQ_CELL_EMPTY.
#pragma once

#define ZQ_GRID_NUM 15
#define ZQ_CELL_NUM (ZQ_GRID_NUM * ZQ_GRID_NUM)
#define ZQ_CELL_EMPTY 255
