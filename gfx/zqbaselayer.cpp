/*
 * Holds a screen layer's default behaviour and its drawing helpers: OnSize derives the aspect and
 * view rect, BeginLayerUnits and EndLayerUnits bracket a layer's drawing in layer units on both
 * matrix stacks, and quads reach the shared textured-triangle routine through DrawTriangles.
 */
#include "gfx/zqbaselayer.h"

#include <GL/glew.h>

#include "gfx/zqquad.h"

namespace ZQ {

BaseLayer::~BaseLayer() = default;

void BaseLayer::SetClientSize(int width, int height) {
  m_nClientWidth = width;
  m_nClientHeight = height;
}

int BaseLayer::Init() {
  OnSize(m_nClientWidth, m_nClientHeight);
  return 1;
}

int BaseLayer::Release() { return 1; }

void BaseLayer::OnSize(int width, int height) {
  // The aspect is height over width: 800 by 600 gives 0.75, so the view rect is 1 / 0.75, about
  // 1.333 units wide.
  m_fAspect = static_cast<float>(height) / static_cast<float>(width);
  m_ViewRect[0] = 0.0f;
  m_ViewRect[1] = 0.0f;
  m_ViewRect[2] = 1.0f / m_fAspect;
  m_ViewRect[3] = 1.0f;
}

int BaseLayer::OnMouseMove(float x, float y) {
  m_fMouseX = x;
  m_fMouseY = y;
  return 0;
}

int BaseLayer::OnMouseDown(uint16_t) { return 0; }

int BaseLayer::OnMouseUp(uint16_t) { return 0; }

int BaseLayer::OnKey(Key) { return 0; }

int BaseLayer::IsAnimating() const { return 0; }

int BaseLayer::HasModalDialog() const { return 0; }

void BaseLayer::BeginLayerUnits() {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-1.0, 1.0, -1.0, 1.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // With the translation below, layer x maps to 2 * aspect * x - 1 and y to 2y - 1, so (0, 0)
  // lands on the viewport's lower-left corner and (1 / aspect, 1) on its upper-right corner.
  glScalef(2.0f * m_fAspect, 2.0f, 1.0f);
  glTranslatef(-0.5f / m_fAspect, -0.5f, 0.0f);

  SetSpriteState();
}

void BaseLayer::EndLayerUnits() {
  ResetSpriteState();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

void BaseLayer::BindTexture(uint32_t texture) {
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void BaseLayer::UnbindTexture() {
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_TEXTURE_2D);
}

void BaseLayer::DrawQuad(const Rect& pos, const Rect& uv) {
  float xyz[12];
  float st[8];
  QuadVertices(pos, xyz);
  QuadTexCoords(uv, st);
  DrawTriangles(xyz, 4, st, kQuadIndices, kQuadIndexCount);
}

void BaseLayer::DrawTriangles(const float* xyz, int, const float* uv, const uint16_t* indices,
                              int indexCount) {
  DrawTexturedTriangles(xyz, uv, indices, indexCount);
}

}  // namespace ZQ
