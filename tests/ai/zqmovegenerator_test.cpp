/*
 * Checks that move generation fills a separate list for each depth, ordered by score and then row
 * by row, and that the last count is kept in m_nCount. It also checks that SortMoves is stable in
 * both directions, against hand-worked lists and against std::stable_sort, and that history
 * rewards add up and clear. Cell and the tagging helpers turn MoveEntry lists into values that can
 * be compared.
 */
#include "ai/zqmovegenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/zqhistoryheuristic.h"
#include "tests/ai/zqaitestboard.h"

namespace {

using ZQ::MoveEntry;
using ZQTest::MakeBoard;
using ZQTest::Stones;

// Equality covers the score too, so a test fails on a wrong score even when the cell and its
// position in the list are right.
struct Cell {
  int x, y, score;
  bool operator==(const Cell& o) const { return x == o.x && y == o.y && score == o.score; }
};

std::ostream& operator<<(std::ostream& os, const Cell& c) { return os << "(" << c.x << "," << c.y << ":" << c.score << ")"; }

struct GenerateCase {
  const char* name;
  ZQTest::Board board;
  std::vector<Cell> moves;
};

void PrintTo(const GenerateCase& c, std::ostream* os) { *os << c.name; }

class GenerateOrder : public ::testing::TestWithParam<GenerateCase> {};

TEST_P(GenerateOrder, ListsTheBoxByWeightThenRowMajor) {
  const GenerateCase& c = GetParam();
  ZQ::MoveGenerator generator;
  // Depth 2 selects the list that Moves(2) reads back, and side 0 is the side to move.
  const int count = generator.Generate(c.board.data(), 2, 0);
  ASSERT_EQ(static_cast<int>(c.moves.size()), count);
  EXPECT_EQ(count, generator.m_nCount);
  std::vector<Cell> listed;
  for (int i = 0; i < count; ++i) {
    const MoveEntry& m = generator.Moves(2)[i];
    listed.push_back({m.x, m.y, m.score});
  }
  EXPECT_EQ(c.moves, listed);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GenerateOrder,
    ::testing::Values(
        GenerateCase{"Empty", MakeBoard({}), {}},
        GenerateCase{"Full", ZQTest::FullBoardWithoutFive(), {}},
        GenerateCase{"CentreStone",
                     MakeBoard({{7, 7, 1}}),
                     {{6, 6, 6}, {7, 6, 6}, {8, 6, 6}, {6, 7, 6}, {8, 7, 6}, {6, 8, 6}, {7, 8, 6}, {8, 8, 6}}},
        GenerateCase{"CornerStone", MakeBoard({{0, 0, 0}}), {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}}},
        // The box spans both stones; the cells between them are candidates too.
        GenerateCase{"TwoStonesApart",
                     MakeBoard({{0, 14, 0}, {2, 14, 1}}),
                     {{1, 13, 1}, {2, 13, 1}, {3, 13, 1}, {0, 13, 0}, {1, 14, 0}, {3, 14, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveGenerator, KeepsEachDepthsListApart) {
  ZQ::MoveGenerator generator;
  generator.Generate(MakeBoard({{7, 7, 0}}).data(), 2, 0);
  generator.Generate(MakeBoard({{0, 0, 0}}).data(), 1, 1);
  EXPECT_EQ(6, generator.Moves(2)[0].x);
  EXPECT_EQ(1, generator.Moves(1)[0].x);
  // m_nCount holds only the most recent Generate's count: three corner neighbours, not the eight
  // from depth 2.
  EXPECT_EQ(3, generator.m_nCount);

  // ClearScores reaches every depth's list, not just the last one generated.
  generator.ClearScores();
  EXPECT_EQ(0, generator.Moves(2)[0].score);
  EXPECT_EQ(0, generator.Moves(1)[0].score);
}

// Entries tagged with their original index in x, to see stability.
std::vector<MoveEntry> Tagged(const std::vector<int>& scores) {
  std::vector<MoveEntry> list;
  // The index is stored in an unsigned char. The full-list test depends on ZQ_CELL_NUM entries
  // fitting in it.
  for (size_t i = 0; i < scores.size(); ++i) list.push_back({static_cast<unsigned char>(i), 0, scores[i]});
  return list;
}

std::vector<int> Tags(const std::vector<MoveEntry>& list) {
  std::vector<int> tags;
  for (const MoveEntry& m : list) tags.push_back(m.x);
  return tags;
}

struct SortCase {
  const char* name;
  std::vector<int> scores;
  // Zero sorts highest first; any other value sorts lowest first.
  int ascending;
  std::vector<int> order;  // original indexes after the sort
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class SortOrder : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortOrder, IsStable) {
  const SortCase& c = GetParam();
  std::vector<MoveEntry> list = Tagged(c.scores);
  ZQ::SortMoves(list.data(), static_cast<int>(list.size()), c.ascending);
  EXPECT_EQ(c.order, Tags(list));
}

// Odd lengths exercise the short last run and the plain copy of a lone run;
// two and three entries end with a pass that only copies back.
INSTANTIATE_TEST_SUITE_P(
    Lists, SortOrder,
    ::testing::Values(SortCase{"Empty", {}, 0, {}}, SortCase{"One", {5}, 0, {0}},
                      SortCase{"TwoRising", {1, 2}, 0, {1, 0}}, SortCase{"ThreeEqual", {4, 4, 4}, 0, {0, 1, 2}},
                      SortCase{"DescendingTies", {3, 1, 3, 2, 1, 3, 2}, 0, {0, 2, 5, 3, 6, 1, 4}},
                      SortCase{"AscendingTies", {3, 1, 3, 2, 1, 3, 2}, 1, {1, 4, 3, 6, 0, 2, 5}},
                      SortCase{"FiveDescending", {0, 9, 0, 9, 5}, 0, {1, 3, 4, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortMoves, AgreesWithAStableSortOnAFullList) {
  std::vector<int> scores;
  unsigned seed = 12345;
  for (int i = 0; i < ZQ_CELL_NUM; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Scores are limited to 0..8, so most entries tie and stability is tested across long runs of
    // equal scores.
    scores.push_back(static_cast<int>((seed >> 16) % 9));
  }
  for (int ascending : {0, 1}) {
    std::vector<MoveEntry> list = Tagged(scores);
    std::vector<MoveEntry> expected = list;
    std::stable_sort(expected.begin(), expected.end(), [&](const MoveEntry& a, const MoveEntry& b) {
      return ascending ? a.score < b.score : a.score > b.score;
    });
    ZQ::SortMoves(list.data(), ZQ_CELL_NUM, ascending);
    EXPECT_EQ(Tags(expected), Tags(list)) << "ascending " << ascending;
  }
}

TEST(HistoryHeuristic, RewardsGrowWithDepthAndClear) {
  ZQ::HistoryHeuristic history;
  const MoveEntry a{3, 4, 0};
  const MoveEntry b{4, 3, 0};
  history.RewardMove(a, 2);
  history.RewardMove(a, 1);
  history.RewardMove(b, 1);
  // A depth-1 reward is worth 4, as b shows, and the depth-2 reward adds 8, giving 12.
  EXPECT_EQ(12, history.HistoryOf(a));
  EXPECT_EQ(4, history.HistoryOf(b));
  history.ClearHistory();
  EXPECT_EQ(0, history.HistoryOf(a));
  EXPECT_EQ(0, history.HistoryOf(b));
}

}  // namespace
