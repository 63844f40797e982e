#include "ai/zqhistoryheuristic.h"

#include <cstring>

#include "core/zqdiag.h"

namespace ZQ {

HistoryHeuristic::HistoryHeuristic() { ClearHistory(); }

HistoryHeuristic::~HistoryHeuristic() {}

void HistoryHeuristic::ClearHistory() { std::memset(m_History, 0, sizeof(m_History)); }

int HistoryHeuristic::HistoryOf(const MoveEntry& move) const { return m_History[move.y][move.x]; }

void HistoryHeuristic::RewardMove(const MoveEntry& move, int depth) { m_History[move.y][move.x] += 2 << depth; }

// The same order as SortMoves, found faster: scores are never negative and
// most are 0, so the scored moves go first, sorted among themselves, and the
// unscored ones follow in their order, as a stable sort would leave them.
void HistoryHeuristic::OrderByHistory(MoveEntry* list, int count) const {
  MoveEntry unscored[ZQ_MAX_CELL_NUM];
  int scored = 0;
  int rest = 0;
  for (int i = 0; i < count; ++i) {
    MoveEntry move = list[i];
    move.score = HistoryOf(move);
    ZQ_ASSERT(move.score >= 0);
    if (move.score > 0) {
      list[scored++] = move;
    } else {
      unscored[rest++] = move;
    }
  }
  std::memcpy(list + scored, unscored, rest * sizeof(MoveEntry));
  SortMoves(list, scored, 0);
}

namespace {

// The one scratch array of every sort; a list never exceeds the board.
MoveEntry g_SortScratch[ZQ_MAX_CELL_NUM];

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
  ZQ_ASSERT(count <= ZQ_MAX_CELL_NUM);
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
