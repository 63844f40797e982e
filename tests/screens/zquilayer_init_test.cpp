// The UI layer's start-up when its data files are missing or damaged, and its
// commands without a game layer.
#include "screens/zquilayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/zqkarvomain.h"
#include "tests/screens/zqscreentest.h"
#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqtempdir.h"

namespace {

// A data folder in a scratch working directory, filled as each case needs.
struct MissingDataCase {
  const char* label;
  bool fonts;
  const char* picture;  // contents of Data/ui.png; null: no such file
  const wchar_t* message;
};

const MissingDataCase kMissingDataCases[] = {
    {"no fonts", false, nullptr, L"[FreeType] new face fail, Data/stxingka.ttf"},
    {"no picture", true, nullptr, L"load texture file Data/ui.png fail. \n"},
    {"damaged picture", true, "\x89PNG\r\n\x1a\n not really", L"load texture file Data/ui.png fail. \n"},
};

TEST(UILayerInit, MissingOrDamagedDataFailsWithTheLoadersMessage) {
  namespace fs = std::filesystem;
  const fs::path data = fs::absolute("Data");
  for (const MissingDataCase& c : kMissingDataCases) {
    SCOPED_TRACE(c.label);
    ZQTest::TempDir dir;
    fs::create_directory(fs::path(dir.Path()) / "Data");
    if (c.fonts) {
      for (const char* font : {"stxingka.ttf", "stxihei.ttf"})
        fs::create_symlink(data / font, fs::path(dir.Path()) / "Data" / font);
    }
    if (c.picture) std::ofstream(fs::path(dir.Path()) / "Data" / "ui.png", std::ios::binary) << c.picture;
    ZQTest::ScopedChdir chdir(dir.Path());

    ZQTest::DiagCapture diag;
    ASSERT_TRUE(ZQTest::ScreenContext().Ok());
    ZQ::KarvoMain app;
    app.OnSize(800, 600);
    ZQ::UILayer* ui = ZQ::UILayer::GetSingleton();
    EXPECT_EQ(0, ui->Init());
    EXPECT_NE(std::wstring::npos, diag.Text().find(c.message)) << std::string(diag.Text().begin(), diag.Text().end());
    EXPECT_EQ(nullptr, ui->m_pToolbar);
    // Start-up still shuts the layer down.
    EXPECT_EQ(1, ui->Release());
  }
}

TEST(UILayerCommands, StartWithoutGameLayerDoesNothing) {
  ZQ::UILayer ui;
  EXPECT_EQ(1, ui.OnStart(nullptr));
}

}  // namespace
