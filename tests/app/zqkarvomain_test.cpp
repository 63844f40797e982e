#include "app/zqkarvomain.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/zqbaselayer.h"
#include "core/zqconfiginfo.h"
#include "core/zqdatapaths.h"
#include "game/zqchessobject.h"
#include "game/zqgamelayer.h"
#include "gfx/zqsheetlayout.h"
#include "screens/zqaboutdlg.h"
#include "screens/zquilayer.h"
#include "ui/zquibutton.h"
#include "tests/support/zqrunninggame.h"
#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqglcontext.h"
#include "tests/support/zqtempdir.h"
#include "tests/app/zqrecordingapp.h"

namespace {

using ZQTest::RecordingApp;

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
  RecordingApp m_App;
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
  EXPECT_FLOAT_EQ(0.75f, m_App.m_pGame->GetAspect()) << "the layers keep the 4:3 scene";
  EXPECT_FLOAT_EQ(4.0f / 3.0f, m_App.m_pUI->GetViewRect()[2]);

  m_App.OnSize(0, 0);  // minimised
  m_App.OnMouseMove(5, 5);
  m_App.OnSize(800, 600);
  EXPECT_FLOAT_EQ(4.0f / 3.0f, m_App.m_pUI->GetViewRect()[2]);
  m_App.OnMouseMove(400, 300);
  EXPECT_FLOAT_EQ(0.5f, m_App.m_pUI->GetMouseY());
}

// The scene's viewport and its pixels' layer units at windows of several
// shapes: the largest centred 4:3 rectangle of whole 4 x 3 pixel blocks.
struct SceneCase {
  const char* name;
  int width, height;
  int viewport[4];  // x, y from the bottom, width, height
};

const SceneCase kScenes[] = {
    {"4:3, the whole window", 800, 600, {0, 0, 800, 600}},
    {"16:9, black left and right", 1280, 720, {160, 0, 960, 720}},
    {"3:4, black above and below", 600, 800, {0, 175, 600, 450}},
    {"a pixel too wide and high", 801, 601, {0, 0, 800, 600}},
    {"the smallest window", 640, 480, {0, 0, 640, 480}},
};

TEST_F(KarvoMainTest, ShowsTheWhole4To3SceneCentredInAnyWindow) {
  for (const SceneCase& c : kScenes) {
    SCOPED_TRACE(c.name);
    m_App.OnSize(c.width, c.height);
    int viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector<int>(c.viewport, c.viewport + 4), std::vector<int>(viewport, viewport + 4));
    EXPECT_EQ(0.75f, m_App.m_pGame->GetAspect());
    EXPECT_EQ(ZQ::kSceneWidth, m_App.m_pUI->GetViewRect()[2]);

    // The viewport's corners, counted from the window's top-left pixel.
    const int left = c.viewport[0], top = c.height - c.viewport[1] - c.viewport[3];
    const int right = left + c.viewport[2], bottom = top + c.viewport[3];
    const PointerCase inside[] = {
        {static_cast<uint16_t>(left), static_cast<uint16_t>(top), 0.0f, 1.0f},
        {static_cast<uint16_t>(right), static_cast<uint16_t>(bottom), ZQ::kSceneWidth, 0.0f},
        {static_cast<uint16_t>((left + right) / 2), static_cast<uint16_t>((top + bottom) / 2), 2.0f / 3.0f, 0.5f},
    };
    for (const PointerCase& p : inside) {
      m_App.OnMouseMove(p.px, p.py);
      EXPECT_NEAR(p.x, m_App.m_pGame->GetMouseX(), 1e-6) << p.px << "," << p.py;
      EXPECT_NEAR(p.y, m_App.m_pGame->GetMouseY(), 1e-6) << p.px << "," << p.py;
    }

    // Beside the scene (in the black, or the low 16 bits of a position left
    // of the window) the pointer reaches no layer.
    m_App.m_Log.clear();
    m_App.OnMouseMove(static_cast<uint16_t>(right + 1), static_cast<uint16_t>(top));
    m_App.OnMouseMove(static_cast<uint16_t>(left), static_cast<uint16_t>(bottom + 1));
    m_App.OnMouseMove(65535, 65535);
    EXPECT_TRUE(m_App.m_Log.empty()) << m_App.m_Log.front();
  }
}

