#include "app/zqkarvomain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/zqbaselayer.h"
#include "core/zqconfiginfo.h"
#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqglcontext.h"
#include "tests/support/zqtempdir.h"

namespace {

// A layer that records what reaches it and consumes what it is told to.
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
  void OnSize(int width, int height) override {
    ZQ::BaseLayer::OnSize(width, height);
    Record("size");
  }
  void Render() override { Record("render"); }

  int m_bConsume = 0;

 private:
  void Record(const char* what) { m_pLog->push_back(m_strName + "." + what); }
  std::vector<std::string>* m_pLog;
  std::string m_strName;
};

class TestApp : public ZQ::KarvoMain {
 public:
  TestApp() {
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

class KarvoMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Context.Ok()) << "needs a display";
    ASSERT_EQ(1, m_App.Init(800, 600));
    m_App.m_Log.clear();
  }

  ZQTest::TempDir m_Dir;
  ZQTest::ScopedChdir m_Chdir{m_Dir.Path()};
  ZQTest::DiagCapture m_Capture;
  ZQTest::GLContext m_Context;
  TestApp m_App;
};

struct PointerCase {
  uint16_t px, py;
  float x, y;
};

TEST_F(KarvoMainTest, ConvertsPixelsToLayerUnits) {
  const PointerCase cases[] = {
      {0, 0, 0.0f, 1.0f},        // top-left pixel
      {0, 600, 0.0f, 0.0f},      // one past the bottom row
      {800, 0, 4.0f / 3.0f, 1.0f},  // one past the right column
      {400, 300, 2.0f / 3.0f, 0.5f},
      {65535, 65535, 65535.0f / 600.0f, 1.0f - 65535.0f / 600.0f},  // a negative position's low 16 bits
  };
  for (const PointerCase& c : cases) {
    m_App.OnMouseMove(c.px, c.py);
    EXPECT_FLOAT_EQ(c.x, m_App.m_pUI->GetMouseX()) << c.px << "," << c.py;
    EXPECT_FLOAT_EQ(c.y, m_App.m_pUI->GetMouseY()) << c.px << "," << c.py;
  }
}

TEST_F(KarvoMainTest, OffersEventsToTheUILayerFirstAndTheGameLayerOnlyWhenNotConsumed) {
  m_App.OnMouseMove(10, 20);
  m_App.OnMouseDown(0);
  m_App.OnMouseUp(0);
  EXPECT_EQ((std::vector<std::string>{"ui.move", "game.move", "ui.down", "game.down", "ui.up", "game.up"}),
            m_App.m_Log);

  m_App.m_Log.clear();
  m_App.m_pUI->m_bConsume = 1;
  m_App.OnMouseMove(30, 40);
  m_App.OnMouseDown(0);
  m_App.OnMouseUp(0);
  EXPECT_EQ((std::vector<std::string>{"ui.move", "ui.down", "ui.up"}), m_App.m_Log);
  EXPECT_FLOAT_EQ(10.0f / 600.0f, m_App.m_pGame->GetMouseX()) << "a consumed move leaves the game layer's pointer";
}

TEST_F(KarvoMainTest, WithoutAUILayerEverythingGoesToTheGameLayer) {
  m_App.DropUILayer();
  m_App.m_Log.clear();
  m_App.OnMouseMove(1, 2);
  m_App.OnMouseDown(0);
  m_App.OnMouseUp(0);
  m_App.Render();
  EXPECT_EQ((std::vector<std::string>{"game.move", "game.down", "game.up", "game.render"}), m_App.m_Log);
}

TEST_F(KarvoMainTest, DrawsTheGameLayerUnderTheUILayer) {
  m_App.Render();
  EXPECT_EQ((std::vector<std::string>{"game.render", "ui.render"}), m_App.m_Log);
}

TEST_F(KarvoMainTest, ResizingReachesBothLayersAndSurvivesAZeroSize) {
  m_App.OnSize(1000, 500);
  EXPECT_EQ((std::vector<std::string>{"game.size", "ui.size"}), m_App.m_Log);
  EXPECT_FLOAT_EQ(0.5f, m_App.m_pGame->GetAspect());
  EXPECT_FLOAT_EQ(2.0f, m_App.m_pUI->GetViewRect()[2]);

  m_App.OnSize(0, 0);  // minimised
  m_App.OnMouseMove(5, 5);
  m_App.OnSize(800, 600);
  EXPECT_FLOAT_EQ(4.0f / 3.0f, m_App.m_pUI->GetViewRect()[2]);
  m_App.OnMouseMove(400, 300);
  EXPECT_FLOAT_EQ(0.5f, m_App.m_pUI->GetMouseY());
}

TEST(KarvoMain, InitGivesEachLayerTheSizeTwice) {
  ZQTest::DiagCapture capture;
  ZQTest::GLContext context;
  ASSERT_TRUE(context.Ok());
  ZQTest::TempDir dir;
  ZQTest::ScopedChdir chdir(dir.Path());
  TestApp app;
  ASSERT_EQ(1, app.Init(800, 600));
  EXPECT_EQ((std::vector<std::string>{"game.size", "ui.size", "game.size", "ui.size"}), app.m_Log)
      << "once inside each layer's Init, once more at the end";
  EXPECT_FLOAT_EQ(0.75f, app.m_pGame->GetAspect());
  EXPECT_EQ(1, app.Shutdown());
}

TEST(KarvoMain, CreatesAndRegistersItsFourObjects) {
  {
    ZQ::KarvoMain app;
    EXPECT_EQ(&app, ZQ::KarvoMain::GetSingleton());
    EXPECT_NE(nullptr, ZQ::ConfigInfo::GetSingleton());
  }
  EXPECT_EQ(nullptr, ZQ::KarvoMain::GetSingleton());
  EXPECT_EQ(nullptr, ZQ::ConfigInfo::GetSingleton());
}

}  // namespace
