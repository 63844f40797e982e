/*
 * Fills a quad's position and texture-coordinate arrays from a rectangle, draws indexed triangles
 * from such arrays, and switches the sprite drawing state on and off. A caller sets the sprite
 * state, fills both arrays from rectangles, draws them with kQuadIndices, then resets.
 */
#include "gfx/zqquad.h"

#include <GL/glew.h>

namespace ZQ {

void QuadVertices(const Rect& r, float xyz[12]) {
  // Corners go lower-left, lower-right, upper-right, upper-left, the order kQuadIndices expects.
  const float vertices[12] = {r.left,  r.bottom, 0.0f, r.right, r.bottom, 0.0f,
                              r.right, r.top,    0.0f, r.left,  r.top,    0.0f};
  for (int i = 0; i < 12; ++i) xyz[i] = vertices[i];
}

void QuadTexCoords(const Rect& r, float st[8]) {
  const float coords[8] = {r.left, r.bottom, r.right, r.bottom, r.right, r.top, r.left, r.top};
  for (int i = 0; i < 8; ++i) st[i] = coords[i];
}

void DrawTexturedTriangles(const float* xyz, const float* uv, const uint16_t* indices, int indexCount) {
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  // The strides are 12 and 8 bytes, 3 and 2 floats, so both arrays must be tightly packed.
  glVertexPointer(3, GL_FLOAT, 12, xyz);
  glTexCoordPointer(2, GL_FLOAT, 8, uv);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, indices);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

void SetSpriteState() {
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_ALPHA_TEST);
  // Texels with alpha 0.1 or less are discarded outright, before blending.
  glAlphaFunc(GL_GREATER, 0.1f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Lighting, culling, polygon mode and texture environment stay as SetSpriteState left them.
void ResetSpriteState() {
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
}

}  // namespace ZQ
