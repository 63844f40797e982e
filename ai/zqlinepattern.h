// What one stone makes on one line: a table over the ten cells around it,
// five each side, each empty, own, the opponent's or off the board. Built
// once per rule for both stone values, so a board keeps one key per cell and
// direction and reads both sides' patterns from it.
#pragma once

#include <cstdint>

namespace ZQ {

// A line's pattern for the side that plays its middle cell, weakest first.
enum LinePattern : uint8_t {
  LineNone = 0,
  LineTwo = 1,        // one more stone makes a three
  LineOpenTwo = 2,    // one more stone makes an open three
  LineThree = 3,      // one more stone makes a four
  LineOpenThree = 4,  // one more stone makes a straight four (or two fours)
  LineFour = 5,       // one cell makes five
  LineOpenFour = 6,   // a straight four: two cells make five
  LineDoubleFour = 7, // two fours on the one line: two cells make five
  LineFive = 8,       // a winning run
  LineOverline = 9,   // a run too long to win under the rule, and no five
  kLinePatterns = 10
};

// A line cell as the key holds it, two bits each.
enum LineCellCode : uint32_t { kCodeEmpty = 0, kCodeStone0 = 1, kCodeStone1 = 2, kCodeWall = 3 };

constexpr int kLineReach = 5;                 // cells read each side
constexpr int kLineKeyBits = 4 * kLineReach;  // two bits per cell, the middle left out
constexpr uint32_t kLineKeys = 1u << kLineKeyBits;

// The bit position of the cell at offset k (-kLineReach..kLineReach, not 0).
inline int LineSlot(int k) { return 2 * (k < 0 ? k + kLineReach : k + kLineReach - 1); }

class LinePatternTable {
 public:
  // The table of a GameRule; black is renju's stone value of black. Built on
  // first use and shared by every board afterwards.
  static const LinePatternTable& Of(int rule, int black);

  // The pattern stone (0 or 1) makes by playing the middle of key's line.
  LinePattern Pattern(uint32_t key, int stone) const { return PatternOf(m_Patterns[key], stone); }
  // Both stones' patterns in one byte, for PatternOf.
  uint8_t Patterns(uint32_t key) const { return m_Patterns[key]; }
  static LinePattern PatternOf(uint8_t patterns, int stone) {
    return static_cast<LinePattern>(stone ? patterns >> 4 : patterns & 15);
  }

 private:
  LinePatternTable(int rule, int black);
  uint8_t m_Patterns[kLineKeys];  // stone 0 in the low half, stone 1 in the high half
};

}  // namespace ZQ
