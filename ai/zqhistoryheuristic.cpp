#include "ai/zqhistoryheuristic.h"

#include <cstring>

#include "core/zqdiag.h"

namespace ZQ {

HistoryHeuristic::HistoryHeuristic() { ClearHistory(); }

HistoryHeuristic::~HistoryHeuristic() {}

void HistoryHeuristic::ClearHistory() { std::memset(m_History, 0, sizeof(m_History)); }

int HistoryHeuristic::HistoryOf(const MoveEntry& move) const { return m_History[move.y][move.x]; }

void HistoryHeuristic::RewardMove(const MoveEntry& move, int depth) { m_History[move.y][move.x] += 2 << depth; }

namespace {

// The one scratch array of every sort; a list never exceeds the board.
MoveEntry g_SortScratch[ZQ_CELL_NUM];

// Merges the runs [begin, middle) and [middle, end) of src into dst. On equal
// scores the left run's entry goes first, which keeps the sort stable.
void MergeRuns(const MoveEntry* src, MoveEntry* dst, int begin, int middle, int end, int ascending) {
  int left = begin;
  int right = middle;
  for (int out = begin; out < end; ++out) {
    bool takeRight = left >= middle;
    if (!takeRight && right < end) {
      takeRight = ascending ? src[left].score > src[right].score : src[left].score < src[right].score;
    }
    dst[out] = takeRight ? src[right++] : src[left++];
  }
}

// One bottom-up pass: merges neighbouring runs of width into dst.
void MergePass(const MoveEntry* src, MoveEntry* dst, int count, int width, int ascending) {
  int i = 0;
  while (i <= count - 2 * width) {
    MergeRuns(src, dst, i, i + width, i + 2 * width, ascending);
    i += 2 * width;
  }
  if (i + width < count) {
    MergeRuns(src, dst, i, i + width, count, ascending);
  } else {
    for (; i < count; ++i) dst[i] = src[i];
  }
}

}  // namespace

void SortMoves(MoveEntry* list, int count, int ascending) {
  ZQ_ASSERT(count <= ZQ_CELL_NUM);
  // Passes go out and back in pairs, so the data always ends in list; the
  // second pass of a pair runs even when the first already merged everything.
  int width = 1;
  while (width < count) {
    MergePass(list, g_SortScratch, count, width, ascending);
    width *= 2;
    MergePass(g_SortScratch, list, count, width, ascending);
    width *= 2;
  }
}

}  // namespace ZQ
