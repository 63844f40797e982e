// The strong search's transposition table: buckets of four entries in a
// block of bounded size. A search stamps its entries with a generation, so
// entries of earlier searches give way first, and deep results outlive
// shallow ones of the same age. Threads share one table without locks: an
// entry is two words, the data and the key mixed with the data, so a word
// torn by another thread's store reads as a miss, never as a wrong entry.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace ZQ {

constexpr int kStrongWinValue = 30000;     // a five on the board (mate scores are kStrongWinValue - ply)
constexpr int kStrongProvenValue = 29000;  // |value| >= this: a forced win/loss was proven

enum TableBound : uint8_t { BoundNone = 0, BoundUpper = 1, BoundLower = 2, BoundExact = 3 };

struct StrongEntry {
  int16_t value;
  int16_t move;  // a StrongBoard cell, -1 for none
  int8_t depth;
  uint8_t genBound;  // generation in the high six bits, the bound in the low two
  uint16_t padding;

  TableBound Bound() const { return static_cast<TableBound>(genBound & 3); }
};

class StrongTable {
 public:
  explicit StrongTable(size_t bytes);
  ~StrongTable();
  StrongTable(const StrongTable&) = delete;
  StrongTable& operator=(const StrongTable&) = delete;

  // Resizes to at most bytes (at least one bucket) and forgets every entry.
  void Resize(size_t bytes);
  void Clear() { Resize(m_nBytes); }
  // A new search: its entries are stamped with the next generation.
  void NewSearch() { m_nGeneration = static_cast<uint8_t>((m_nGeneration + 4) & 0xFC); }

  // Whether key has an entry; it is then copied to *entry, its proven value
  // counted from the root again for a node ply plies below it.
  bool Probe(uint64_t key, int ply, StrongEntry* entry) const;
  // A proven value counts plies from the root; the table keeps it from the
  // node, ply plies below the root, so that a search that meets the position
  // at another ply (the next move's, or after a pass) reads its own distance.
  // depth may be negative (the horizon's fours).
  void Store(uint64_t key, int value, int ply, int depth, TableBound bound, int move);

 private:
  static constexpr int kBucketEntries = 4;
  struct Slot {
    std::atomic<uint64_t> check;  // the key xor data
    std::atomic<uint64_t> data;   // a StrongEntry's bytes
  };
  struct Bucket {
    Slot slots[kBucketEntries];
  };

  Bucket* m_pBuckets;
  size_t m_nBuckets;
  size_t m_nBytes;
  uint8_t m_nGeneration;

  Bucket& BucketOf(uint64_t key) const;
  // How readily an entry gives way: older and shallower first.
  int Worth(const StrongEntry& entry) const;
};

}  // namespace ZQ
