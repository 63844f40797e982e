#include "app/zqshellhooks.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/zqrecordingapp.h"
#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqglcontext.h"
#include "tests/support/zqtempdir.h"

namespace {

using Log = std::vector<std::string>;

// The shell's own window at 800 x 600 with the recording application in it.
class WindowShell : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test context comes first: it keeps Mesa's driver loaded to the end,
    // where the leak check can still tell its allocations apart.
    ASSERT_TRUE(m_Pin.Ok()) << "needs a display";
    ASSERT_EQ(1, ZQ::Shell::OpenWindow(800, 600));
    ASSERT_EQ(1, m_App.Init(800, 600));
    m_App.m_Log.clear();
  }
  void TearDown() override {
    m_App.Shutdown();
    ZQ::Shell::CloseWindow();
  }

  // Runs passes of the loop until it ends or count passes have run; the
  // number run.
  static int RunPasses(int count) {
    int passes = 0;
    while (passes < count && ZQ::Shell::RunPass()) ++passes;
    return passes;
  }

  ZQTest::TempDir m_Dir;
  ZQTest::ScopedChdir m_Chdir{m_Dir.Path()};
  ZQTest::DiagCapture m_Capture;
  ZQTest::GLContext m_Pin;
  ZQTest::RecordingApp m_App;
};

// While the button is held X reports positions beyond the window; none of
// them reaches a layer, and a release out there is no click.
TEST_F(WindowShell, PositionsOutsideTheClientAreaReachNoLayer) {
  const struct {
    double x, y;
  } outside[] = {{-1.0, 300.0}, {-0.25, 300.0}, {800.0, 300.0}, {400.0, -3.0}, {400.0, 600.5}, {5000.0, 9000.0}};
  ZQ::Shell::OnCursorPos(400.0, 300.0);
  ZQ::Shell::OnLeftButton(1);
  m_App.m_Log.clear();
  for (const auto& p : outside) ZQ::Shell::OnCursorPos(p.x, p.y);
  EXPECT_EQ(Log{}, m_App.m_Log);
  EXPECT_FLOAT_EQ(0.5f, m_App.m_pUI->GetMouseY()) << "the last position inside stays";

  ZQ::Shell::OnLeftButton(0);
  EXPECT_EQ((Log{"ui.move", "game.move"}), m_App.m_Log) << "the press ends without a release";
  EXPECT_LT(m_App.m_pUI->GetMouseX(), 0.0f);

  m_App.m_Log.clear();
  ZQ::Shell::OnCursorPos(799.5, 599.5);
  ZQ::Shell::OnLeftButton(1);
  ZQ::Shell::OnLeftButton(0);
  EXPECT_EQ((Log{"ui.move", "game.move", "ui.down", "game.down", "ui.up", "game.up"}), m_App.m_Log)
      << "the last pixel is inside";
}

// GLFW makes up a release for a held button when the window loses focus, and
// the real release may follow later: neither is a click. The press ends the
// way a cancel does, so nothing stays pressed or dragged.
TEST_F(WindowShell, ReleasesAfterLosingFocusAreNoClick) {
  ZQ::Shell::OnCursorPos(100.0, 100.0);
  ZQ::Shell::OnLeftButton(1);
  m_App.m_Log.clear();
  ZQ::Shell::OnFocus(0);
  ZQ::Shell::OnLeftButton(0);  // made up by GLFW
  ZQ::Shell::OnFocus(1);
  ZQ::Shell::OnLeftButton(0);  // the button really let go
  EXPECT_EQ((Log{"ui.move", "game.move"}), m_App.m_Log);
  EXPECT_LT(m_App.m_pGame->GetMouseX(), 0.0f);

  // Losing focus with no button held changes nothing; the next click is whole.
  m_App.m_Log.clear();
  ZQ::Shell::OnFocus(0);
  ZQ::Shell::OnFocus(1);
  ZQ::Shell::OnCursorPos(100.0, 100.0);
  ZQ::Shell::OnLeftButton(1);
  ZQ::Shell::OnLeftButton(0);
  EXPECT_EQ((Log{"ui.move", "game.move", "ui.down", "game.down", "ui.up", "game.up"}), m_App.m_Log);
}

