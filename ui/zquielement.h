// The root of the widget tree: one rectangle in layer units drawn as one quad.
//
// The quad is either textured from a texture rectangle or filled with four
// vertex colours. The element keeps its geometry together with the client-side
// arrays that the drawing code hands to OpenGL as they are, so drawing costs
// no per-frame computation: every setter updates exactly the array entries
// that depend on the value it sets.
//
// Vertex order and triangles are those of every quad (gfx/zqquad.h).
#pragma once

#include <cstdint>

#include "gfx/zqquad.h"

namespace ZQ {

class UIElement {
 public:
  UIElement();
  UIElement(const UIElement&) = delete;
  UIElement& operator=(const UIElement&) = delete;
  virtual ~UIElement();

  virtual void Render() = 0;

  // Position of the lower-left corner, relative to the parent's lower-left
  // corner (absolute for an element without a parent).
  void SetX(float x);
  void SetY(float y);
  void SetWidth(float w);
  void SetHeight(float h);
  float GetX() const { return m_fX; }
  float GetY() const { return m_fY; }
  float GetWidth() const { return m_fWidth; }
  float GetHeight() const { return m_fHeight; }

  // Colours are used only while no texture is set. argb is 0xAARRGGBB.
  void SetColor(uint32_t argb);
  // Each channel becomes the low 8 bits of (int)(c * 255): 1.5 wraps to 126.
  void SetColor(float r, float g, float b, float a);
  // Replaces the alpha byte of all four colours, by the same rule.
  void SetAlpha(float a);

  // texture 0 draws the vertex colours instead.
  void SetTexture(uint32_t texture, float uLeft, float vBottom, float uRight, float vTop);
  uint32_t GetTexture() const { return m_nTexture; }

  // The arrays as OpenGL reads them: 12 floats (x, y, z per vertex), 8 floats
  // (u, v per vertex), kQuadIndexCount indices, 4 colours read as B, G, R, A bytes.
  const float* GetVertices() const { return m_Vertices; }
  const float* GetTexCoords() const { return m_TexCoords; }
  const uint16_t* GetIndices() const { return kQuadIndices; }
  const uint32_t* GetColors() const { return m_Colors; }

 protected:
  float m_fX = 0.0f;
  float m_fY = 0.0f;
  float m_fWidth = 0.0f;
  float m_fHeight = 0.0f;
  uint32_t m_nTexture = 0;
  float m_Vertices[12] = {};
  float m_TexCoords[8] = {};
  uint32_t m_Colors[4] = {0xEEFFFFFFu, 0xEEFFFFFFu, 0xEEFFFFFFu, 0xEEFFFFFFu};
};

}  // namespace ZQ
