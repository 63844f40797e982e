#include "gfx/zqmipchain.h"

namespace ZQ {

namespace {

const int kBytesPerPixel = 4;

bool IsPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

// Each byte of the smaller level is the rounded mean of the 2 x 2 block above
// it, channel by channel: GLU's box filter for unsigned bytes.
void Halve(int side, const uint8_t* source, uint8_t* target) {
  const int half = side / 2;
  const size_t pitch = static_cast<size_t>(side) * kBytesPerPixel;
  for (int row = 0; row < half; ++row) {
    const uint8_t* upper = source + 2 * row * pitch;
    const uint8_t* lower = upper + pitch;
    for (int column = 0; column < half; ++column, upper += 2 * kBytesPerPixel, lower += 2 * kBytesPerPixel) {
      for (int channel = 0; channel < kBytesPerPixel; ++channel) {
        const int right = channel + kBytesPerPixel;
        *target++ = static_cast<uint8_t>((upper[channel] + upper[right] + lower[channel] + lower[right] + 2) / 4);
      }
    }
  }
}

}  // namespace

int MipChain::Build(int side, const uint8_t* base) {
  m_nBaseSide = 0;
  m_Offsets.clear();
  m_Pixels.clear();
  if (!IsPowerOfTwo(side)) return 0;
  m_nBaseSide = side;

  // Step 1. One buffer for every level: a third of the base, less a little.
  size_t total = 0;
  for (int level = side / 2; level >= 1; level /= 2) {
    m_Offsets.push_back(total);
    total += static_cast<size_t>(level) * level * kBytesPerPixel;
  }
  m_Pixels.resize(total);

  // Step 2. Each level is filtered from the one above it, as GLU does.
  const uint8_t* above = base;
  for (int level = 1; level <= Count(); ++level) {
    uint8_t* pixels = m_Pixels.data() + m_Offsets[level - 1];
    Halve(Side(level - 1), above, pixels);
    above = pixels;
  }
  return 1;
}

}  // namespace ZQ
