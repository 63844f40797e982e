/*
 * Tests of the resource manager: it registers itself as the singleton for its lifetime, turns
 * picture files into GL textures, reports files it cannot use, frees its textures and glyph
 * textures when destroyed, and keeps one font per name. Each test gets a GL context and a
 * diagnostics capture from the fixture, and writes its picture files with FreeImage under kOut
 * before loading them. LoadTexture gives a GL texture name, or 0 with one diagnostic line when the
 * file cannot be used.
 */
#include "gfx/zqresourcemanager.h"

#include <FreeImage.h>
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "gfx/zqfont.h"
#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqglcontext.h"

namespace {

// Directory for every file the tests write; the helpers create it on demand, and the missing-file
// case names a path inside it that no helper writes.
const char* const kOut = "tests/out/resources";

// A small picture of the given depth, written in format to path under kOut.
std::wstring WritePicture(const char* name, FREE_IMAGE_FORMAT format, FREE_IMAGE_TYPE type, int bpp) {
  std::filesystem::create_directories(kOut);
  const std::string path = std::string(kOut) + "/" + name;
  // A 4 x 4 picture is enough for the manager to upload; EXPECT rather than ASSERT is used because
  // ASSERT cannot sit in a function that returns a value.
  FIBITMAP* picture = FreeImage_AllocateT(type, 4, 4, bpp);
  EXPECT_NE(picture, nullptr);
  EXPECT_TRUE(FreeImage_Save(format, picture, path.c_str(), 0));
  FreeImage_Unload(picture);
  // Wide path, since LoadTexture takes a std::wstring.
  return std::filesystem::path(path).wstring();
}

// Writes raw bytes that no picture encoder would produce; the temporary stream closes at the end
// of the statement, so the file is complete before the path is returned.
std::wstring WriteBytes(const char* name, const std::string& bytes) {
  std::filesystem::create_directories(kOut);
  const std::string path = std::string(kOut) + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return std::filesystem::path(path).wstring();
}

// Reads a file back whole, so an encoded picture's bytes can be written again under another name.
std::string Contents(const char* name) {
  std::ifstream file(std::string(kOut) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Both members are built fresh for each test, so diagnostics from one test never reach the next.
class ResourceManagerTest : public testing::Test {
 protected:
  ZQTest::GLContext m_Gl;
  ZQTest::DiagCapture m_Diag;
};

// The constructor sets the singleton and the destructor clears it, so it reads null once the scope
// ends.
TEST_F(ResourceManagerTest, RegistersItselfAsTheSingleton) {
  {
    ZQ::ResourceManager manager;
    EXPECT_EQ(ZQ::ResourceManager::GetSingleton(), &manager);
  }
  EXPECT_EQ(ZQ::ResourceManager::GetSingleton(), nullptr);
}

TEST_F(ResourceManagerTest, RecognisesAPictureByItsContentElseByItsName) {
  // glIsTexture needs a current context, so the test stops at once without one.
  ASSERT_TRUE(m_Gl.Ok());
  ZQ::ResourceManager manager;
  const std::wstring paths[] = {
      WritePicture("really-a-png.jpg", FIF_PNG, FIT_BITMAP, 32),
      // Wireless bitmaps carry no signature: only the name tells their format.
      WritePicture("by-name.wbmp", FIF_WBMP, FIT_BITMAP, 1),
  };
  for (const std::wstring& path : paths) {
    SCOPED_TRACE(testing::PrintToString(path));
    // A non-zero name, a live GL texture and empty diagnostics together mean the load succeeded.
    const uint32_t name = manager.LoadTexture(path);
    EXPECT_NE(name, 0u);
    EXPECT_TRUE(glIsTexture(name));
    EXPECT_EQ(m_Diag.Text(), L"");
  }
}

TEST_F(ResourceManagerTest, ReportsPicturesItCannotUse) {
  ASSERT_TRUE(m_Gl.Ok());
  ZQ::ResourceManager manager;
  // Written only so its bytes can be copied under an extension that names no format.
  WritePicture("signless.wbmp", FIF_WBMP, FIT_BITMAP, 1);
  const std::wstring paths[] = {
      L"tests/out/resources/missing.png",
      WriteBytes("damaged.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not the rest of a picture"),
      WriteBytes("unknown.xyz", "neither content nor name says what this is"),
      // Without its name nothing tells a wireless bitmap's format.
      WriteBytes("signless.xyz", Contents("signless.wbmp")),
  };
  for (const std::wstring& path : paths) {
    SCOPED_TRACE(testing::PrintToString(path));
    // Cleared for each path so each expected message stands alone.
    m_Diag.Clear();
    EXPECT_EQ(manager.LoadTexture(path), 0u);
    // The message carries the path exactly as passed in.
    EXPECT_EQ(m_Diag.Text(), L"load texture file " + path + L" fail. \n");
  }
}

TEST_F(ResourceManagerTest, FreesEveryTextureAndGlyphWhenDeleted) {
  ASSERT_TRUE(m_Gl.Ok());
  const std::wstring path = WritePicture("twice.png", FIF_PNG, FIT_BITMAP, 32);
  std::vector<uint32_t> names;
  {
    ZQ::ResourceManager manager;
    // No cache by path: each load makes its own texture.
    names.push_back(manager.LoadTexture(path));
    names.push_back(manager.LoadTexture(path));
    // LoadFont gives 1 on success.
    ASSERT_EQ(manager.LoadFont(L"细黑", L"Data/stxihei.ttf"), 1);
    ZQ::GlyphInfo glyph;
    // The glyph's texture comes from the manager's font, so its release is checked along with the
    // two loaded textures.
    ASSERT_EQ(manager.GetFont(L"细黑")->GetGlyph(L'棋', 18, &glyph, nullptr), 1);
    names.push_back(glyph.texture);
    EXPECT_NE(names[0], names[1]);
    for (const uint32_t name : names) EXPECT_TRUE(glIsTexture(name)) << name;
  }
  // After destruction none of the three names refers to a texture.
  for (const uint32_t name : names) EXPECT_FALSE(glIsTexture(name)) << name;
}

TEST_F(ResourceManagerTest, RegistersEachFontNameOnce) {
  ZQ::ResourceManager manager;
  ASSERT_EQ(manager.LoadFont(L"行楷", L"Data/stxingka.ttf"), 1);
  ZQ::Font* first = manager.GetFont(L"行楷");
  ASSERT_NE(first, nullptr);
  // A second load under a taken name gives 0, keeps the first font and writes nothing.
  EXPECT_EQ(manager.LoadFont(L"行楷", L"Data/stxihei.ttf"), 0);
  EXPECT_EQ(manager.GetFont(L"行楷"), first);
  EXPECT_EQ(m_Diag.Text(), L"");

  // A failed load leaves the name unregistered, so a later load under it succeeds.
  EXPECT_EQ(manager.LoadFont(L"细黑", L"Data/missing.ttf"), 0);
  EXPECT_EQ(m_Diag.Text(), L"[FreeType] new face fail, Data/missing.ttf \r\n");
  EXPECT_EQ(manager.GetFont(L"细黑"), nullptr);
  EXPECT_EQ(manager.LoadFont(L"细黑", L"Data/stxihei.ttf"), 1);
  EXPECT_NE(manager.GetFont(L"细黑"), first);
}

}  // namespace
