// Determinism check: the engine's answers over many random and self-play
// positions, folded into one checksum per group, must match the table recorded
// from the engine before any of its speed work. A change in any move, value,
// decided flag or node count shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "ai/zqopponent.h"
#include "tests/ai/zqaitestboard.h"
#include "tests/ai/zqtestengine.h"

namespace {

// A small linear congruential generator, the same on every platform.
class Sequence {
 public:
  explicit Sequence(unsigned seed) : m_nState(seed) {}
  int Next(int bound) {
    m_nState = m_nState * 1103515245u + 12345u;
    return static_cast<int>((m_nState >> 16) % static_cast<unsigned>(bound));
  }

 private:
  unsigned m_nState;
};

// FNV-1a over the answers of one group.
class Checksum {
 public:
  void Add(int value) {
    for (int k = 0; k < 4; ++k) {
      m_nHash ^= static_cast<uint8_t>(static_cast<unsigned>(value) >> (8 * k));
      m_nHash *= 1099511628211ULL;
    }
  }
  void AddAnswer(const ZQ::OpponentReply& reply) {
    Add(reply.x);
    Add(reply.y);
    Add(reply.value);
    Add(reply.finished);
    Add(reply.nodes);
  }
  uint64_t Value() const { return m_nHash; }

 private:
  uint64_t m_nHash = 14695981039346656037ULL;
};

// Stones scattered over the whole board or around a centre, random colours;
// fives may stand, so decided positions are among them.
ZQTest::Board RandomPosition(Sequence& random, bool clustered) {
  ZQTest::Board board = ZQTest::MakeBoard({});
  const int stones = 1 + random.Next(clustered ? 45 : 130);
  const int cx = 3 + random.Next(9), cy = 3 + random.Next(9);
  for (int n = 0; n < stones; ++n) {
    const int x = clustered ? cx + random.Next(7) - 3 : random.Next(ZQ_GRID_NUM);
    const int y = clustered ? cy + random.Next(7) - 3 : random.Next(ZQ_GRID_NUM);
    board[y * ZQ_GRID_NUM + x] = static_cast<unsigned char>(random.Next(2));
  }
  return board;
}

// Each position is a new game for the opponent.
uint64_t RandomGroup(unsigned seed, bool clustered) {
  ZQ::Opponent opponent(new ZQTest::TestEngine(seed));
  Sequence random(seed);
  Checksum sum;
  for (int i = 0; i < 60; ++i) {
    ZQTest::Board board = RandomPosition(random, clustered);
    opponent.NewGame();
    sum.AddAnswer(opponent.Reply(board.data()));
  }
  return sum.Value();
}

// One engine plays both sides from a few random opening stones until the game
// is decided, recolouring the board before each turn.
uint64_t SelfPlayGroup(unsigned seed) {
  ZQ::Opponent opponent(new ZQTest::TestEngine(seed));
  Sequence random(seed);
  ZQTest::Board board = ZQTest::MakeBoard({});
  for (int n = 1 + random.Next(4); n > 0; --n) {
    board[(5 + random.Next(5)) * ZQ_GRID_NUM + 5 + random.Next(5)] = static_cast<unsigned char>(n % 2);
  }
  Checksum sum;
  for (int turn = 0, finished = 0; turn < 150 && !finished; ++turn) {
    const ZQ::OpponentReply reply = opponent.Reply(board.data());
    sum.AddAnswer(reply);
    finished = reply.finished;
    for (unsigned char& cell : board) {
      if (cell != ZQ_CELL_EMPTY) cell ^= 1;
    }
  }
  return sum.Value();
}

struct Group {
  const char* kind;
  unsigned seed;
  uint64_t expected;
};

uint64_t RunGroup(const Group& group) {
  if (group.kind[0] == 's') return SelfPlayGroup(group.seed);
  return RandomGroup(group.seed, group.kind[0] == 'c');
}

// Recorded from the engine as it was before its speed work.
const Group kGroups[] = {
    {"scattered", 11, 0x47759bf89244c746ULL}, {"scattered", 12, 0x63396cc324858459ULL}, {"scattered", 13, 0xab758863301f781dULL}, {"scattered", 14, 0x9d0cbc9679d756fcULL},
    {"clustered", 21, 0x505a5df4b8c14697ULL}, {"clustered", 22, 0x51ea6b2e0d2ac09dULL}, {"clustered", 23, 0x5e6b4655f08332d7ULL}, {"clustered", 24, 0xa8595c34a2ecedd0ULL},
    {"selfplay", 31, 0x04eb3082bdf59026ULL},  {"selfplay", 32, 0xe2b0c8e4f2e6b01eULL},  {"selfplay", 33, 0xb8b2ef491f211390ULL},  {"selfplay", 34, 0x674fb6abf980cdbbULL},
    {"selfplay", 35, 0xebcbb05b34061aebULL},  {"selfplay", 36, 0x4cb7550c1b6464c8ULL},  {"selfplay", 37, 0xd76ee1144c98e79dULL},  {"selfplay", 38, 0x6733a9d83d4db895ULL},
};

TEST(SearchReference, AnswersMatchTheRecordedEngine) {
  for (const Group& group : kGroups) {
    const uint64_t actual = RunGroup(group);
    EXPECT_EQ(group.expected, actual) << group.kind << " " << group.seed << ": 0x" << std::hex << actual << "ULL";
  }
}

}  // namespace
