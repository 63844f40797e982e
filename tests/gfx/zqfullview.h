// Draws a texture over the whole viewport with nearest sampling, so each
// texel's colour reaches the framebuffer unfiltered (alpha included: blending
// is off).
#pragma once

#include <cstdint>

namespace ZQTest {

void DrawFullView(uint32_t texture);

}  // namespace ZQTest