TEST_F(KarvoMainTest, APressEndsWithoutAClickWhenThePointerIsAwayOrTheShellCancelsIt) {
  struct Case {
    const char* name;
    void (*end)(ZQ::KarvoMain&);
  };
  const Case cases[] = {
      {"released beside the scene", [](ZQ::KarvoMain& app) {
         app.OnMouseMove(1200, 300);
         app.OnMouseUp(0);
       }},
      {"released outside the window", [](ZQ::KarvoMain& app) {
         app.OnMouseAway();
         app.OnMouseUp(0);
       }},
      {"cancelled", [](ZQ::KarvoMain& app) { app.CancelPress(); }},
  };
  m_App.OnSize(1280, 720);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_App.OnMouseMove(640, 360);
    m_App.m_Log.clear();
    m_App.OnMouseDown(0);
    c.end(m_App);
    EXPECT_EQ((std::vector<std::string>{"ui.down", "game.down", "ui.move", "game.move"}), m_App.m_Log);
    EXPECT_LT(m_App.m_pUI->GetMouseX(), 0.0f) << "the layers see the pointer go far away";
    EXPECT_LT(m_App.m_pUI->GetMouseY(), 0.0f);
  }

  // With the pointer away a press reaches no layer either.
  m_App.OnMouseAway();
  m_App.m_Log.clear();
  m_App.OnMouseDown(0);
  EXPECT_TRUE(m_App.m_Log.empty());
}

TEST_F(KarvoMainTest, OffersKeysToTheUILayerFirstWhereverThePointerIs) {
  m_App.OnMouseAway();
  m_App.OnKey(ZQ::Key::Escape);
  m_App.OnKey(ZQ::Key::Enter);
  EXPECT_EQ((std::vector<std::string>{"ui.escape", "game.escape", "ui.enter", "game.enter"}), m_App.m_Log);

  m_App.m_Log.clear();
  m_App.m_pUI->m_bConsume = 1;
  m_App.OnKey(ZQ::Key::Enter);
  EXPECT_EQ((std::vector<std::string>{"ui.enter"}), m_App.m_Log);
}

// Until the picture stops changing by itself, frames must go on: while a layer animates.
TEST_F(KarvoMainTest, AnimatesWhileALayerDoes) {
  m_App.Render();
  EXPECT_EQ(0, m_App.IsAnimating());
  m_App.m_pGame->m_bAnimating = 1;
  EXPECT_EQ(1, m_App.IsAnimating());
  m_App.m_pGame->m_bAnimating = 0;
  m_App.m_pUI->m_bAnimating = 1;
  EXPECT_EQ(1, m_App.IsAnimating());
}

// Each frame states its colour: both layers draw in the dim grey while the UI
// layer shows a modal dialog, from the frame that shows it on, and in full
// colour otherwise, whatever colour the last frame ended in.
TEST_F(KarvoMainTest, DrawsBothLayersDimmedWhileTheUILayerShowsAModalDialog) {
  std::vector<std::vector<float>> seen;
  const auto record = [&seen] {
    std::vector<float> colour(4);
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    seen.push_back(colour);
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);  // left behind for the next frame
  };
  m_App.m_pGame->m_OnRender = record;
  m_App.m_pUI->m_OnRender = record;
  m_App.Render();
  m_App.m_pUI->m_bModal = 1;
  m_App.Render();
  EXPECT_EQ(0, m_App.IsAnimating()) << "no frame to wait for";
  m_App.m_pUI->m_bModal = 0;
  m_App.Render();

  const std::vector<float> full = {1.0f, 1.0f, 1.0f, 1.0f};
  const std::vector<float> dim(ZQ::kDimColour, ZQ::kDimColour + 4);
  const std::vector<float> leftBehind = {0.1f, 0.2f, 0.3f, 0.4f};
  EXPECT_EQ(seen, (std::vector<std::vector<float>>{full, leftBehind, dim, leftBehind, full, leftBehind}))
      << "the application sets the colour under the game layer; the UI layer draws on in what it finds";
}

