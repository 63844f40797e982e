// The application object: owns the settings, the resource manager and the two
// screen layers, turns pixel positions into layer units, offers every pointer
// event to the UI layer first and draws the game layer under the UI layer.
#pragma once

#include <cstdint>

#include "core/zqsingleton.h"

namespace ZQ {

class ConfigInfo;
class ResourceManager;
class GameLayer;
class UILayer;
class BaseLayer;

class KarvoMain : public Singleton<KarvoMain> {
 public:
  KarvoMain();
  virtual ~KarvoMain();

  // 1 when settings and both layers are ready; 0 at the first failure, with
  // the earlier steps left as they are (Shutdown and delete still follow).
  int Init(int width, int height);
  // Releases the UI layer, then the game layer, then writes the settings; 1.
  int Shutdown();
  virtual void Render();
  void OnSize(int width, int height);
  // px, py in client pixels from the top-left corner.
  void OnMouseMove(uint16_t px, uint16_t py);
  void OnMouseDown(uint16_t button);
  void OnMouseUp(uint16_t button);

  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }

 protected:
  // For tests that drive the routing with layers of their own: the object
  // owns whatever it is given here, exactly as it owns the real layers.
  void ReplaceLayers(BaseLayer* gameLayer, BaseLayer* uiLayer);

 private:
  void StoreSize(int width, int height);
  template <typename Event>
  void Route(Event event);

  int m_nWidth = 0;
  int m_nHeight = 0;
  float m_fAspect = 0.0f;  // m_nHeight / m_nWidth
  ConfigInfo* m_pConfig = nullptr;
  ResourceManager* m_pResources = nullptr;
  BaseLayer* m_pGameLayer = nullptr;
  BaseLayer* m_pUILayer = nullptr;
};

}  // namespace ZQ
