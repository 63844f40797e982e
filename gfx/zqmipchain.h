// The lower mipmap levels of a square picture, filtered on the CPU exactly as
// gluBuild2DMipmaps filters them, so they can be made away from the GL thread
// and handed to GL level by level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZQ {

class MipChain {
 public:
  // Filters the levels below a base of side x side pixels of 4 bytes each
  // (rows tightly packed, as they are at 4 bytes a pixel). 1, or 0 (and no
  // levels) when the side is not a power of two: GLU rescales such pictures
  // first, which this filter does not reproduce.
  int Build(int side, const uint8_t* base);

  // Levels below the base: level 1 is half the base's side, the last is 1 x 1.
  int Count() const { return static_cast<int>(m_Offsets.size()); }
  int Side(int level) const { return m_nBaseSide >> level; }
  const uint8_t* Pixels(int level) const { return m_Pixels.data() + m_Offsets[level - 1]; }

 private:
  int m_nBaseSide = 0;
  std::vector<size_t> m_Offsets;
  std::vector<uint8_t> m_Pixels;
};

}  // namespace ZQ
