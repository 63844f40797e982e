#include "app/zqkarvomain.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include "gfx/zqbaselayer.h"
#include "core/zqconfiginfo.h"
#include "core/zqdatapaths.h"
#include "core/zqdiag.h"
#include "core/zqstartupprofile.h"
#include "game/zqgamelayer.h"
#include "gfx/zqresourcemanager.h"
#include "screens/zquilayer.h"

namespace ZQ {

namespace {

const wchar_t kConfigPath[] = L".config";
const wchar_t kLevelPath[] = L".level";
const wchar_t kRulePath[] = L".rule";
// Where the layers see the pointer when a press ends without a click.
const float kNowhere = -1.0f;

}  // namespace

KarvoMain::KarvoMain() : m_pConfig(new ConfigInfo), m_pResources(new ResourceManager) {
  GameLayer* game = new GameLayer;
  UILayer* ui = new UILayer;
  // The game tells the player what happened through the screen above it.
  game->SetView(ui);
  m_pGameLayer = game;
  m_pUILayer = ui;
}

KarvoMain::~KarvoMain() {
  delete m_pUILayer;
  m_pUILayer = nullptr;
  delete m_pGameLayer;
  m_pGameLayer = nullptr;
  delete m_pResources;
  m_pResources = nullptr;
  delete m_pConfig;
  m_pConfig = nullptr;
}

void KarvoMain::ReplaceLayers(BaseLayer* gameLayer, BaseLayer* uiLayer) {
  delete m_pUILayer;
  delete m_pGameLayer;
  m_pGameLayer = gameLayer;
  m_pUILayer = uiLayer;
}

void KarvoMain::StoreSize(int width, int height) {
  m_nWidth = width;
  m_nHeight = height;
  m_Viewport = SceneViewport(width, height);
}

int KarvoMain::Init(int width, int height) {
  // Step 1. The size each layer lays itself out by.
  StoreSize(width, height);
  m_pGameLayer->SetClientSize(m_Viewport.width, m_Viewport.height);
  m_pUILayer->SetClientSize(m_Viewport.width, m_Viewport.height);
  // Step 2. The settings. A portable folder was chosen by its player to hold
  // them, so one that cannot ends start-up; an installed game plays on with
  // the defaults (a read-only home must not keep anyone from a game). Load
  // has said why.
  if (!LoadSettings()) return 0;
  // Step 3. The layers.
  if (!InitLayer(m_pGameLayer, "game layer")) return 0;
  if (!InitLayer(m_pUILayer, "UI layer")) return 0;
  OnSize(width, height);
  return 1;
}

int KarvoMain::LoadSettings() {
  StartupPhase phase("settings");
  if (m_pConfig->Load(kConfigPath)) {
    m_bSaveSettings = 1;
  } else if (InstalledLayout()) {
    m_bSettingsLost = 1;
  } else {
    return 0;
  }
  // A level or rule file that cannot be read means classic or freestyle,
  // without a word.
  m_pConfig->LoadLevel(kLevelPath);
  m_nLevelRead = m_pConfig->m_nLevel;
  m_pConfig->LoadRule(kRulePath);
  m_nRuleRead = m_pConfig->m_nRule;
  return 1;
}

int KarvoMain::InitLayer(BaseLayer* layer, const char* name) {
  StartupPhase phase(name);
  return layer->Init();
}

int KarvoMain::Shutdown() {
  m_pUILayer->Release();
  m_pGameLayer->Release();
  // Settings that could not be read are not written over with the defaults;
  // a save that fails has said why.
  // The level and rule files are written only for a choice changed in this
  // run: a player who keeps to classic freestyle finds no new file, nor a new
  // message where the folder takes none.
  if (m_bSaveSettings) {
    m_pConfig->Save(kConfigPath);
    if (m_pConfig->m_nLevel != m_nLevelRead) m_pConfig->SaveLevel(kLevelPath);
    if (m_pConfig->m_nRule != m_nRuleRead) m_pConfig->SaveRule(kRulePath);
  }
  if (m_bSettingsLost) {
    DiagError(L"the choices of this game could not be kept: the settings file %ls cannot be used \n",
              DataPath(kConfigPath).c_str());
  }
  return 1;
}

void KarvoMain::Render() {
  // The frame's update first: a reply that the computer found since the
  // last frame goes on the board, and a dialog it brings is dimmed under at once.
  if (GameLayer* game = GameLayer::GetSingleton()) game->Update();
  glColor4fv(m_pUILayer && m_pUILayer->HasModalDialog() ? kDimColour : kFullColour);
  if (m_pGameLayer) m_pGameLayer->Render();
  if (m_pUILayer) m_pUILayer->Render();
}

int KarvoMain::IsAnimating() const {
  return (m_pGameLayer && m_pGameLayer->IsAnimating()) || (m_pUILayer && m_pUILayer->IsAnimating());
}

void KarvoMain::OnSize(int width, int height) {
  StoreSize(width, height);
  // The clear still reaches the whole client area: black around the scene.
  glViewport(m_Viewport.x, m_Viewport.y, m_Viewport.width, m_Viewport.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  if (m_pGameLayer) m_pGameLayer->OnSize(m_Viewport.width, m_Viewport.height);
  if (m_pUILayer) m_pUILayer->OnSize(m_Viewport.width, m_Viewport.height);
}

// Offers an event to the UI layer, and to the game layer only when the UI
// layer did not consume it.
template <typename Event>
void KarvoMain::Route(Event event) {
  int consumed = 0;
  if (m_pUILayer) consumed = event(m_pUILayer);
  if (m_pGameLayer && !consumed) event(m_pGameLayer);
}

void KarvoMain::RouteMove(float x, float y) {
  Route([x, y](BaseLayer* layer) { return layer->OnMouseMove(x, y); });
}

void KarvoMain::OnMouseMove(uint16_t px, uint16_t py) {
  // Step 1. Pixels from the viewport's top-left corner; its edges count as inside.
  const int left = m_Viewport.x;
  const int top = m_nHeight - m_Viewport.y - m_Viewport.height;
  const int dx = px - left, dy = py - top;
  m_bPointerInScene = m_Viewport.height > 0 && dx >= 0 && dx <= m_Viewport.width && dy >= 0 && dy <= m_Viewport.height;
  if (!m_bPointerInScene) return;

  // Step 2. Layer units: the viewport's height is 1.0 and y grows upwards.
  const float height = static_cast<float>(m_Viewport.height);
  RouteMove(static_cast<float>(dx) / height, 1.0f - static_cast<float>(dy) / height);
}

void KarvoMain::OnMouseAway() { m_bPointerInScene = 0; }

void KarvoMain::OnMouseDown(uint16_t button) {
  if (!m_bPointerInScene) return;
  Route([button](BaseLayer* layer) { return layer->OnMouseDown(button); });
}

void KarvoMain::OnMouseUp(uint16_t button) {
  if (!m_bPointerInScene) {
    CancelPress();
    return;
  }
  Route([button](BaseLayer* layer) { return layer->OnMouseUp(button); });
}

void KarvoMain::CancelPress() { RouteMove(kNowhere, kNowhere); }

void KarvoMain::OnKey(Key key) {
  Route([key](BaseLayer* layer) { return layer->OnKey(key); });
}

}  // namespace ZQ
