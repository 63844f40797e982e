// The interface through which KarvoMain drives a screen layer, and the
// textured-quad helpers that the layers and the stones draw with.
//
// Layer units: origin at the lower-left corner of the viewport that the
// application gives the layers, y up, the viewport's height is 1.0 and its
// width is its width in pixels / its height in pixels.
#pragma once

#include <cstdint>

#include "gfx/zqkey.h"
#include "gfx/zqquad.h"
#include "gfx/zqsceneviewport.h"

namespace ZQ {

class BaseLayer {
 public:
  BaseLayer() = default;
  BaseLayer(const BaseLayer&) = delete;
  BaseLayer& operator=(const BaseLayer&) = delete;

  virtual ~BaseLayer();
  // The client size that Init applies; the application sets it before Init.
  void SetClientSize(int width, int height);
  // Applies the client size through this layer's own OnSize; 1.
  virtual int Init();
  virtual int Release();
  virtual void OnSize(int width, int height);
  // Non-zero return values of the three pointer operations mean "consumed".
  virtual int OnMouseMove(float x, float y);
  virtual int OnMouseDown(uint16_t button);
  virtual int OnMouseUp(uint16_t button);
  // A key pressed; non-zero when the layer did something with it.
  virtual int OnKey(Key key);
  virtual void Render() = 0;
  // Enables texturing and binds texture (which carries its own sampling).
  virtual void BindTexture(uint32_t texture);
  virtual void UnbindTexture();
  // One textured rectangle, through DrawTriangles.
  virtual void DrawQuad(const Rect& pos, const Rect& uv);
  // Indexed textured triangles from client arrays; binds nothing, sets no colour.
  virtual void DrawTriangles(const float* xyz, int vertexCount, const float* uv,
                             const uint16_t* indices, int indexCount);
  // 1 when the layer's picture, drawn now, would differ by itself from the
  // last frame (an animation's next frame is due), so that a frame must
  // come without input; the base layer never animates.
  virtual int IsAnimating() const;
  // 1 while the layer shows a modal dialog, under which the application dims
  // everything but the dialogs; the base layer shows none.
  virtual int HasModalDialog() const;

  float GetAspect() const { return m_fAspect; }
  const float* GetViewRect() const { return m_ViewRect; }
  float GetMouseX() const { return m_fMouseX; }
  float GetMouseY() const { return m_fMouseY; }

 protected:
  // Pushes both matrices and maps layer units onto the whole viewport, then
  // sets the state every layer's sprites need: flat, alpha-tested and blended
  // pictures tinted by the current colour (so the dim grey reaches them). EndLayerUnits undoes the blending, the alpha test and the matrices;
  // the depth test is each layer's own business.
  void BeginLayerUnits();
  void EndLayerUnits();

  int m_nClientWidth = 800;
  int m_nClientHeight = 600;
  float m_fAspect = 1.0f;                        // client height / client width
  float m_ViewRect[4] = {0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height in layer units
  float m_fMouseX = 0.0f;
  float m_fMouseY = 0.0f;
};

}  // namespace ZQ
