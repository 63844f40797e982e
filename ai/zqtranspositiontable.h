// Zobrist-keyed transposition table: two direct-mapped tables of 2^20 entries,
// one per side to move. The low 20 bits of the running 32-bit key pick the slot;
// the running 64-bit key must match the one stored there.
#pragma once

#include <cstdint>

#include "ai/zqboard.h"
#include "ai/zqmovegenerator.h"

namespace ZQ {

enum EntryKind {
  Exact = 0,
  AtLeast = 1,  // a lower bound, stored after a cut-off
  AtMost = 2    // an upper bound: no move raised alpha
};

struct TableEntry {
  uint64_t check;
  int32_t kind;
  int16_t depth;
  int16_t value;
};

// Lookup's answer when the table holds nothing usable; no search produces it.
#define ZQ_TT_MISS 66666
#define ZQ_TT_SLOTS (1 << 20)

class TranspositionTable {
 public:
  // Seeds rand() with the calendar time (process-wide), draws the keys of a
  // board gridNum on a side and allocates the two zero-filled tables.
  explicit TranspositionTable(int gridNum = ZQ_GRID_NUM);
  virtual ~TranspositionTable();
  TranspositionTable(const TranspositionTable&) = delete;
  TranspositionTable& operator=(const TranspositionTable&) = delete;

  // Sets the slot key from board and folds the board into the check key, which
  // keeps what earlier searches left in it.
  void ComputeKeys(const unsigned char* board);
  // XORs the keys of the stone standing on move's cell into both running keys.
  void ToggleStone(const MoveEntry& move, const unsigned char* board);

  // The stored value when it serves a node with this window and remaining
  // depth, else ZQ_TT_MISS. table is the parity of the node's ply.
  int Lookup(int alpha, int beta, int depth, int table) const;
  // Writes the current position's entry; the newest result always wins.
  void Store(int kind, int value, int depth, int table);
  // Starts loading the current position's slot of table into the cache, so
  // that its Lookup a little later does not wait for memory.
  void Prefetch(int table) const { __builtin_prefetch(&m_Tables[table][m_nSlotKey & (ZQ_TT_SLOTS - 1)]); }

 protected:
  // Draws every key from rand() in a fixed order.
  void DrawKeys();

  int m_nKeyGridNum;
  uint32_t m_Key32[2][ZQ_MAX_GRID_NUM][ZQ_MAX_GRID_NUM];
  uint64_t m_Key64[2][ZQ_MAX_GRID_NUM][ZQ_MAX_GRID_NUM];
  TableEntry* m_Tables[2];
  uint32_t m_nSlotKey;
  uint64_t m_nCheckKey;
};

}  // namespace ZQ
