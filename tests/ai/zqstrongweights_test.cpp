// The evaluation's values keep the shapes' order of strength: a stronger line
// never makes a cell worth less, whatever the other three lines hold.
#include "ai/zqstrongweights.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each pattern below a five, the next stronger one (an overline is no step
// on the way to five).
const ZQ::LinePattern kStronger[ZQ::LineFive] = {ZQ::LineTwo,  ZQ::LineOpenTwo,  ZQ::LineThree,      ZQ::LineOpenThree,
                                                 ZQ::LineFour, ZQ::LineOpenFour, ZQ::LineDoubleFour, ZQ::LineFive};

TEST(StrongWeights, StrongerLineNeverLowersTheValue) {
  constexpr int kCombinations = ZQ::kLinePatterns * ZQ::kLinePatterns * ZQ::kLinePatterns * ZQ::kLinePatterns;
  int steps = 0;
  for (int index = 0; index < kCombinations; ++index) {
    ZQ::LinePattern lines[ZQ::kDirections];
    for (int d = 0, rest = index; d < ZQ::kDirections; ++d, rest /= ZQ::kLinePatterns) {
      lines[d] = static_cast<ZQ::LinePattern>(rest % ZQ::kLinePatterns);
    }
    const ZQ::LineCombination& weaker = ZQ::StrongBoard::Combination(lines);
    for (int d = 0; d < ZQ::kDirections; ++d) {
      if (lines[d] >= ZQ::LineFive) continue;
      ZQ::LinePattern raised[ZQ::kDirections];
      std::copy(lines, lines + ZQ::kDirections, raised);
      raised[d] = kStronger[lines[d]];
      const ZQ::LineCombination& stronger = ZQ::StrongBoard::Combination(raised);
      ++steps;
      for (int role = 0; role < 2; ++role) {
        ASSERT_LE(weaker.value[role], stronger.value[role])
            << "role " << role << ", patterns " << index << " (a digit a line, the first last), raising line " << d;
      }
    }
  }
  EXPECT_GT(steps, kCombinations);
}

}  // namespace