// The player's click on an intersection puts the stone there, whatever the
// window's shape.
TEST(KarvoMainScene, AClickLandsOnTheIntersectionUnderThePointer) {
  ZQTest::RunningGame running;
  ASSERT_TRUE(running.Ready());
  ZQ::KarvoMain& app = running.App();
  ZQ::GameLayer* game = ZQ::GameLayer::GetSingleton();
  const struct {
    int width, height;
    int x, y;  // the intersection, x from the left, y from the bottom
  } cases[] = {
      {800, 600, 7, 7}, {1280, 720, 0, 0}, {1280, 720, 13, 2}, {600, 800, 14, 14}, {600, 800, 1, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.x) + "," +
                 std::to_string(c.y));
    app.OnSize(c.width, c.height);
    int viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int top = c.height - viewport[1] - viewport[3];
    const float lx = ZQ::BoardLayout::IntersectionX(c.x), ly = ZQ::BoardLayout::IntersectionY(c.y);
    game->NewGame();
    app.OnMouseMove(static_cast<uint16_t>(std::lround(viewport[0] + lx * viewport[3])),
                    static_cast<uint16_t>(std::lround(top + (1.0f - ly) * viewport[3])));
    app.OnMouseDown(0);
    app.OnMouseUp(0);
    const ZQ::ChessObject* stone = game->GetStone(c.x, c.y);
    ASSERT_NE(nullptr, stone);
    EXPECT_EQ(2, stone->GetState()) << "the player's white stone";
  }
}

// At rest the picture stays as it is; only a burning stone asks for frames
// without input.
TEST(KarvoMainScene, AsksForFramesOnlyWhileAStoneBurns) {
  ZQTest::RunningGame running;
  ASSERT_TRUE(running.Ready());
  ZQ::KarvoMain& app = running.App();
  ZQ::GameLayer* game = ZQ::GameLayer::GetSingleton();
  running.Frame();
  EXPECT_EQ(0, app.IsAnimating()) << "the start screen";

  ZQ::UILayer::GetSingleton()->m_pAboutDlg->Show();
  running.Frame();
  EXPECT_EQ(0, app.IsAnimating()) << "dimmed in the dialog's first frame";
  ZQ::UILayer::GetSingleton()->m_pAboutDlg->Hide();
  running.Frame();
  EXPECT_EQ(0, app.IsAnimating()) << "in full colour again";

  game->NewGame();
  ASSERT_EQ(1, game->PlaceStone(7, 7, ZQ::GameLayer::kWhitePool));
  running.Frame();
  EXPECT_EQ(0, app.IsAnimating()) << "mid-game";
  ASSERT_EQ(1, game->MarkStone(7, 7, L"fire", 1));
  EXPECT_EQ(1, app.IsAnimating()) << "a burning stone";
  game->EndGame();
  EXPECT_EQ(0, app.IsAnimating()) << "the game left: its stones are not shown";
}

std::vector<uint32_t> ReadFrame() {
  std::vector<uint32_t> pixels(800 * 600);
  glReadPixels(0, 0, 800, 600, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
  return pixels;
}

// Every picture and glyph samples from its first use as it does for good, and
// the dim comes with the dialog: a picture's first frame is the one that stays.
TEST(KarvoMainScene, TheFirstFrameOfAPictureIsTheOneThatStays) {
  ZQTest::RunningGame running;
  ASSERT_TRUE(running.Ready());
  const struct {
    const char* name;
    std::function<void()> change;
  } pictures[] = {
      {"the start screen", [] {}},
      {"the about dialog", [] { ZQ::UILayer::GetSingleton()->m_pAboutDlg->Show(); }},
  };
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    picture.change();
    running.Frame();
    const std::vector<uint32_t> first = ReadFrame();
    running.Frame();
    EXPECT_TRUE(first == ReadFrame());
  }
}

// What the shell does when the window loses focus with the button held on
// the start button: the button lets go of its pressed look and no game starts.
TEST(KarvoMainScene, ACancelledPressOnTheStartButtonLetsGoAndStartsNothing) {
  ZQTest::RunningGame running;
  ASSERT_TRUE(running.Ready());
  ZQ::KarvoMain& app = running.App();
  const ZQ::UIButton* start = ZQ::UILayer::GetSingleton()->m_pBtnStart;
  app.OnMouseMove(690, 270);
  app.OnMouseDown(0);
  EXPECT_FLOAT_EQ(795 / 1024.0f, start->GetTexCoords()[0]) << "pressed";
  app.CancelPress();
  EXPECT_FLOAT_EQ(345 / 1024.0f, start->GetTexCoords()[0]) << "normal again";
  EXPECT_EQ(0, ZQ::GameLayer::GetSingleton()->IsPlaying());
}

