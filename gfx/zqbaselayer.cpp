#include "gfx/zqbaselayer.h"

#include <GL/glew.h>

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

int BaseLayer::IsAnimating() const { return 0; }

void BaseLayer::BeginLayerUnits() {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-1.0, 1.0, -1.0, 1.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glScalef(2.0f * m_fAspect, 2.0f, 1.0f);
  glTranslatef(-0.5f / m_fAspect, -0.5f, 0.0f);

  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.1f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void BaseLayer::EndLayerUnits() {
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

void BaseLayer::BindTexture(uint32_t texture) {
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void BaseLayer::UnbindTexture() {
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_TEXTURE_2D);
}

void BaseLayer::DrawQuad(const float pos[4], const float uv[4]) {
  const float xyz[12] = {pos[0], pos[2], 0.0f, pos[1], pos[2], 0.0f,
                         pos[1], pos[3], 0.0f, pos[0], pos[3], 0.0f};
  const float st[8] = {uv[0], uv[2], uv[1], uv[2], uv[1], uv[3], uv[0], uv[3]};
  static const uint16_t kIndices[6] = {0, 1, 3, 3, 1, 2};
  DrawTriangles(xyz, 4, st, kIndices, 6);
}

void BaseLayer::DrawTriangles(const float* xyz, int, const float* uv, const uint16_t* indices,
                              int indexCount) {
  DrawTexturedTriangles(xyz, uv, indices, indexCount);
}

void DrawTexturedTriangles(const float* xyz, const float* uv, const uint16_t* indices, int indexCount) {
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(3, GL_FLOAT, 12, xyz);
  glTexCoordPointer(2, GL_FLOAT, 8, uv);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, indices);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

}  // namespace ZQ
