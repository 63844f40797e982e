// The one shape that every picture, sprite, glyph and widget is drawn as: a
// quad of four vertices (x, y, 0), 0 lower-left, 1 lower-right, 2 upper-right,
// 3 upper-left, cut into the triangles 0-1-3 and 3-1-2.
#pragma once

#include <cstdint>

namespace ZQ {

// A rectangle of layer units or of texture coordinates.
struct Rect {
  float left, bottom, right, top;
};

// The same rectangle upside down, for pictures drawn head first.
constexpr Rect FlippedVertically(const Rect& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

inline constexpr int kQuadIndexCount = 6;
inline constexpr uint16_t kQuadIndices[kQuadIndexCount] = {0, 1, 3, 3, 1, 2};

// The quad's (x, y, 0) for each vertex of rect.
void QuadVertices(const Rect& rect, float xyz[12]);
// The quad's (s, t) for each vertex of rect.
void QuadTexCoords(const Rect& rect, float st[8]);

// Indexed textured triangles from client arrays, 3 floats a position and 2 a
// texture coordinate, with the arrays switched off again afterwards; binds
// nothing and sets no colour.
void DrawTexturedTriangles(const float* xyz, const float* uv, const uint16_t* indices, int indexCount);

// The colours sprites are tinted with: full colour shows a picture as it is;
// the dim grey greys out what cannot be used just now (a disabled panel, and
// everything under a modal dialog).
inline constexpr float kFullColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr float kDimColour[4] = {0.5f, 0.5f, 0.5f, 0.8f};

// The state every sprite is drawn in: flat, filled, textures modulated by the
// current colour (so the dim grey reaches them), cut out by their alpha and
// blended over what lies below.
void SetSpriteState();
// Turns the alpha test and blending off again.
void ResetSpriteState();

}  // namespace ZQ
