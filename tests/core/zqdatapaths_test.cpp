#include "core/zqdatapaths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/zqconfiginfo.h"
#include "core/zqtext.h"
#include "tests/support/zqlocale.h"
#include "tests/support/zqtempdir.h"

namespace {

// A scratch file system: a "here" folder to stand in, and program folders
// laid out as a portable folder, a build and two install prefixes.
struct DataCase {
  const char* name;
  std::vector<const char*> markers;  // folders (below the scratch folder) given the data marker
  const char* current;               // the current folder
  const char* program;               // the program's file; "" unknown
  const char* configHome;            // $XDG_CONFIG_HOME
  int decided;
  const char* root;      // the decided root, "" the current folder; "=" + path: that absolute path
  const char* settings;  // the decided settings file
  const char* locale;    // the decided catalogues' folder
  std::vector<const char*> searched;
};

void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }

// "@" stands for the scratch folder in a case's paths.
std::string Expand(const std::string& text, const std::string& scratch) {
  return text.empty() || text[0] != '@' ? text : scratch + text.substr(1);
}

class DataPathsDecision : public ::testing::TestWithParam<DataCase> {};

TEST_P(DataPathsDecision, FindsTheDataAndTheSettings) {
  const DataCase& c = GetParam();
  ZQTest::TempDir dir;
  for (const char* folder : {"@/here", "@/portable", "@/usr/games", "@/opt/bin"})
    std::filesystem::create_directories(Expand(folder, dir.Path()));
  // The player's folder has a Data/ of its own, which counts only with the game's pictures in it.
  std::filesystem::create_directories(dir.Path() + "/here/Data");
  for (const char* folder : c.markers) {
    const std::filesystem::path marker = Expand(folder, dir.Path()) + "/" + ZQ::kDataMarker;
    std::filesystem::create_directories(marker.parent_path());
    std::ofstream(marker) << "picture";
  }
  ZQ::DataPlaces places;
  places.m_strCurrentDir = Expand(c.current, dir.Path());
  places.m_strExecutable = Expand(c.program, dir.Path());
  places.m_strConfigHome = c.configHome;
  places.m_strHome = "/home/player";

  ZQ::DataPaths paths;
  paths.m_strRoot = "untouched";
  std::vector<std::string> searched;
  ASSERT_EQ(c.decided, ZQ::DecideDataPaths(places, &paths, &searched));
  std::vector<std::string> expected;
  for (const char* folder : c.searched) expected.push_back(Expand(folder, dir.Path()));
  EXPECT_EQ(expected, searched);
  if (!c.decided) return;
  EXPECT_EQ(Expand(c.root, dir.Path()), paths.m_strRoot);
  EXPECT_EQ(Expand(c.settings, dir.Path()), paths.m_strSettings);
  EXPECT_EQ(Expand(c.locale, dir.Path()), paths.m_strLocale);
  EXPECT_EQ(std::string(c.settings).find("/zqkarvo/.config") != std::string::npos, paths.m_bInstalled)
      << "installed exactly where the settings are the player's";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DataPathsDecision,
    ::testing::Values(
        // Portable: the folder that holds Data/ keeps .config, as it always has.
        DataCase{"CurrentFolder", {"@/here"}, "@/here", "@/portable/ZQKarvo", "/xdg", 1, "", ".config",
                 "@/here/Data/locale", {"@/here"}},
        DataCase{"CurrentFolderBeforeProgramFolder", {"@/here", "@/portable"}, "@/here", "@/portable/ZQKarvo",
                 "", 1, "", ".config", "@/here/Data/locale", {"@/here"}},
        DataCase{"ProgramFolder", {"@/portable"}, "@/here", "@/portable/ZQKarvo", "/xdg", 1, "@/portable",
                 "@/portable/.config", "@/portable/Data/locale", {"@/here", "@/portable"}},
        DataCase{"ProgramFolderIsTheCurrentOne", {}, "@/portable", "@/portable/ZQKarvo", "", 0, "", "",
                 "", {"@/portable", "@/share/zqkarvo"}},
        // A Data/ without the game's pictures is someone else's.
        DataCase{"ForeignDataFolder", {"@/usr/share/games/zqkarvo"}, "@/here", "@/usr/games/zqkarvo", "", 1,
                 "@/usr/share/games/zqkarvo", "/home/player/.config/zqkarvo/.config",
                 "@/usr/share/locale", {"@/here", "@/usr/games", "@/usr/share/games/zqkarvo"}},
        // Installed: the prefix's data folder, the settings under XDG_CONFIG_HOME.
        DataCase{"InstalledGame", {"@/usr/share/games/zqkarvo"}, "@/here", "@/usr/games/zqkarvo", "/xdg", 1,
                 "@/usr/share/games/zqkarvo", "/xdg/zqkarvo/.config",
                 "@/usr/share/locale", {"@/here", "@/usr/games", "@/usr/share/games/zqkarvo"}},
        DataCase{"InstalledBinConfigHomeUnset", {"@/opt/share/zqkarvo"}, "@/here", "@/opt/bin/zqkarvo", "", 1,
                 "@/opt/share/zqkarvo", "/home/player/.config/zqkarvo/.config",
                 "@/opt/share/locale", {"@/here", "@/opt/bin", "@/opt/share/zqkarvo"}},
        DataCase{"InstalledConfigHomeRelative", {"@/opt/share/zqkarvo"}, "@/here", "@/opt/bin/zqkarvo",
                 "xdg/relative", 1, "@/opt/share/zqkarvo", "/home/player/.config/zqkarvo/.config",
                 "@/opt/share/locale", {"@/here", "@/opt/bin", "@/opt/share/zqkarvo"}},
        // A games/ folder looks only under share/games/.
        DataCase{"GamesFolderWithBinLayout", {"@/usr/share/zqkarvo"}, "@/here", "@/usr/games/zqkarvo", "", 0, "",
                 "", "", {"@/here", "@/usr/games", "@/usr/share/games/zqkarvo"}},
        DataCase{"NothingFound", {}, "@/here", "@/opt/bin/zqkarvo", "", 0, "", "",
                 "", {"@/here", "@/opt/bin", "@/opt/share/zqkarvo"}},
        DataCase{"ProgramUnknown", {}, "@/here", "", "", 0, "", "", "", {"@/here"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Restores the current folder's decision after a test that sets another.
class DataPathTest : public ::testing::Test {
 protected:
  ~DataPathTest() override { ZQ::UseDataPaths(ZQ::DataPaths()); }
};

TEST_F(DataPathTest, NamesResolveAgainstTheDecision) {
  const struct {
    const char* root;
    const char* settings;
    const wchar_t* name;
    const wchar_t* path;
  } cases[] = {
      {"", ".config", L"Data/ui.png", L"Data/ui.png"},
      {"", ".config", L".config", L".config"},
      {"/usr/share/games/zqkarvo", "/xdg/zqkarvo/.config", L"Data/ui.png", L"/usr/share/games/zqkarvo/Data/ui.png"},
      {"/usr/share/games/zqkarvo", "/xdg/zqkarvo/.config", L"ZQKarvoEx.ico",
       L"/usr/share/games/zqkarvo/ZQKarvoEx.ico"},
      {"/usr/share/games/zqkarvo", "/xdg/zqkarvo/.config", L".config", L"/xdg/zqkarvo/.config"},
      {"/usr/share/games/zqkarvo", "/xdg/zqkarvo/.config", L"/tmp/x.png", L"/tmp/x.png"},
      {"/opt/zq", "/opt/zq/.config", L".config", L"/opt/zq/.config"},
      // The level and rule files lie beside the settings file, wherever that is.
      {"", ".config", L".level", L".level"},
      {"/usr/share/games/zqkarvo", "/xdg/zqkarvo/.config", L".level", L"/xdg/zqkarvo/.level"},
      {"/opt/zq", "/opt/zq/.config", L".level", L"/opt/zq/.level"},
      {"/usr/share/games/zqkarvo", "/xdg/zqkarvo/.config", L".rule", L"/xdg/zqkarvo/.rule"},
      {"/opt/zq", "/opt/zq/.config", L".rule", L"/opt/zq/.rule"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)) + " under " + c.root);
    ZQ::DataPaths paths;
    paths.m_strRoot = c.root;
    paths.m_strSettings = c.settings;
    ZQ::UseDataPaths(paths);
    EXPECT_EQ(std::wstring(c.path), ZQ::DataPath(c.name));
  }
}

TEST(DataPaths, ProcessPlacesAreThisProcessOwn) {
  const ZQ::DataPlaces places = ZQ::ProcessDataPlaces();
  EXPECT_EQ(std::filesystem::current_path().string(), places.m_strCurrentDir);
  EXPECT_EQ(std::filesystem::canonical("/proc/self/exe").string(), places.m_strExecutable);
  EXPECT_FALSE(places.m_strHome.empty());
}

// Folder names the C locale cannot spell, and how the log shows them there
// and in a UTF-8 locale: Chinese, and a byte that is no UTF-8 at all.
const struct ForeignName {
  std::string bytes;
  std::string shownInC;
  std::string shownInUtf8;
} kForeignNames[] = {
    {"\xE6\xB5\x8B\xE8\xAF\x95", "\\xE6\\xB5\\x8B\\xE8\\xAF\\x95", "\xE6\xB5\x8B\xE8\xAF\x95"},  // 测试
    {"bad\xFF", "bad\\xFF", "bad\\xFF"},
};

const char* const kLocales[] = {"C", "C.UTF-8"};

void MakeDataFolder(const std::string& folder) {
  std::filesystem::create_directories(folder + "/Data");
  std::ofstream(folder + "/" + ZQ::kDataMarker) << "picture";
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A game whose every folder lies below one named in a foreign way, portable
// or installed (the player's home there too): its data are found and its
// settings read and written by their bytes, whatever the locale.
TEST_F(DataPathTest, FoldersAreNamedByTheirBytesInEveryLocale) {
  const struct {
    const char* name;
    const char* data;      // below the foreign folder
    const char* program;   // below the foreign folder
    const char* settings;  // below the foreign folder
  } layouts[] = {
      {"portable", "", "/ZQKarvo", "/.config"},
      {"installed", "/usr/share/games/zqkarvo", "/usr/games/zqkarvo", "/home/.config/zqkarvo/.config"},
  };
  for (const ForeignName& name : kForeignNames) {
    for (const char* locale : kLocales) {
      for (const auto& layout : layouts) {
        SCOPED_TRACE(testing::PrintToString(name.bytes) + " " + layout.name + " under " + locale);
        ZQTest::TempDir dir;
        const std::string foreign = dir.Path() + "/" + name.bytes;
        MakeDataFolder(foreign + layout.data);
        ZQTest::ScopedLocale scoped(locale);
        ASSERT_TRUE(scoped.Ok());
        ZQ::DataPlaces places;
        places.m_strCurrentDir = dir.Path();
        places.m_strExecutable = foreign + layout.program;
        places.m_strHome = foreign + "/home";
        ZQ::DataPaths paths;
        std::vector<std::string> searched;
        ASSERT_EQ(1, ZQ::DecideDataPaths(places, &paths, &searched));
        ZQ::UseDataPaths(paths);

        struct stat info;
        EXPECT_EQ(0, stat(ZQ::ToNativePath(ZQ::DataPath(L"Data/bkg_main.png")).c_str(), &info));
        ZQ::ConfigInfo config;
        ASSERT_EQ(1, config.Load(L".config"));
        config.m_bPlayerFirst = 0;
        ASSERT_EQ(1, config.Save(L".config"));
        EXPECT_EQ(std::string("mlpt_zq\0\0\0\0\0\1\0\0\0", 16), ReadAll(foreign + layout.settings));
      }
    }
  }
}

// What a child that settles its data folder in folder under locale writes
// to its real standard output and error.
struct Streams {
  std::string out;
  std::string err;
};

Streams SettleInChild(const std::string& folder, const char* locale, const std::string& scratch) {
  const std::string out = scratch + "/out.txt", err = scratch + "/err.txt";
  const pid_t child = fork();
  if (child == 0) {
    // Reopened streams have no orientation yet: the test runner made stdout narrow.
    const bool ready = std::setlocale(LC_ALL, locale) && chdir(folder.c_str()) == 0 &&
                       std::freopen(out.c_str(), "w", stdout) && std::freopen(err.c_str(), "w", stderr);
    _exit(ready ? ZQ::SettleDataPaths() : 2);
  }
  int status = -1;
  EXPECT_EQ(child, waitpid(child, &status, 0));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "the child could not set itself up";
  return Streams{ReadAll(out), ReadAll(err)};
}

// The log names a data folder the locale cannot spell as itself in a UTF-8
// locale and in escapes in the C locale; the same for a folder without data.
TEST(DataPaths, TheLogNamesAForeignFolderReadablyInEveryLocale) {
  for (const ForeignName& name : kForeignNames) {
    for (const char* locale : kLocales) {
      SCOPED_TRACE(testing::PrintToString(name.bytes) + " under " + locale);
      ZQTest::TempDir dir;
      const std::string foreign = dir.Path() + "/" + name.bytes;
      MakeDataFolder(foreign);
      std::filesystem::create_directories(foreign + "/empty");
      const std::string shown =
          dir.Path() + "/" + (std::string(locale) == "C" ? name.shownInC : name.shownInUtf8);

      const Streams found = SettleInChild(foreign, locale, dir.Path());
      EXPECT_EQ("data folder: " + shown + "\nsettings folder: " + shown + "\n", found.out);
      EXPECT_EQ("", found.err);
      const Streams missing = SettleInChild(foreign + "/empty", locale, dir.Path());
      EXPECT_NE(std::string::npos, missing.err.find("\n  " + shown + "/empty\n")) << missing.err;
    }
  }
}

}  // namespace
