/*
 * Implements the shared table from the header's rules. Each entry is packed into one 64-bit word,
 * and its key is stored beside it as key xor data. A key picks its bucket by multiplication, and
 * Probe and Store then scan that bucket's four slots. Store replaces the slot that Worth ranks
 * lowest. Proven values are shifted by ply on the way in and back out.
 */
#include "ai/zqstrongtable.h"

#include <cstdlib>
#include <cstring>

#include "core/zqdiag.h"

namespace ZQ {

static_assert(sizeof(StrongEntry) == 8, "an entry's data fills one word");
static_assert(std::atomic<uint64_t>::is_always_lock_free, "a word is stored whole");

namespace {

uint64_t Pack(const StrongEntry& entry) {
  uint64_t data;
  std::memcpy(&data, &entry, sizeof(data));
  return data;
}

StrongEntry Unpack(uint64_t data) {
  StrongEntry entry{};
  std::memcpy(&entry, &data, sizeof(entry));
  return entry;
}

// Stores a proven value as a distance from the node. For example, 29990 found at ply 3 is kept as
// 29993, and CountFromRoot at ply 5 reads it back as 29988.
int CountFromNode(int value, int ply) {
  return value >= kStrongProvenValue ? value + ply : value <= -kStrongProvenValue ? value - ply : value;
}

int CountFromRoot(int value, int ply) {
  return value >= kStrongProvenValue ? value - ply : value <= -kStrongProvenValue ? value + ply : value;
}

}  // namespace

StrongTable::StrongTable(size_t bytes) : m_pBuckets(nullptr), m_nBuckets(0), m_nBytes(0), m_nGeneration(0) {
  Resize(bytes);
}

StrongTable::~StrongTable() { std::free(m_pBuckets); }

void StrongTable::Resize(size_t bytes) {
  std::free(m_pBuckets);
  // Always at least one bucket, so BucketOf never indexes an empty array; bytes left over after
  // whole buckets go unused.
  m_nBuckets = bytes / sizeof(Bucket) > 0 ? bytes / sizeof(Bucket) : 1;
  m_nBytes = bytes;
  // Zeroed pages from calloc are mapped only when first written, so a large
  // table costs memory only as the search fills it. All-zero words are
  // empty entries (bound none).
  m_pBuckets = static_cast<Bucket*>(std::calloc(m_nBuckets, sizeof(Bucket)));
  ZQ_ASSERT(m_pBuckets != nullptr);
}

StrongTable::Bucket& StrongTable::BucketOf(uint64_t key) const {
  // The key's high bits scaled to the bucket count: any count, no modulo.
  const unsigned __int128 scaled = static_cast<unsigned __int128>(key) * m_nBuckets;
  // The top 64 bits of key*n are always below n; for example, with n=3 and key=2^63 the index is
  // 1.
  return m_pBuckets[static_cast<size_t>(scaled >> 64)];
}

bool StrongTable::Probe(uint64_t key, int ply, StrongEntry* entry) const {
  for (const Slot& slot : BucketOf(key).slots) {
    const uint64_t data = slot.data.load(std::memory_order_relaxed);
    // The two words match the key only when both came from the same Store, so a torn pair is
    // skipped.
    if ((slot.check.load(std::memory_order_relaxed) ^ data) != key) continue;
    *entry = Unpack(data);
    entry->value = static_cast<int16_t>(CountFromRoot(entry->value, ply));
    if (entry->Bound() != BoundNone) return true;
  }
  return false;
}

int StrongTable::Worth(const StrongEntry& entry) const {
  // Generations step by 4, so masking and shifting counts the searches since the stamp, modulo 64;
  // stamp 4 read in generation 12 gives age 2 and worth depth-16.
  const int age = ((m_nGeneration - (entry.genBound & 0xFC)) & 0xFF) >> 2;
  return entry.depth - 8 * age;
}

void StrongTable::Store(uint64_t key, int value, int ply, int depth, TableBound bound, int move) {
  Slot* victim = nullptr;
  StrongEntry victimEntry{};
  bool same = false;
  for (Slot& slot : BucketOf(key).slots) {
    const uint64_t data = slot.data.load(std::memory_order_relaxed);
    const StrongEntry entry = Unpack(data);
    same = (slot.check.load(std::memory_order_relaxed) ^ data) == key;
    // A slot holding the same key, or an empty one, is taken at once; otherwise the lowest-worth
    // slot is kept.
    if (same || entry.Bound() == BoundNone || !victim || Worth(entry) < Worth(victimEntry)) {
      victim = &slot;
      victimEntry = entry;
    }
    if (same || entry.Bound() == BoundNone) break;
  }
  // A shallower result of the same position keeps the deeper one's move.
  StrongEntry entry{};
  entry.value = static_cast<int16_t>(CountFromNode(value, ply));
  entry.move = static_cast<int16_t>(same && move < 0 ? victimEntry.move : move);
  entry.depth = static_cast<int8_t>(depth < -127 ? -127 : depth > 127 ? 127 : depth);
  entry.genBound = static_cast<uint8_t>(m_nGeneration | bound);
  const uint64_t data = Pack(entry);
  // Data is written before check, so a reader between the two stores sees a mismatch.
  victim->data.store(data, std::memory_order_relaxed);
  victim->check.store(key ^ data, std::memory_order_relaxed);
}

}  // namespace ZQ
