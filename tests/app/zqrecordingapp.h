// An application object whose two layers record what reaches them, for the
// tests of the routing and of the window shell.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/zqkarvomain.h"
#include "gfx/zqbaselayer.h"

namespace ZQTest {

// A layer that records what reaches it, consumes what it is told to, says it
// animates or shows a modal dialog when told to and runs m_OnRender in every
// frame.
class RecordingLayer : public ZQ::BaseLayer {
 public:
  RecordingLayer(std::vector<std::string>* log, const char* name) : m_pLog(log), m_strName(name) {}

  int OnMouseMove(float x, float y) override {
    ZQ::BaseLayer::OnMouseMove(x, y);
    Record("move");
    return m_bConsume;
  }
  int OnMouseDown(uint16_t) override { return Record("down"), m_bConsume; }
  int OnMouseUp(uint16_t) override { return Record("up"), m_bConsume; }
  int OnKey(ZQ::Key key) override { return Record(key == ZQ::Key::Escape ? "escape" : "enter"), m_bConsume; }
  void OnSize(int width, int height) override {
    ZQ::BaseLayer::OnSize(width, height);
    Record("size");
  }
  void Render() override {
    Record("render");
    if (m_OnRender) m_OnRender();
  }
  int IsAnimating() const override { return m_bAnimating; }
  int HasModalDialog() const override { return m_bModal; }

  int m_bConsume = 0;
  int m_bAnimating = 0;
  int m_bModal = 0;
  std::function<void()> m_OnRender;

 private:
  void Record(const char* what) { m_pLog->push_back(m_strName + "." + what); }
  std::vector<std::string>* m_pLog;
  std::string m_strName;
};

// The application with a recording layer in place of each real one.
class RecordingApp : public ZQ::KarvoMain {
 public:
  RecordingApp() {
    m_pGame = new RecordingLayer(&m_Log, "game");
    m_pUI = new RecordingLayer(&m_Log, "ui");
    ReplaceLayers(m_pGame, m_pUI);
  }
  void DropUILayer() {
    ReplaceLayers(m_pGame = new RecordingLayer(&m_Log, "game"), nullptr);
    m_pUI = nullptr;
  }

  std::vector<std::string> m_Log;
  RecordingLayer* m_pGame;
  RecordingLayer* m_pUI;
};

}  // namespace ZQTest
