// The strong search measured against what cannot share its faults: plain
// alpha-beta over the same moves, a clock the test drives itself, a stop
// raised from outside.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai/zqstrongsearch.h"
#include "tests/ai/zqaitestboard.h"

namespace {

constexpr size_t kTableBytes = size_t{4} << 20;
// Far more nodes than these searches take, a bound for one gone astray. The
// threat searches inside get shares of it, which must not run out either:
// what they prove would then depend on the nodes spent before them.
constexpr long long kBackstopNodes = 4000000;

// A small board, rows from y = 0 split by '/': x the mover's stones (0), o
// the opponent's (1), . empty. On a board this small every node's list of
// moves holds every candidate, so their order cannot change which are searched.
struct SmallBoard {
  int gridNum;
  std::vector<unsigned char> cells;

  unsigned char& At(std::pair<int, int> cell) { return cells[cell.second * gridNum + cell.first]; }
};

SmallBoard Parse(const std::string& rows) {
  SmallBoard board{static_cast<int>(rows.find('/')), {}};
  for (char c : rows) {
    if (c != '/') board.cells.push_back(c == 'x' ? 0 : c == 'o' ? 1 : ZQ_CELL_EMPTY);
  }
  return board;
}

ZQ::SearchLimits Limits(int depth, ZQ::SearchKind kind) {
  ZQ::SearchLimits limits;
  limits.nMaxDepth = depth;
  limits.nMaxNodes = kBackstopNodes;
  limits.kind = kind;
  return limits;
}

// A clock that moves on a millisecond each time it is read: what a search
// sees of time follows its work, the same on every run.
long long g_nFakeMs = 0;
long long FakeNow() { return g_nFakeMs++; }

// What the table holds when the search starts.
enum class Before {
  Nothing,
  ParentSearchedDeeper,  // the position two plies before, searched two plies deeper
  Aborted,               // the same search, cut short by its hard deadline
};

struct ReferenceCase {
  const char* name;
  const char* rows;
  int depth;
  Before before;
  std::pair<int, int> last[2];  // ParentSearchedDeeper: the mover's and then the opponent's last move
  int abortMs;                  // Aborted: the hard deadline on the test's clock
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class AgainstPlainAlphaBeta : public ::testing::TestWithParam<ReferenceCase> {};

// Principal-variation search with its table gives plain alpha-beta's value
// when nothing else prunes: null windows searched again, bounds kept and
// read the right way round, and nothing kept of a search cut short.
TEST_P(AgainstPlainAlphaBeta, GivesTheSameValue) {
  const ReferenceCase& c = GetParam();
  const SmallBoard board = Parse(c.rows);
  ZQ::StrongSearch search(board.gridNum, kTableBytes);
  if (c.before == Before::ParentSearchedDeeper) {
    SmallBoard parent = board;
    parent.At(c.last[0]) = parent.At(c.last[1]) = ZQ_CELL_EMPTY;
    search.Think(parent.cells.data(), Limits(c.depth + 2, ZQ::SearchKind::Unreduced));
  } else if (c.before == Before::Aborted) {
    ZQ::SearchLimits limits = Limits(c.depth, ZQ::SearchKind::Unreduced);
    limits.pNow = FakeNow;
    limits.nHardMs = c.abortMs;
    g_nFakeMs = 0;
    ASSERT_LT(search.Think(board.cells.data(), limits).depth, c.depth) << "the first search must be cut short";
  }
  const ZQ::SearchReport report = search.Think(board.cells.data(), Limits(c.depth, ZQ::SearchKind::Unreduced));
  ZQ::StrongSearch reference(board.gridNum, kTableBytes);
  const ZQ::SearchReport plain = reference.Think(board.cells.data(), Limits(c.depth, ZQ::SearchKind::PlainAlphaBeta));
  ASSERT_EQ(c.depth, plain.depth) << "the position must go to the search proper";
  EXPECT_EQ(plain.value, report.value);
}

INSTANTIATE_TEST_SUITE_P(
    SmallBoards, AgainstPlainAlphaBeta,
    ::testing::Values(
        ReferenceCase{"Cold1", "..o..o/.o..xx/....o./.xo.../.xx..o/.x....", 4, Before::Nothing, {}, 0},
        ReferenceCase{"Cold2", "....o./.o..xx/ox..xo/..o.../.x..../...xo.", 4, Before::Nothing, {}, 0},
        ReferenceCase{"Cold3", "ox.xo./.ox..x/....../..o.../....xo/....xo", 4, Before::Nothing, {}, 0},
        ReferenceCase{"AfterTheParent1", ".o..../o...x./o..x../ox...x/.ox.../x..o..", 3, Before::ParentSearchedDeeper,
                      {{0, 5}, {0, 1}}, 0},
        ReferenceCase{"AfterTheParent2", "oo..../xo...o/.x.x../.x..ox/....x./....o.", 3, Before::ParentSearchedDeeper,
                      {{3, 2}, {4, 3}}, 0},
        ReferenceCase{"AfterTheParent3", "..x..o/....../.oo.xx/.ox.../o..x../o.xox.", 3, Before::ParentSearchedDeeper,
                      {{4, 2}, {0, 4}}, 0},
        ReferenceCase{"AfterAnAbortedSearch1", "....x./.xxoo./x...xo/xo.o../..o.../......", 4, Before::Aborted,
                      {}, 14},
        ReferenceCase{"AfterAnAbortedSearch2", "....xo/ox..../x....o/...x../....../ooxo.x", 4, Before::Aborted,
                      {}, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// Proven losses on the full board, the opponent's threats far apart so that
// no one move stops both: the distance to the five is exact, whether the
// search starts cold or after searching the position two plies before.
struct DistanceCase {
  const char* name;
  ZQTest::Stones stones;  // the last two are the mover's and the opponent's last moves
  int plies;              // to the opponent's five
};

void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

class ProvenDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(ProvenDistance, IsExactColdAndWarm) {
  const DistanceCase& c = GetParam();
  ZQ::SearchLimits limits;
  limits.nMaxNodes = 200000;
  limits.nMaxDepth = 4;
  const ZQTest::Board board = ZQTest::MakeBoard(c.stones);
  ZQ::StrongSearch cold(ZQ_GRID_NUM, kTableBytes);
  EXPECT_EQ(-(ZQ::kStrongWinValue - c.plies), cold.Think(board.data(), limits).value);
  ZQ::StrongSearch warm(ZQ_GRID_NUM, kTableBytes);
  warm.Think(ZQTest::MakeBoard(ZQTest::Stones(c.stones.begin(), c.stones.end() - 2)).data(), limits);
  EXPECT_EQ(-(ZQ::kStrongWinValue - c.plies), warm.Think(board.data(), limits).value);
}

INSTANTIATE_TEST_SUITE_P(
    Losses, ProvenDistance,
    ::testing::Values(
        // Either open three becomes a straight four on ply 1.
        DistanceCase{"TwoOpenThrees",
                     ZQTest::Line(1, 3, 3, 1, 0, 3) + ZQTest::Line(1, 9, 11, 1, 0, 3) +
                         ZQTest::Stones{{13, 1, 0}, {1, 13, 0}, {7, 7, 0}, {12, 6, 0}, {13, 13, 0}, {1, 8, 1}},
                     3},
        // A four-three at (4, 4) or (10, 10) on ply 1, a straight four on ply 3.
        DistanceCase{"TwoFourThrees",
                     ZQTest::Line(1, 1, 4, 1, 0, 3) + ZQTest::Line(1, 4, 5, 0, 1, 2) + ZQTest::Line(1, 7, 10, 1, 0, 3) +
                         ZQTest::Line(1, 10, 11, 0, 1, 2) +
                         ZQTest::Stones{{0, 4, 0}, {6, 10, 0}, {13, 1, 0}, {1, 13, 0}, {7, 1, 0}, {1, 8, 0},
                                        {13, 7, 0}, {13, 13, 0}, {12, 2, 1}},
                     5}),
    [](const auto& info) { return std::string(info.param.name); });

// A quiet middle game on the full board that no shortcut answers, and a
// bound on its searches.
const ZQTest::Stones kMiddleGame = {{7, 7, 0}, {8, 8, 1}, {6, 8, 0}, {8, 6, 1},
                                    {9, 9, 0}, {5, 9, 1}, {7, 9, 0}, {6, 6, 1}};
constexpr long long kMiddleGameNodes = 50000;

ZQ::SearchReport ThinkOnTheTestsClock(const ZQ::SearchLimits& limits) {
  ZQ::StrongSearch search(ZQ_GRID_NUM, kTableBytes);
  const ZQTest::Board board = ZQTest::MakeBoard(kMiddleGame);
  ZQ::SearchLimits clocked = limits;
  clocked.pNow = FakeNow;
  g_nFakeMs = 0;
  return search.Think(board.data(), clocked);
}

TEST(SearchDeadlines, NoIterationStartsAfterTheSoftDeadline) {
  ZQ::SearchLimits limits;
  limits.nMaxNodes = kMiddleGameNodes;
  limits.nMaxDepth = 2;
  // Passed at the first look at the clock: the first iteration completes,
  // no other starts.
  limits.nSoftMs = 1;
  EXPECT_EQ(1, ThinkOnTheTestsClock(limits).depth);
  limits.nSoftMs = 1 << 30;
  EXPECT_EQ(2, ThinkOnTheTestsClock(limits).depth);
}

TEST(SearchDeadlines, TheSearchNeverReturnsAfterTheHardDeadline) {
  for (int hardMs : {5, 40, 100}) {
    ZQ::SearchLimits limits;
    limits.nMaxNodes = kMiddleGameNodes;
    limits.nHardMs = hardMs;
    const ZQ::SearchReport report = ThinkOnTheTestsClock(limits);
    EXPECT_LE(report.ms, hardMs);
    // The test's clock moves only when read: a search that stopped reading
    // it would run to its node budget.
    EXPECT_LT(report.nodes, limits.nMaxNodes) << hardMs;
    EXPECT_TRUE(report.x >= 0 && report.y >= 0) << hardMs;
  }
}

}  // namespace