TEST(KarvoMain, InitGivesEachLayerTheSizeTwice) {
  ZQTest::DiagCapture capture;
  ZQTest::GLContext context;
  ASSERT_TRUE(context.Ok());
  ZQTest::TempDir dir;
  ZQTest::ScopedChdir chdir(dir.Path());
  RecordingApp app;
  ASSERT_EQ(1, app.Init(800, 600));
  EXPECT_EQ((std::vector<std::string>{"game.size", "ui.size", "game.size", "ui.size"}), app.m_Log)
      << "once inside each layer's Init, once more at the end";
  EXPECT_FLOAT_EQ(0.75f, app.m_pGame->GetAspect());
  EXPECT_EQ(1, app.Shutdown());
}

// Settings that cannot be used, in an installed game's layout or a portable
// folder's; every message is the whole of what the capture holds.
class KarvoMainSettings : public ::testing::Test {
 protected:
  ~KarvoMainSettings() override { ZQ::UseDataPaths(ZQ::DataPaths()); }

  // The settings file at path below the scratch folder, for the layout given.
  std::wstring UseSettings(const std::string& path, bool installed) {
    ZQ::DataPaths paths;
    paths.m_strRoot = m_Dir.Path();
    paths.m_strSettings = m_Dir.Path() + path;
    paths.m_bInstalled = installed;
    ZQ::UseDataPaths(paths);
    return std::wstring(paths.m_strSettings.begin(), paths.m_strSettings.end());
  }
  // A regular file where the settings' folder should be.
  std::wstring UseUnusableSettings(bool installed) {
    std::ofstream(m_Dir.Path() + "/home") << "a file";
    return UseSettings("/home/zqkarvo/.config", installed);
  }

  ZQTest::DiagCapture m_Capture;
  ZQTest::GLContext m_Context;
  ZQTest::TempDir m_Dir;
  RecordingApp m_App;
};

TEST_F(KarvoMainSettings, AnInstalledGamePlaysWithTheDefaultsAndSaysAtTheEndThatNothingWasKept) {
  ASSERT_TRUE(m_Context.Ok()) << "needs a display";
  const std::wstring path = UseUnusableSettings(true);
  ASSERT_EQ(1, m_App.Init(800, 600));
  EXPECT_EQ(L"cannot read or create the settings file " + path + L": Not a directory \n", m_Capture.Text());
  EXPECT_EQ(1, ZQ::ConfigInfo::GetSingleton()->m_bPlayerFirst);
  EXPECT_EQ(1, ZQ::ConfigInfo::GetSingleton()->m_bPlayerWhite);
  m_Capture.Clear();
  EXPECT_EQ(1, m_App.Shutdown());
  EXPECT_EQ(L"the choices of this game could not be kept: the settings file " + path + L" cannot be used \n",
            m_Capture.Text());
}

TEST_F(KarvoMainSettings, APortableFolderThatCannotHoldTheSettingsEndsStartUp) {
  ASSERT_TRUE(m_Context.Ok()) << "needs a display";
  const std::wstring path = UseUnusableSettings(false);
  EXPECT_EQ(0, m_App.Init(800, 600));
  EXPECT_EQ(L"cannot read or create the settings file " + path + L": Not a directory \n", m_Capture.Text());
  m_Capture.Clear();
  m_App.Shutdown();
  EXPECT_EQ(L"", m_Capture.Text()) << "start-up ended with the settings message alone";
}

TEST_F(KarvoMainSettings, ASaveThatFailsAtTheEndSaysWhy) {
  ASSERT_TRUE(m_Context.Ok()) << "needs a display";
  const std::wstring path = UseSettings("/.config", false);
  std::ofstream(m_Dir.Path() + "/.config") << std::string("mlpt_zq\0\0\0\0\0\0\0\0\0", 16);
  ASSERT_EQ(0, chmod((m_Dir.Path() + "/.config").c_str(), 0444));
  ASSERT_EQ(1, m_App.Init(800, 600));
  EXPECT_EQ(0, ZQ::ConfigInfo::GetSingleton()->m_bPlayerFirst) << "read as usual";
  m_Capture.Clear();
  EXPECT_EQ(1, m_App.Shutdown()) << "the game itself ended well";
  EXPECT_EQ(L"cannot save the settings file " + path + L": Permission denied \n", m_Capture.Text());
}

