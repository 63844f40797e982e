/*
 * Checks the transposition table through a subclass that opens its keys to the tests. Keys are
 * drawn from a seeded std::rand, fifteen bits a draw, and must match a replay of the same seed.
 * Toggling stones in and out restores both keys, and a second ComputeKeys undoes the first one's
 * fold into the check key. Lookup answers only for the storing side, a deep enough entry and a
 * bound that decides the window. Two positions with the same slot replace each other, whatever
 * their depths.
 */
#include "ai/zqtranspositiontable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/ai/zqaitestboard.h"

namespace {

using ZQ::MoveEntry;
using ZQTest::MakeBoard;

// Exposes the running keys and lets a test draw the keys from a chosen seed.
class KeyProbe : public ZQ::TranspositionTable {
 public:
  uint32_t SlotKey() const { return m_nSlotKey; }
  uint64_t CheckKey() const { return m_nCheckKey; }
  // The key arrays are indexed side, row, column, so y is taken before x.
  uint32_t Key32(int side, int x, int y) const { return m_Key32[side][y][x]; }
  uint64_t Key64(int side, int x, int y) const { return m_Key64[side][y][x]; }
  // Sets both running keys directly, so a test can store and look up at a chosen slot and check
  // key without a board.
  void SetKeys(uint32_t slot, uint64_t check) {
    m_nSlotKey = slot;
    m_nCheckKey = check;
  }
  // Seeding just before DrawKeys lets a test replay the same rand sequence and rebuild each key.
  void Reseed(unsigned seed) {
    std::srand(seed);
    DrawKeys();
  }
};

// std::rand promises at least fifteen random bits (RAND_MAX is at least 32767), so the mask keeps
// just those.
uint32_t Draw() { return static_cast<uint32_t>(std::rand() & 0x7FFF); }

// Keys take 15 bits per draw, cell by cell, the 32-bit key before the 64-bit one.
TEST(TranspositionTable, DrawsKeysFromFifteenBitsPerCall) {
  KeyProbe table;
  table.Reseed(7);
  // Reseeding the shared generator replays DrawKeys' calls; the loop asserts that cells go along
  // row 0 and each cell's 32-bit key comes before its 64-bit one.
  std::srand(7);
  for (int x = 0; x < 2; ++x) {
    // Shifts 0, 15 and 30 fill 32 bits; the third draw keeps only its low two bits in a uint32_t.
    const uint32_t r[3] = {Draw(), Draw(), Draw()};
    EXPECT_EQ(r[0] ^ (r[1] << 15) ^ (r[2] << 30), table.Key32(0, x, 0));
    uint64_t q[5];
    // Five draws at shifts 0 to 60 fill 64 bits; the last adds only its low four.
    for (uint64_t& v : q) v = Draw();
    EXPECT_EQ(q[0] ^ (q[1] << 15) ^ (q[2] << 30) ^ (q[3] << 45) ^ (q[4] << 60), table.Key64(0, x, 0));
  }
}

TEST(TranspositionTable, ToggledMovesRestoreBothKeys) {
  KeyProbe table;
  ZQTest::Board board = MakeBoard({{7, 7, 0}, {8, 8, 1}});
  table.ComputeKeys(board.data());
  const uint32_t slot = table.SlotKey();
  const uint64_t check = table.CheckKey();

  const MoveEntry moves[] = {{6, 6, 0}, {9, 9, 0}, {0, 14, 0}, {14, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    // The cell is written before the toggle in and cleared only after the toggle out, so each
    // toggle finds the stone of side i % 2 on the board.
    board[moves[i].y * ZQ_GRID_NUM + moves[i].x] = static_cast<unsigned char>(i % 2);
    table.ToggleStone(moves[i], board.data());
    EXPECT_NE(slot, table.SlotKey());
  }
  for (int i = 3; i >= 0; --i) {
    table.ToggleStone(moves[i], board.data());
    board[moves[i].y * ZQ_GRID_NUM + moves[i].x] = ZQ_CELL_EMPTY;
  }
  EXPECT_EQ(slot, table.SlotKey());
  EXPECT_EQ(check, table.CheckKey());
}

// The slot key starts afresh; the check key folds the board in and out again.
TEST(TranspositionTable, ComputeKeysTwiceCancelsTheFold) {
  KeyProbe table;
  const ZQTest::Board first = MakeBoard({{3, 3, 0}});
  const ZQTest::Board board = MakeBoard({{7, 7, 0}, {8, 8, 1}});
  table.ComputeKeys(first.data());
  const uint64_t before = table.CheckKey();
  table.ComputeKeys(board.data());
  const uint32_t slot = table.SlotKey();
  // The check key XORs the new board's stones onto its old value; the slot key is rebuilt from
  // zero.
  EXPECT_EQ(before ^ table.Key64(0, 7, 7) ^ table.Key64(1, 8, 8), table.CheckKey());
  EXPECT_EQ(table.Key32(0, 7, 7) ^ table.Key32(1, 8, 8), slot);
  table.ComputeKeys(board.data());
  EXPECT_EQ(slot, table.SlotKey());
  EXPECT_EQ(before, table.CheckKey());
}

struct ProbeCase {
  const char* name;
  int kind, value, storedDepth;
  int alpha, beta, depth;
  int answer;
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class LookupRule : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(LookupRule, AnswersOnlyUsableEntries) {
  const ProbeCase& c = GetParam();
  KeyProbe table;
  table.SetKeys(0xABCDE, 0x1234567890ULL);
  // Stored for side 1 only; the second lookup asks for side 0.
  table.Store(c.kind, c.value, c.storedDepth, 1);
  EXPECT_EQ(c.answer, table.Lookup(c.alpha, c.beta, c.depth, 1));
  EXPECT_EQ(ZQ_TT_MISS, table.Lookup(c.alpha, c.beta, c.depth, 0)) << "the other side's table";
}

// An exact entry answers even outside the window, AtLeast needs value >= beta, AtMost needs value
// <= alpha, and a stored depth below the asked depth misses.
INSTANTIATE_TEST_SUITE_P(
    Entries, LookupRule,
    ::testing::Values(ProbeCase{"ExactSameDepth", ZQ::Exact, 42, 1, -100, 100, 1, 42},
                      ProbeCase{"ExactOutsideWindow", ZQ::Exact, 500, 1, -100, 100, 0, 500},
                      ProbeCase{"ExactTooShallow", ZQ::Exact, 42, 1, -100, 100, 2, ZQ_TT_MISS},
                      ProbeCase{"AtLeastReachesBeta", ZQ::AtLeast, 100, 2, 0, 100, 2, 100},
                      ProbeCase{"AtLeastBelowBeta", ZQ::AtLeast, 100, 2, 0, 101, 2, ZQ_TT_MISS},
                      ProbeCase{"AtMostReachesAlpha", ZQ::AtMost, -50, 2, -50, 0, 1, -50},
                      ProbeCase{"AtMostAboveAlpha", ZQ::AtMost, -50, 2, -51, 0, 1, ZQ_TT_MISS},
                      ProbeCase{"NegativeValueKeepsItsSign", ZQ::Exact, -9999, 0, -20000, 20000, 0, -9999},
                      ProbeCase{"UnknownKind", 3, 7, 2, -100, 100, 1, ZQ_TT_MISS}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranspositionTable, PositionsSharingASlotReplaceEachOther) {
  KeyProbe table;
  // Both keys share 0x00345 in their low 20 bits; the newer store overwrites the depth-3 entry, so
  // slotA then misses.
  const uint32_t slotA = 0x0345, slotB = 0x7700345;  // equal low 20 bits
  table.SetKeys(slotA, 111);
  table.Store(ZQ::Exact, 1, 3, 0);
  table.SetKeys(slotB, 222);
  EXPECT_EQ(ZQ_TT_MISS, table.Lookup(-100, 100, 0, 0)) << "check keys differ";
  table.Store(ZQ::Exact, 2, 0, 0);  // shallower, and still the newest wins
  EXPECT_EQ(2, table.Lookup(-100, 100, 0, 0));
  table.SetKeys(slotA, 111);
  EXPECT_EQ(ZQ_TT_MISS, table.Lookup(-100, 100, 0, 0));
}

}  // namespace