// A frame slower than the 100 ms tick, on a layer that animates: the loop
// still reads the window's events before the next frame, so the close request
// sent during the first frame ends it.
TEST_F(WindowShell, SlowFramesStillHonourACloseRequest) {
  const std::string close = std::string(ZQ_CLOSEWINDOW) + " " + std::to_string(ZQ::Shell::NativeWindow());
  m_App.m_pGame->m_bAnimating = 1;
  m_App.m_pGame->m_OnRender = [&close] {
    if (ZQ::Shell::FramesDrawn() == 0) {
      ASSERT_EQ(0, std::system(close.c_str()));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  };
  const int passes = RunPasses(20);
  EXPECT_LT(passes, 20) << "the loop did not end";
  EXPECT_LE(ZQ::Shell::FramesDrawn(), 2u) << "the close request waited for frames";
}

// GLFW's keys reach the application as the program's own: a press of Escape
// or either Enter, and nothing else; each asks for a frame.
TEST_F(WindowShell, HandsOnPressesOfEscapeAndEnterAsTheProgramsKeys) {
  const struct {
    int key, action;
    Log reached;
  } cases[] = {
      {GLFW_KEY_ESCAPE, GLFW_PRESS, {"ui.escape", "game.escape"}},
      {GLFW_KEY_ENTER, GLFW_PRESS, {"ui.enter", "game.enter"}},
      {GLFW_KEY_KP_ENTER, GLFW_PRESS, {"ui.enter", "game.enter"}},
      {GLFW_KEY_ESCAPE, GLFW_REPEAT, {}},
      {GLFW_KEY_ENTER, GLFW_RELEASE, {}},
      {GLFW_KEY_SPACE, GLFW_PRESS, {}},
  };
  RunPasses(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " " + std::to_string(c.action));
    m_App.m_Log.clear();
    const unsigned before = ZQ::Shell::FramesDrawn();
    ZQ::Shell::OnKey(c.key, c.action);
    EXPECT_EQ(c.reached, m_App.m_Log);
    RunPasses(1);
    EXPECT_EQ(before + (c.reached.empty() ? 0 : 1), ZQ::Shell::FramesDrawn());
  }
}

// At rest a tick draws nothing. Input, a resize or an uncovering draws at the
// next pass; while a layer animates every tick draws.
TEST_F(WindowShell, DrawsOnlyWhenThePictureWouldChange) {
  RunPasses(1);
  ASSERT_EQ(1u, ZQ::Shell::FramesDrawn()) << "the first picture";
  RunPasses(4);
  EXPECT_EQ(1u, ZQ::Shell::FramesDrawn()) << "at rest";

  const struct {
    const char* name;
    void (*change)();
  } changes[] = {
      {"a pointer move", [] { ZQ::Shell::OnCursorPos(10.0, 20.0); }},
      {"a press", [] { ZQ::Shell::OnLeftButton(1); }},
      {"a release", [] { ZQ::Shell::OnLeftButton(0); }},
      {"a resize", [] { ZQ::Shell::OnFramebufferSize(1024, 600); }},
      {"an uncovering", [] { ZQ::Shell::OnRefresh(); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    const unsigned before = ZQ::Shell::FramesDrawn();
    c.change();
    RunPasses(1);
    EXPECT_EQ(before + 1, ZQ::Shell::FramesDrawn());
    RunPasses(2);
    EXPECT_EQ(before + 1, ZQ::Shell::FramesDrawn()) << "at rest again";
  }

  // An animation draws at the ticks; other events may wake a pass between them.
  m_App.m_pGame->m_bAnimating = 1;
  const unsigned before = ZQ::Shell::FramesDrawn();
  for (int pass = 0; pass < 50 && ZQ::Shell::FramesDrawn() < before + 3; ++pass) RunPasses(1);
  EXPECT_EQ(before + 3, ZQ::Shell::FramesDrawn());
  m_App.m_pGame->m_bAnimating = 0;
  RunPasses(2);
  EXPECT_EQ(before + 3, ZQ::Shell::FramesDrawn());
}

}  // namespace
