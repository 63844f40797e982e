// Start-up of the game layer inside the application: its two pictures, read
// from "Data" under the working directory, and the opponent it builds.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/zqkarvomain.h"
#include "game/zqgamelayer.h"
#include "tests/support/zqdiagcapture.h"
#include "tests/game/zqtestgamelayer.h"
#include "tests/support/zqtempdir.h"
#include "gfx/zqsheetlayout.h"

namespace {

enum class Picture { Missing, Damaged, Good };

void Make(const std::string& path, Picture picture) {
  if (picture == Picture::Damaged) std::ofstream(path) << "not a picture";
  if (picture != Picture::Good) return;
  FIBITMAP* bitmap = FreeImage_Allocate(1024, 1024, 32);
  ASSERT_NE(nullptr, bitmap);
  EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.c_str(), 0));
  FreeImage_Unload(bitmap);
}

struct PictureCase {
  const char* name;
  Picture background, board;
  const wchar_t* named;  // the file the message names, or null for none
};

class GameLayerStart : public ::testing::TestWithParam<PictureCase> {};

// A picture that cannot be loaded stops start-up with the loader's message
// instead of a crash; with both, the layer is ready to play.
TEST_P(GameLayerStart, NeedsBothPictures) {
  const PictureCase& c = GetParam();
  ASSERT_TRUE(ZQTest::SharedGLContext().Ok()) << "no OpenGL context (run under a virtual display)";
  ZQTest::TempDir dir;
  ZQTest::ScopedChdir into(dir.Path());
  ASSERT_EQ(0, mkdir("Data", 0755));
  Make("Data/bkg_main.png", c.background);
  Make("Data/bkg_chess.png", c.board);

  ZQTest::DiagCapture capture;
  ZQ::KarvoMain app;
  // Whether the application as a whole starts depends on the UI layer's own
  // files, which are not there; the game layer comes first.
  const int started = app.Init(800, 600);
  ZQ::GameLayer* layer = ZQ::GameLayer::GetSingleton();
  if (c.named) {
    EXPECT_EQ(0, started);
    EXPECT_NE(std::wstring::npos, capture.Text().find(std::wstring(L"load texture file ") + c.named))
        << "got: " << std::string(capture.Text().begin(), capture.Text().end());
  } else {
    EXPECT_EQ(std::wstring::npos, capture.Text().find(L"Data/bkg_"));
    EXPECT_NE(0u, layer->GetChessTexture());
    layer->NewGame();
    layer->OnMouseMove(ZQ::BoardLayout::IntersectionX(0), ZQ::BoardLayout::IntersectionY(0));
    layer->OnMouseUp(0);
    std::vector<uint8_t> board;
    layer->BuildBoard(board);
    EXPECT_EQ(223, std::count(board.begin(), board.end(), 255)) << "the opponent answered";
  }
  app.Shutdown();
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, GameLayerStart,
    ::testing::Values(
        PictureCase{"NoPictures", Picture::Missing, Picture::Missing, L"Data/bkg_main.png"},
        PictureCase{"DamagedBackground", Picture::Damaged, Picture::Good, L"Data/bkg_main.png"},
        PictureCase{"NoBoard", Picture::Good, Picture::Missing, L"Data/bkg_chess.png"},
        PictureCase{"DamagedBoard", Picture::Good, Picture::Damaged, L"Data/bkg_chess.png"},
        PictureCase{"BothPictures", Picture::Good, Picture::Good, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