// The level and the rule are read at start-up from their files beside the
// settings and written back there at the end, the settings file keeping its
// 16 bytes.
TEST_F(KarvoMainSettings, TheLevelAndRuleAreKeptBesideTheSettings) {
  ASSERT_TRUE(m_Context.Ok()) << "needs a display";
  UseSettings("/zqkarvo/.config", true);
  ASSERT_EQ(0, mkdir((m_Dir.Path() + "/zqkarvo").c_str(), 0700));
  std::ofstream(m_Dir.Path() + "/zqkarvo/.level") << std::string("zqlv\2", 5);
  std::ofstream(m_Dir.Path() + "/zqkarvo/.rule") << std::string("zqru\1", 5);
  ASSERT_EQ(1, m_App.Init(800, 600));
  EXPECT_EQ(ZQ::kLevelMaster, ZQ::ConfigInfo::GetSingleton()->m_nLevel);
  EXPECT_EQ(ZQ::kRuleRenju, ZQ::ConfigInfo::GetSingleton()->m_nRule);
  ZQ::ConfigInfo::GetSingleton()->m_nLevel = ZQ::kLevelAdvanced;
  ZQ::ConfigInfo::GetSingleton()->m_nRule = ZQ::kRuleExactFive;
  EXPECT_EQ(1, m_App.Shutdown());
  EXPECT_EQ(L"", m_Capture.Text());
  std::ifstream level(m_Dir.Path() + "/zqkarvo/.level", std::ios::binary);
  EXPECT_EQ(std::string("zqlv\1", 5), std::string(std::istreambuf_iterator<char>(level), {}));
  std::ifstream rule(m_Dir.Path() + "/zqkarvo/.rule", std::ios::binary);
  EXPECT_EQ(std::string("zqru\2", 5), std::string(std::istreambuf_iterator<char>(rule), {}));
  struct stat info;
  ASSERT_EQ(0, stat((m_Dir.Path() + "/zqkarvo/.config").c_str(), &info));
  EXPECT_EQ(16, info.st_size);
}

// A run that leaves the level and rule as it found them writes neither
// file: a classic freestyle player's folder holds .config alone, as it
// always did.
TEST_F(KarvoMainSettings, AnUnchangedLevelWritesNoFile) {
  ASSERT_TRUE(m_Context.Ok()) << "needs a display";
  UseSettings("/.config", false);
  ASSERT_EQ(1, m_App.Init(800, 600));
  EXPECT_EQ(1, m_App.Shutdown());
  EXPECT_EQ(L"", m_Capture.Text());
  EXPECT_TRUE(std::ifstream(m_Dir.Path() + "/.config").good());
  EXPECT_FALSE(std::ifstream(m_Dir.Path() + "/.level").good());
  EXPECT_FALSE(std::ifstream(m_Dir.Path() + "/.rule").good());
}

// Closing the window while the computer thinks: the think ends and the
// settings, level included, are saved as at any other close. How long the
// close takes is measured, not judged: the benchmark's business.
TEST(KarvoMainScene, ClosingDuringAThinkEndsItAndKeepsTheSettings) {
  ZQTest::RunningGame running;
  ASSERT_TRUE(running.Ready());
  ZQ::KarvoMain& app = running.App();
  ZQ::ConfigInfo::GetSingleton()->m_nLevel = ZQ::kLevelMaster;
  ZQ::UILayer::GetSingleton()->OnStart(nullptr);
  uint16_t px, py;
  ZQTest::RunningGame::IntersectionPixel(7, 7, &px, &py);
  app.OnMouseMove(px, py);
  app.OnMouseDown(0);
  app.OnMouseUp(0);
  ZQ::GameLayer* game = ZQ::GameLayer::GetSingleton();
  // No frame has fetched the reply, so the think is still on, whether or
  // not the search has answered yet.
  ASSERT_EQ(1, game->IsThinking());

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(1, app.Shutdown());
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  RecordProperty("close_during_think_us", static_cast<int>(us.count()));
  EXPECT_EQ(0, game->IsThinking());
  std::ifstream level(".level", std::ios::binary);
  EXPECT_EQ(std::string("zqlv\2", 5), std::string(std::istreambuf_iterator<char>(level), {}));
  struct stat info;
  ASSERT_EQ(0, stat(".config", &info));
  EXPECT_EQ(16, info.st_size);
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
