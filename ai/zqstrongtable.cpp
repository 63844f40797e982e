#include "ai/zqstrongtable.h"

#include <cstdlib>

#include "core/zqdiag.h"

namespace ZQ {

static_assert(sizeof(StrongEntry) == 16, "four entries fill a cache line");

StrongTable::StrongTable(size_t bytes) : m_pBuckets(nullptr), m_nBuckets(0), m_nBytes(0), m_nGeneration(0) {
  Resize(bytes);
}

StrongTable::~StrongTable() { std::free(m_pBuckets); }

void StrongTable::Resize(size_t bytes) {
  std::free(m_pBuckets);
  m_nBuckets = bytes / sizeof(Bucket) > 0 ? bytes / sizeof(Bucket) : 1;
  m_nBytes = bytes;
  // Zeroed pages from calloc are mapped only when first written, so a large
  // table costs memory only as the search fills it.
  m_pBuckets = static_cast<Bucket*>(std::calloc(m_nBuckets, sizeof(Bucket)));
  ZQ_ASSERT(m_pBuckets != nullptr);
}

StrongTable::Bucket& StrongTable::BucketOf(uint64_t key) const {
  // The key's high bits scaled to the bucket count: any count, no modulo.
  const unsigned __int128 scaled = static_cast<unsigned __int128>(key) * m_nBuckets;
  return m_pBuckets[static_cast<size_t>(scaled >> 64)];
}

const StrongEntry* StrongTable::Probe(uint64_t key) const {
  const Bucket& bucket = BucketOf(key);
  for (const StrongEntry& entry : bucket.entries) {
    if (entry.key == key && entry.Bound() != BoundNone) return &entry;
  }
  return nullptr;
}

int StrongTable::Worth(const StrongEntry& entry) const {
  const int age = ((m_nGeneration - (entry.genBound & 0xFC)) & 0xFF) >> 2;
  return entry.depth - 8 * age;
}

void StrongTable::Store(uint64_t key, int value, int depth, TableBound bound, int move) {
  Bucket& bucket = BucketOf(key);
  StrongEntry* victim = &bucket.entries[0];
  for (StrongEntry& entry : bucket.entries) {
    if (entry.key == key || entry.Bound() == BoundNone) {
      victim = &entry;
      break;
    }
    if (Worth(entry) < Worth(*victim)) victim = &entry;
  }
  // A shallower result of the same position keeps the deeper one's move.
  if (victim->key == key && move < 0) move = victim->move;
  victim->key = key;
  victim->value = static_cast<int16_t>(value);
  victim->move = static_cast<int16_t>(move);
  victim->depth = static_cast<int8_t>(depth < 0 ? 0 : depth > 127 ? 127 : depth);
  victim->genBound = static_cast<uint8_t>(m_nGeneration | bound);
}

}  // namespace ZQ
