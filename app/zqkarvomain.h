// The application object: owns the settings, the resource manager and the two
// screen layers, turns pixel positions into layer units, offers every pointer
// event and key to the UI layer first and draws the game layer under the UI
// layer, dimmed while the UI layer shows a modal dialog.
//
// The layers see a 4:3 scene whatever the window's shape: the largest 4:3
// viewport that fits the client area, centred, with black around it. In a
// 4:3 window that is the whole client area.
#pragma once

#include <cstdint>

#include "core/zqsingleton.h"
#include "gfx/zqkey.h"
#include "gfx/zqsceneviewport.h"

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
  // Settings that cannot be used end start-up only in a portable folder: an
  // installed game plays on with the defaults.
  int Init(int width, int height);
  // Releases the UI layer, then the game layer, then writes the settings that
  // Init read, and the level when it changed (or says that they could not be
  // kept, in an installed game that played without them); 1, the game itself
  // having ended well.
  int Shutdown();
  // The game's update (a reply the computer found goes on the board), then
  // both layers, in full colour or, while the UI layer shows a modal dialog,
  // in the dim grey (which the dialogs and the pointer draw over in full
  // colour), from the frame that first shows the dialog on.
  virtual void Render();
  // 1 when the next frame would not look like the last although no input
  // came: a layer animates.
  int IsAnimating() const;
  void OnSize(int width, int height);
  // px, py in client pixels from the top-left corner. A position outside the
  // scene reaches no layer; it leaves the pointer away from the scene.
  void OnMouseMove(uint16_t px, uint16_t py);
  // The pointer is somewhere outside the client area.
  void OnMouseAway();
  // Presses and releases go where the last position inside the scene left
  // the pointer. A press with the pointer away reaches no layer; a release
  // with it away ends the press as CancelPress does.
  void OnMouseDown(uint16_t button);
  void OnMouseUp(uint16_t button);
  // Ends a press without a click: the layers see the pointer go far outside
  // the scene, so a drag stops and a pressed button lets go.
  void CancelPress();
  // A key pressed, wherever the pointer is.
  void OnKey(Key key);

  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }

 protected:
  // For tests that drive the routing with layers of their own: the object
  // owns whatever it is given here, exactly as it owns the real layers.
  void ReplaceLayers(BaseLayer* gameLayer, BaseLayer* uiLayer);

 private:
  // Reads the settings and the level: 0 when start-up must end.
  int LoadSettings();
  // The layer's Init, timed for the start-up profile.
  static int InitLayer(BaseLayer* layer, const char* name);
  // Stores the client size and places the scene's viewport in it.
  void StoreSize(int width, int height);
  void RouteMove(float x, float y);
  template <typename Event>
  void Route(Event event);

  int m_nWidth = 0;
  int m_nHeight = 0;
  Viewport m_Viewport{0, 0, 0, 0};  // the scene's, in window pixels
  int m_bPointerInScene = 1;
  int m_bSaveSettings = 0;    // Init read or created the settings file: Shutdown writes it
  int m_bSettingsLost = 0;    // an installed game plays without it: Shutdown says so
  int m_nLevelRead = 0;       // the level as Init read it: Shutdown writes only a changed one
  int m_nRuleRead = 0;        // the rule as Init read it, likewise
  ConfigInfo* m_pConfig = nullptr;
  ResourceManager* m_pResources = nullptr;
  BaseLayer* m_pGameLayer = nullptr;
  BaseLayer* m_pUILayer = nullptr;
};

}  // namespace ZQ
