#include "app/zqkarvomain.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include "gfx/zqbaselayer.h"
#include "core/zqconfiginfo.h"
#include "game/zqgamelayer.h"
#include "gfx/zqresourcemanager.h"
#include "screens/zquilayer.h"

namespace ZQ {

namespace {
const wchar_t kConfigPath[] = L".config";
}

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
  m_fAspect = static_cast<float>(height) / static_cast<float>(width);
}

int KarvoMain::Init(int width, int height) {
  StoreSize(width, height);
  m_pGameLayer->SetClientSize(width, height);
  m_pUILayer->SetClientSize(width, height);
  if (!m_pConfig->Load(kConfigPath)) return 0;
  if (!m_pGameLayer->Init()) return 0;
  if (!m_pUILayer->Init()) return 0;
  OnSize(width, height);
  return 1;
}

int KarvoMain::Shutdown() {
  m_pUILayer->Release();
  m_pGameLayer->Release();
  m_pConfig->Save(kConfigPath);
  return 1;
}

void KarvoMain::Render() {
  if (m_pGameLayer) m_pGameLayer->Render();
  if (m_pUILayer) m_pUILayer->Render();
}

void KarvoMain::OnSize(int width, int height) {
  StoreSize(width, height);
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  if (m_pGameLayer) m_pGameLayer->OnSize(width, height);
  if (m_pUILayer) m_pUILayer->OnSize(width, height);
}

// Offers an event to the UI layer, and to the game layer only when the UI
// layer did not consume it.
template <typename Event>
void KarvoMain::Route(Event event) {
  int consumed = 0;
  if (m_pUILayer) consumed = event(m_pUILayer);
  if (m_pGameLayer && !consumed) event(m_pGameLayer);
}

void KarvoMain::OnMouseMove(uint16_t px, uint16_t py) {
  // Layer units: the client height is 1.0 and y grows upwards.
  float x = static_cast<float>(px) / (static_cast<float>(m_nWidth) * m_fAspect);
  float y = 1.0f - static_cast<float>(py) / static_cast<float>(m_nHeight);
  Route([x, y](BaseLayer* layer) { return layer->OnMouseMove(x, y); });
}

void KarvoMain::OnMouseDown(uint16_t button) {
  Route([button](BaseLayer* layer) { return layer->OnMouseDown(button); });
}

void KarvoMain::OnMouseUp(uint16_t button) {
  Route([button](BaseLayer* layer) { return layer->OnMouseUp(button); });
}

}  // namespace ZQ
