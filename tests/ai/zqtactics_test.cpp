// The strong search against the tactics suite: the first positions of each
// file, searched to a node limit so that every run gives the same answers.
#include <gtest/gtest.h>

#include <string>

#include "ai/zqstrongsearch.h"
#include "tests/ai/zqtacticssuite.h"

namespace {

struct SuitePart {
  const char* kind;  // the file's name without .txt
  size_t count;
};

void PrintTo(const SuitePart& part, std::ostream* os) { *os << part.kind; }

class Tactics : public ::testing::TestWithParam<SuitePart> {};

// Wins by fours, wins by threes and defences: the move must be one of the
// position's answers.
TEST_P(Tactics, AnswersEachPosition) {
  const SuitePart& part = GetParam();
  const std::vector<ZQTest::TacticsPosition> positions =
      ZQTest::ReadTactics(std::string(ZQ_TACTICS_DIR) + "/" + part.kind + ".txt", part.count);
  ASSERT_EQ(part.count, positions.size());
  ZQ::StrongSearch search(ZQ_GRID_NUM, size_t{8} << 20);
  search.SetRule(ZQ::RuleFreestyle, 0);
  ZQ::SearchLimits limits;
  limits.nMaxNodes = 200000;
  for (size_t i = 0; i < positions.size(); ++i) {
    const ZQTest::TacticsPosition& position = positions[i];
    search.NewGame();
    const ZQ::SearchReport report = search.Think(position.board.data(), limits);
    EXPECT_TRUE(position.IsAnswer(report.x + report.y * ZQ_GRID_NUM))
        << part.kind << " position " << i + 1 << ": played " << report.x << "," << report.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Suite, Tactics,
                         ::testing::Values(SuitePart{"vcf", 24}, SuitePart{"vct", 12}, SuitePart{"defence", 8}),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
