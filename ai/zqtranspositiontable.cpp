/*
 * Zobrist hashing for search results. The constructor draws a 32-bit and a 64-bit key per side and
 * cell. ComputeKeys folds a board into the running keys, and ToggleStone XORs one stone in or out,
 * so placing and taking back the same stone restores them. Lookup and Store use the slot that the
 * running 32-bit key picks in the caller's table, and trust it only when its stored 64-bit check
 * equals the running one.
 */
#include "ai/zqtranspositiontable.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/zqdiag.h"

namespace ZQ {

namespace {

// ZQ_TT_SLOTS is a power of two, so this mask keeps the low 20 bits: a slot key of 0x12345678
// selects slot 0x45678.
const uint32_t kSlotMask = ZQ_TT_SLOTS - 1;

// Fifteen bits per draw, whatever the runtime's RAND_MAX, so the shifts below
// build the same keys everywhere.
uint32_t Draw15() { return static_cast<uint32_t>(std::rand() & 0x7FFF); }

// Three 15-bit draws at shifts 0, 15 and 30; only the two low bits of the third still fit in 32
// bits.
uint32_t Random32() {
  const uint32_t r1 = Draw15();
  const uint32_t r2 = Draw15();
  const uint32_t r3 = Draw15();
  return r1 ^ (r2 << 15) ^ (r3 << 30);
}

uint64_t Random64() {
  const uint64_t r1 = Draw15();
  const uint64_t r2 = Draw15();
  const uint64_t r3 = Draw15();
  const uint64_t r4 = Draw15();
  const uint64_t r5 = Draw15();
  return r1 ^ (r2 << 15) ^ (r3 << 30) ^ (r4 << 45) ^ (r5 << 60);
}

}  // namespace

TranspositionTable::TranspositionTable(int gridNum) : m_nKeyGridNum(gridNum), m_nSlotKey(0), m_nCheckKey(0) {
  ZQ_ASSERT(gridNum >= ZQ_MIN_GRID_NUM && gridNum <= ZQ_MAX_GRID_NUM);
  std::memset(m_Key32, 0, sizeof(m_Key32));
  std::memset(m_Key64, 0, sizeof(m_Key64));
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  DrawKeys();
  // Zero-filled pages: an untouched slot reads as check 0, depth 0.
  for (TableEntry*& table : m_Tables) {
    table = static_cast<TableEntry*>(std::calloc(ZQ_TT_SLOTS, sizeof(TableEntry)));
    ZQ_ASSERT(table != nullptr);
  }
}

TranspositionTable::~TranspositionTable() {
  for (TableEntry*& table : m_Tables) {
    std::free(table);
    table = nullptr;
  }
}

void TranspositionTable::DrawKeys() {
  for (int side = 0; side < 2; ++side) {
    for (int y = 0; y < m_nKeyGridNum; ++y) {
      for (int x = 0; x < m_nKeyGridNum; ++x) {
        m_Key32[side][y][x] = Random32();
        m_Key64[side][y][x] = Random64();
      }
    }
  }
}

void TranspositionTable::ComputeKeys(const unsigned char* board) {
  // The check key is not cleared: each search's root is folded into what the
  // earlier searches left, so their entries normally fail the check.
  m_nSlotKey = 0;
  for (int y = 0; y < m_nKeyGridNum; ++y) {
    for (int x = 0; x < m_nKeyGridNum; ++x) {
      // The board is row-major: with 15 cells a side, x 3, y 2 reads index 33; the stone's value
      // selects that side's keys.
      const unsigned char stone = board[y * m_nKeyGridNum + x];
      if (stone == ZQ_CELL_EMPTY) continue;
      m_nSlotKey ^= m_Key32[stone][y][x];
      m_nCheckKey ^= m_Key64[stone][y][x];
    }
  }
}

void TranspositionTable::ToggleStone(const MoveEntry& move, const unsigned char* board) {
  // The stone must stand on the cell when this is called, since its value chooses which side's
  // keys are XORed.
  const unsigned char stone = board[move.y * m_nKeyGridNum + move.x];
  ZQ_ASSERT(stone == 0 || stone == 1);
  m_nSlotKey ^= m_Key32[stone][move.y][move.x];
  m_nCheckKey ^= m_Key64[stone][move.y][move.x];
}

int TranspositionTable::Lookup(int alpha, int beta, int depth, int table) const {
  const TableEntry& entry = m_Tables[table][m_nSlotKey & kSlotMask];
  // A shallower entry or a different check is unusable; a bound serves only when it already
  // settles the window, such as AtLeast 120 against beta 100.
  if (entry.depth < depth || entry.check != m_nCheckKey) return ZQ_TT_MISS;
  switch (entry.kind) {
    case Exact:
      return entry.value;
    case AtLeast:
      return entry.value >= beta ? entry.value : ZQ_TT_MISS;
    case AtMost:
      return entry.value <= alpha ? entry.value : ZQ_TT_MISS;
    default:
      return ZQ_TT_MISS;
  }
}

void TranspositionTable::Store(int kind, int value, int depth, int table) {
  TableEntry& entry = m_Tables[table][m_nSlotKey & kSlotMask];
  entry.check = m_nCheckKey;
  entry.kind = kind;
  // Depth and value are narrowed to 16 bits, so they must fit int16_t.
  entry.depth = static_cast<int16_t>(depth);
  entry.value = static_cast<int16_t>(value);
}

}  // namespace ZQ
