#include "ai/zqlinepattern.h"

#include <mutex>
#include <vector>

#include "ai/zqboard.h"

namespace ZQ {

namespace {

// A line as the classifier reads it: index kMiddle is the stone just played.
constexpr int kMiddle = kLineReach;
constexpr int kCells = 2 * kLineReach + 1;
enum Cell : uint8_t { kEmpty, kOwn, kOpp, kWall };

// How the rule judges a run of the side's stones.
struct FiveRule {
  bool overlineWins;
  bool caro;  // exactly five blocked by the opponent at both ends does not win
};

// Classifies a line whose lines with one more own stone are classified
// already: patternWith(k) is the pattern with an own stone added at k.
template <typename PatternWith>
class LineClassifier {
 public:
  LineClassifier(const FiveRule& rule, uint8_t* line, PatternWith patternWith)
      : m_Rule(rule), m_Line(line), m_PatternWith(patternWith) {}

  LinePattern Classify() {
    int first, last;
    Run(&first, &last);
    if (Wins(first, last)) return LineFive;
    if (last - first + 1 > 5) return LineOverline;
    int points[kCells];
    const int fives = FivePoints(points);
    if (fives >= 2) return points[1] - points[0] == 5 ? LineOpenFour : LineDoubleFour;
    if (fives == 1) return LineFour;
    const int others = OwnStonesNear() - 1;
    if (others >= 2) {
      const LinePattern three = BestThree();
      if (three != LineNone) return three;
    }
    return others >= 1 ? Two() : LineNone;
  }

 private:
  const FiveRule& m_Rule;
  uint8_t* m_Line;
  PatternWith m_PatternWith;

  void Run(int* first, int* last) const {
    *first = *last = kMiddle;
    while (*first > 0 && m_Line[*first - 1] == kOwn) --*first;
    while (*last < kCells - 1 && m_Line[*last + 1] == kOwn) ++*last;
  }

  // A run touching the line's end is at least six long, so always an overline.
  bool Wins(int first, int last) const {
    const int length = last - first + 1;
    if (length < 5) return false;
    if (length > 5) return m_Rule.overlineWins;
    return !(m_Rule.caro && m_Line[first - 1] == kOpp && m_Line[last + 1] == kOpp);
  }

  int OwnStonesNear() const {
    int own = 0;
    for (int k = kMiddle - 4; k <= kMiddle + 4; ++k) own += m_Line[k] == kOwn;
    return own;
  }

  // The empty cells that make a winning run through the middle, ascending.
  int FivePoints(int* points) const {
    int count = 0;
    for (int k = kMiddle - 4; k <= kMiddle + 4; ++k) {
      if (m_Line[k] == kEmpty && m_PatternWith(k - kMiddle) == LineFive) points[count++] = k;
    }
    return count;
  }

  // A four one stone away is a three; a straight four (or two fours) one
  // stone away, an open three.
  LinePattern BestThree() const {
    LinePattern best = LineNone;
    for (int k = kMiddle - 4; k <= kMiddle + 4 && best != LineOpenThree; ++k) {
      if (m_Line[k] != kEmpty) continue;
      const LinePattern next = m_PatternWith(k - kMiddle);
      if (next == LineOpenFour || next == LineDoubleFour) best = LineOpenThree;
      if (next == LineFour) best = LineThree;
    }
    return best;
  }

  // A two is two stones in a window of five cells free of the opponent; an
  // open two lies in the middle four of a window of six whose ends are empty.
  LinePattern Two() const {
    for (int first = kMiddle - 4; first <= kMiddle - 1; ++first) {
      const bool ends = m_Line[first] == kEmpty && m_Line[first + 5] == kEmpty;
      if (ends && Free(first + 1, 4) && Own(first + 1, 4) == 2) return LineOpenTwo;
    }
    for (int first = kMiddle - 4; first <= kMiddle; ++first) {
      if (Free(first, 5) && Own(first, 5) == 2) return LineTwo;
    }
    return LineNone;
  }

  bool Free(int first, int count) const {
    for (int k = first; k < first + count; ++k) {
      if (m_Line[k] == kOpp || m_Line[k] == kWall) return false;
    }
    return true;
  }

  int Own(int first, int count) const {
    int own = 0;
    for (int k = first; k < first + count; ++k) own += m_Line[k] == kOwn;
    return own;
  }
};

// Whether key's cells beyond an off-board cell are off the board too: only
// such keys occur on a board.
bool Reachable(uint32_t key) {
  for (int side = -1; side <= 1; side += 2) {
    bool wall = false;
    for (int k = 1; k <= kLineReach; ++k) {
      const bool here = ((key >> LineSlot(side * k)) & 3) == kCodeWall;
      if (wall && !here) return false;
      wall = here;
    }
  }
  return true;
}

// The line of key as stone sees it, stone on the middle.
void ReadKey(uint32_t key, int stone, uint8_t* line) {
  const uint32_t own = stone ? kCodeStone1 : kCodeStone0;
  for (int k = -kLineReach; k <= kLineReach; ++k) {
    if (k == 0) continue;
    const uint32_t code = (key >> LineSlot(k)) & 3;
    line[kMiddle + k] = code == kCodeEmpty ? kEmpty : code == own ? kOwn : code == kCodeWall ? kWall : kOpp;
  }
  line[kMiddle] = kOwn;
}

FiveRule RuleFor(int rule, int black, int stone) {
  const bool exact = rule == RuleExactFive || (rule == RuleRenju && stone == black);
  return FiveRule{!exact, rule == RuleCaro};
}

int EmptyCells(uint32_t key) {
  int empty = 0;
  for (int slot = 0; slot < kLineKeyBits; slot += 2) empty += ((key >> slot) & 3) == kCodeEmpty;
  return empty;
}

}  // namespace

LinePatternTable::LinePatternTable(int rule, int black) : m_Patterns() {
  // Keys with fewer empty cells first: a key's lines with one more stone
  // are then classified before it.
  std::vector<uint32_t> order[2 * kLineReach + 1];
  for (uint32_t key = 0; key < kLineKeys; ++key) {
    if (Reachable(key)) order[EmptyCells(key)].push_back(key);
  }
  const FiveRule rules[2] = {RuleFor(rule, black, 0), RuleFor(rule, black, 1)};
  for (const std::vector<uint32_t>& keys : order) {
    for (uint32_t key : keys) {
      uint8_t both = 0;
      for (int stone = 0; stone < 2; ++stone) {
        const uint32_t own = stone ? kCodeStone1 : kCodeStone0;
        auto patternWith = [&](int k) { return Pattern(key | own << LineSlot(k), stone); };
        uint8_t line[kCells];
        ReadKey(key, stone, line);
        const LinePattern pattern = LineClassifier<decltype(patternWith)>(rules[stone], line, patternWith).Classify();
        both |= static_cast<uint8_t>(pattern << (4 * stone));
      }
      m_Patterns[key] = both;
    }
  }
}

const LinePatternTable& LinePatternTable::Of(int rule, int black) {
  // Freestyle, exact five and caro do not depend on black; renju does.
  constexpr int kTables = 5;
  static std::once_flag once[kTables];
  static const LinePatternTable* tables[kTables];
  const int index = rule == RuleExactFive ? 1 : rule == RuleCaro ? 2 : rule == RuleRenju ? 3 + (black != 0) : 0;
  // Built once and kept for the life of the process, like a constant.
  std::call_once(once[index], [&] { tables[index] = new LinePatternTable(rule, black); });
  return *tables[index];
}

}  // namespace ZQ
