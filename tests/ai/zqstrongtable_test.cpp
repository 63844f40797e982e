// The strong search's table: what goes in comes out for its own key only,
// and a proven value keeps its distance from the node wherever the search
// meets the position again.
#include "ai/zqstrongtable.h"

#include <gtest/gtest.h>

namespace {

constexpr size_t kBytes = 1 << 16;
constexpr uint64_t kKey = 0x9E3779B97F4A7C15ULL;

TEST(StrongTable, GivesAnEntryBackForItsOwnKeyOnly) {
  ZQ::StrongTable table(kBytes);
  table.Store(kKey, 123, 0, 5, ZQ::BoundLower, 42);
  ZQ::StrongEntry entry{};
  ASSERT_TRUE(table.Probe(kKey, 0, &entry));
  EXPECT_EQ(123, entry.value);
  EXPECT_EQ(42, entry.move);
  EXPECT_EQ(5, entry.depth);
  EXPECT_EQ(ZQ::BoundLower, entry.Bound());
  // The low bits choose nothing of the bucket: this key shares it.
  EXPECT_FALSE(table.Probe(kKey ^ 1, 0, &entry));
  table.Clear();
  EXPECT_FALSE(table.Probe(kKey, 0, &entry));
}

TEST(StrongTable, AShallowerResultWithoutAMoveKeepsTheDeeperOnesMove) {
  ZQ::StrongTable table(kBytes);
  table.Store(kKey, 10, 0, 6, ZQ::BoundExact, 77);
  table.Store(kKey, -20, 0, 2, ZQ::BoundUpper, -1);
  ZQ::StrongEntry entry{};
  ASSERT_TRUE(table.Probe(kKey, 0, &entry));
  EXPECT_EQ(-20, entry.value);
  EXPECT_EQ(77, entry.move);
}

struct DistanceCase {
  int value;      // as the storing search counts it, from its root
  int storedAt;   // the node's ply in that search
  int probedAt;   // its ply in the search that reads it
  int expected;   // as the reading search counts it
};

TEST(StrongTable, AProvenValueKeepsItsDistanceFromTheNode) {
  const int win = ZQ::kStrongWinValue;
  const DistanceCase cases[] = {
      {win - 7, 3, 1, win - 5},        // a five 4 plies below the node
      {-(win - 6), 2, 4, -(win - 8)},  // a loss 4 plies below it, met deeper
      {win - 9, 5, 5, win - 9},        // the same ply: as stored
      {ZQ::kStrongProvenValue - 1, 3, 1, ZQ::kStrongProvenValue - 1},  // not proven: no distance
      {-250, 1, 6, -250},
  };
  for (const DistanceCase& c : cases) {
    ZQ::StrongTable table(kBytes);
    table.Store(kKey, c.value, c.storedAt, 4, ZQ::BoundExact, 0);
    ZQ::StrongEntry entry{};
    ASSERT_TRUE(table.Probe(kKey, c.probedAt, &entry));
    EXPECT_EQ(c.expected, entry.value) << c.value << " stored at ply " << c.storedAt << ", read at " << c.probedAt;
  }
}

}  // namespace
