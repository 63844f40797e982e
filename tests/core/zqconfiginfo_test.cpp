#include "core/zqconfiginfo.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqtempdir.h"

namespace {

using Bytes = std::string;

const Bytes kSignature("mlpt_zq\0", 8);

Bytes Field(int32_t value) {
  Bytes out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
  return out;
}

// A file the player saved before: computer first, player black.
const Bytes kStored = kSignature + Field(0) + Field(0);

Bytes ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

mode_t KindOf(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

struct LoadCase {
  const char* name;
  bool exists;
  Bytes content;
  int32_t first;  // the values in force after Load
  int32_t white;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class ConfigLoad : public ::testing::TestWithParam<LoadCase> {};

// Each file is loaded over the defaults, then saved as the program does at exit:
// whatever it held, the file written afterwards is the 16-byte format with the
// values that were in force.
TEST_P(ConfigLoad, LoadsThenSavesTheValuesInForce) {
  const LoadCase& c = GetParam();
  ZQTest::TempDir dir;
  std::string path = dir.Path() + "/.config";
  if (c.exists) WriteAll(path, c.content);

  ZQ::ConfigInfo config;
  ASSERT_EQ(1, config.Load(dir.WidePath() + L"/.config"));
  EXPECT_EQ(c.first, config.m_bPlayerFirst);
  EXPECT_EQ(c.white, config.m_bPlayerWhite);

  ASSERT_EQ(1, config.Save(dir.WidePath() + L"/.config"));
  EXPECT_EQ(kSignature + Field(c.first) + Field(c.white), ReadAll(path));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ConfigLoad,
    ::testing::Values(
        LoadCase{"Missing", false, "", 1, 1},
        LoadCase{"SignatureOnly", true, kSignature, 1, 1},
        LoadCase{"TenBytes", true, kSignature + Bytes("\0\0", 2), 1, 1},
        LoadCase{"CutInsideSecondField", true, kSignature + Field(0) + Bytes("\0\0", 2), 0, 1},
        LoadCase{"WrongSignature", true, Bytes("mlpt_zz\0", 8) + Field(0) + Field(0), 1, 1},
        LoadCase{"ShortForeignFile", true, "abc", 1, 1},
        LoadCase{"PrefixOfSignature", true, "mlpt", 1, 1},
        LoadCase{"ComputerFirstPlayerBlack", true, kSignature + Field(0) + Field(0), 0, 0},
        LoadCase{"HandEditedTwo", true, kSignature + Field(2) + Field(2), 2, 2},
        LoadCase{"LongerFile", true, kSignature + Field(0) + Field(1) + "trailing", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigInfo, FreshFileIsTheExactSixteenBytes) {
  ZQTest::TempDir dir;
  ZQ::ConfigInfo config;
  ASSERT_EQ(1, config.Load(dir.WidePath() + L"/.config"));
  EXPECT_EQ(kSignature + Bytes("\1\0\0\0\1\0\0\0", 8), ReadAll(dir.Path() + "/.config"));
  EXPECT_FALSE(std::ifstream(dir.Path() + "/.config.tmp").good()) << "no temporary left behind";
}

TEST(ConfigInfo, UnwritableFolderFailsLoadAndSaveEachWithItsMessage) {
  ZQTest::TempDir dir;
  // A path below a regular file can never be created, whoever runs the test.
  WriteAll(dir.Path() + "/file", "x");
  std::wstring path = dir.WidePath() + L"/file/.config";
  ZQTest::DiagCapture capture;
  ZQ::ConfigInfo config;
  EXPECT_EQ(0, config.Load(path));
  EXPECT_EQ(L"cannot read or create the settings file " + path + L": Not a directory \n", capture.Text());
  capture.Clear();
  EXPECT_EQ(0, config.Save(path));
  EXPECT_EQ(L"cannot save the settings file " + path + L": Not a directory \n", capture.Text());
}

// Without a sink the messages go to standard error, in the locale's encoding.
TEST(ConfigInfo, FailuresAreToldOnStandardError) {
  ZQTest::TempDir dir;
  WriteAll(dir.Path() + "/file", "x");
  const std::string path = dir.Path() + "/file/.config";
  const std::string errors = dir.Path() + "/errors.txt";
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, 2) < 0) _exit(2);
    ZQ::ConfigInfo config;
    const int loaded = config.Load(std::wstring(path.begin(), path.end()));
    const int saved = config.Save(std::wstring(path.begin(), path.end()));
    _exit(loaded || saved ? 1 : 0);
  }
  int status = -1;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ("cannot read or create the settings file " + path + ": Not a directory \n" +
                "cannot save the settings file " + path + ": Not a directory \n",
            ReadAll(errors));
}

// The save stays all or nothing wherever a temporary can be made: a write
// cut short (a file size limit here) leaves the previous file as it was.
TEST(ConfigInfo, AWriteCutShortKeepsThePreviousFile) {
  ZQTest::TempDir dir;
  const std::string path = dir.Path() + "/.config";
  WriteAll(path, kStored);
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = {10, 10};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    ZQTest::DiagCapture capture;
    ZQ::ConfigInfo config;
    config.m_bPlayerWhite = 0;
    const int saved = config.Save(std::wstring(path.begin(), path.end()));
    _exit(saved == 0 && capture.Text().find(L": File too large") != std::wstring::npos ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save fails and says why";
  EXPECT_EQ(kStored, ReadAll(path));
  EXPECT_FALSE(std::ifstream(path + ".tmp").good()) << "no temporary left behind";
}

// Where no temporary can be made beside it, the file is written in place; what
// stands in the temporary's place is left alone.
TEST(ConfigInfo, SomethingInTheTemporarysPlaceIsLeftAloneAndTheFileWrittenInPlace) {
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "a planted link" : "a folder");
    ZQTest::TempDir dir;
    const std::string path = dir.Path() + "/.config";
    WriteAll(path, kStored);
    WriteAll(dir.Path() + "/elsewhere", "untouched");
    ASSERT_EQ(0, link ? symlink("elsewhere", (path + ".tmp").c_str()) : mkdir((path + ".tmp").c_str(), 0755));
    ZQ::ConfigInfo config;
    config.m_bPlayerWhite = 0;
    EXPECT_EQ(1, config.Save(dir.WidePath() + L"/.config"));
    EXPECT_EQ(kSignature + Field(1) + Field(0), ReadAll(path));
    EXPECT_EQ("untouched", ReadAll(dir.Path() + "/elsewhere"));
    EXPECT_EQ(link ? S_IFLNK : S_IFDIR, KindOf(path + ".tmp"));
  }
}

// Files that are not a plain writable .config. Each is loaded over the
// defaults; then the player chooses 0, 1 and the program saves as at exit.
struct SpecialCase {
  const char* name;
  void (*make)(const std::string& dir);
  int loaded;        // Load's result (0 comes with the settings message)
  int saved;         // Save's result
  const char* file;  // the file that holds the outcome, relative to the folder; null: none to read
  Bytes content;     // what that file holds after the save
  mode_t mode;       // its permission bits then; 0: a new file's, 0666 less the umask
  const wchar_t* reason;  // what the messages of a failed load and a failed save give as the reason
};

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

const Bytes kChosen = kSignature + Field(0) + Field(1);

void MakeReadOnly(const std::string& dir) {
  WriteAll(dir + "/.config", kStored);
  chmod((dir + "/.config").c_str(), 0444);
}

void MakeLink(const std::string& dir) {
  mkdir((dir + "/real").c_str(), 0755);
  WriteAll(dir + "/real/settings", kStored);
  chmod((dir + "/real/settings").c_str(), 0640);
  symlink("real/settings", (dir + "/.config").c_str());
}

void MakeDanglingLink(const std::string& dir) {
  mkdir((dir + "/real").c_str(), 0755);
  symlink("real/settings", (dir + "/.config").c_str());
}

void MakeFifo(const std::string& dir) { mkfifo((dir + "/.config").c_str(), 0644); }

void MakeLinkToFifo(const std::string& dir) {
  mkfifo((dir + "/pipe").c_str(), 0644);
  symlink("pipe", (dir + "/.config").c_str());
}

void MakeFolder(const std::string& dir) { mkdir((dir + "/.config").c_str(), 0755); }

class ConfigSpecialFile : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(ConfigSpecialFile, IsReadAndWrittenOnlyAsARegularFile) {
  const SpecialCase& c = GetParam();
  ZQTest::TempDir dir;
  c.make(dir.Path());
  const mode_t kind = KindOf(dir.Path() + "/.config");
  const std::wstring path = dir.WidePath() + L"/.config";

  ZQTest::DiagCapture capture;
  ZQ::ConfigInfo config;
  EXPECT_EQ(c.loaded, config.Load(path));
  EXPECT_EQ(c.loaded ? L"" : L"cannot read or create the settings file " + path + L": " + c.reason + L" \n",
            capture.Text())
      << "the settings message, naming the file and the reason, comes exactly with a failed load";
  capture.Clear();
  config.m_bPlayerFirst = 0;
  config.m_bPlayerWhite = 1;
  EXPECT_EQ(c.saved, config.Save(path));
  EXPECT_EQ(c.saved ? L"" : L"cannot save the settings file " + path + L": " + c.reason + L" \n", capture.Text());

  EXPECT_EQ(kind, KindOf(dir.Path() + "/.config")) << "a link stays a link, a FIFO a FIFO";
  if (c.file) {
    const std::string file = dir.Path() + "/" + c.file;
    EXPECT_EQ(c.content, ReadAll(file));
    struct stat info;
    ASSERT_EQ(0, stat(file.c_str(), &info));
    EXPECT_EQ(c.mode ? c.mode : NewFileMode(), info.st_mode & 07777);
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
    EXPECT_NE(".tmp", entry.path().extension()) << "temporary left: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Files, ConfigSpecialFile,
    ::testing::Values(
        // Read as usual; the save fails, the file keeps its content and mode.
        SpecialCase{"ReadOnlyFile", MakeReadOnly, 1, 0, ".config", kStored, 0444, L"Permission denied"},
        // Read and written through the link, the temporary beside the target.
        SpecialCase{"Symlink", MakeLink, 1, 1, "real/settings", kChosen, 0640, nullptr},
        // Missing behind the link: created at the link's target, the link kept.
        SpecialCase{"DanglingSymlink", MakeDanglingLink, 1, 1, "real/settings", kChosen, 0, nullptr},
        // Neither opened for long nor replaced: start-up would wait forever on it.
        SpecialCase{"Fifo", MakeFifo, 0, 0, nullptr, Bytes(), 0, L"not a regular file"},
        SpecialCase{"SymlinkToFifo", MakeLinkToFifo, 0, 0, nullptr, Bytes(), 0, L"not a regular file"},
        SpecialCase{"Folder", MakeFolder, 0, 0, nullptr, Bytes(), 0, L"Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first save in an installed game makes the configuration folders,
// private to the player.
TEST(ConfigInfo, FirstSaveMakesItsFoldersPrivate) {
  ZQTest::TempDir dir;
  ZQ::ConfigInfo config;
  ASSERT_EQ(1, config.Load(dir.WidePath() + L"/config/zqkarvo/.config"));
  EXPECT_EQ(kSignature + Field(1) + Field(1), ReadAll(dir.Path() + "/config/zqkarvo/.config"));
  for (const char* folder : {"/config", "/config/zqkarvo"}) {
    struct stat info;
    ASSERT_EQ(0, stat((dir.Path() + folder).c_str(), &info)) << folder;
    EXPECT_EQ(0700u, info.st_mode & 0777) << folder;
  }
}

// What the unprivileged child reports through its exit status.
enum ChildOutcome { kRefusedWithMessage = 0, kLoaded = 1, kNoMessage = 2, kStillPrivileged = 77 };

// Runs work as the unprivileged user "nobody" when started as root, so that
// the files' permissions apply as they do for a player; its result is the
// child's exit status.
int RunAsPlayer(const std::function<int()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped = geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(65534) == 0 &&
                                            setuid(65534) == 0);
    _exit(dropped ? work() : kStillPrivileged);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Load(path) as the player.
int LoadInChild(const std::wstring& path) {
  return RunAsPlayer([&path] {
    ZQTest::DiagCapture capture;
    ZQ::ConfigInfo config;
    if (config.Load(path) != 0) return static_cast<int>(kLoaded);
    return static_cast<int>(capture.Text().find(path) != std::wstring::npos ? kRefusedWithMessage : kNoMessage);
  });
}

// A .config that exists but cannot be read is the player's: start-up ends
// with the message instead of overwriting it with the defaults.
TEST(ConfigInfo, UnreadableFileEndsLoadWithTheMessageAndStaysAsItWas) {
  ZQTest::TempDir dir;
  ASSERT_EQ(0, chmod(dir.Path().c_str(), 0777)) << "the folder stays writable for the player";
  const std::string path = dir.Path() + "/.config";
  WriteAll(path, kStored);
  ASSERT_EQ(0, chmod(path.c_str(), 0));

  const int outcome = LoadInChild(dir.WidePath() + L"/.config");
  if (outcome == kStillPrivileged) GTEST_SKIP() << "running as root, and root could not become nobody here";
  EXPECT_EQ(kRefusedWithMessage, outcome);
  ASSERT_EQ(0, chmod(path.c_str(), 0600));
  EXPECT_EQ(kStored, ReadAll(path)) << "the player's file is left alone";
}

// A player's own .config in a folder the player may not write (no temporary
// can be made beside it) is still saved, in place, keeping its mode.
TEST(ConfigInfo, AWritableFileInAReadOnlyFolderIsSaved) {
  ZQTest::TempDir dir;
  const std::string path = dir.Path() + "/.config";
  WriteAll(path, kStored);
  ASSERT_EQ(0, chmod(path.c_str(), 0666));
  ASSERT_EQ(0, chmod(dir.Path().c_str(), 0555));

  const std::wstring name = dir.WidePath() + L"/.config";
  const int outcome = RunAsPlayer([&name] {
    ZQTest::DiagCapture capture;
    ZQ::ConfigInfo config;
    config.m_bPlayerWhite = 0;
    return config.Save(name) == 1 && capture.Text().empty() ? 0 : 1;
  });
  ASSERT_EQ(0, chmod(dir.Path().c_str(), 0700));
  if (outcome == kStillPrivileged) GTEST_SKIP() << "running as root, and root could not become nobody here";
  EXPECT_EQ(0, outcome) << "saved without a message";
  EXPECT_EQ(kSignature + Field(1) + Field(0), ReadAll(path));
  struct stat info;
  ASSERT_EQ(0, stat(path.c_str(), &info));
  EXPECT_EQ(0666u, info.st_mode & 07777);
}

// The level and rule files: anything but the exact five bytes with a
// choice in range means classic or freestyle, without a word; each file
// decides its own choice alone.
struct ChoiceCase {
  const char* name;
  bool rule;  // the case's file is .rule; otherwise .level
  bool exists;
  Bytes content;
  int32_t value;  // the choice in force after loading
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ChoiceLoad : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceLoad, DamageMeansTheDefaultWithoutAMessage) {
  const ChoiceCase& c = GetParam();
  ZQTest::TempDir dir;
  if (c.exists) WriteAll(dir.Path() + (c.rule ? "/.rule" : "/.level"), c.content);
  ZQTest::DiagCapture capture;
  ZQ::ConfigInfo config;
  // Whatever was in force before: the files alone decide.
  config.m_nLevel = ZQ::kLevelMaster;
  config.m_nRule = ZQ::kRuleExactFive;
  config.LoadLevel(dir.WidePath() + L"/.level");
  config.LoadRule(dir.WidePath() + L"/.rule");
  EXPECT_EQ(c.rule ? ZQ::kLevelClassic : c.value, config.m_nLevel);
  EXPECT_EQ(c.rule ? c.value : ZQ::kRuleFreestyle, config.m_nRule);
  EXPECT_EQ(L"", capture.Text());
}

INSTANTIATE_TEST_SUITE_P(
    LevelFiles, ChoiceLoad,
    ::testing::Values(ChoiceCase{"Missing", false, false, "", ZQ::kLevelClassic},
                      ChoiceCase{"Empty", false, true, "", ZQ::kLevelClassic},
                      ChoiceCase{"MagicOnly", false, true, "zqlv", ZQ::kLevelClassic},
                      ChoiceCase{"WrongMagic", false, true, Bytes("zqlw\1", 5), ZQ::kLevelClassic},
                      ChoiceCase{"OutOfRange", false, true, Bytes("zqlv\3", 5), ZQ::kLevelClassic},
                      ChoiceCase{"FarOutOfRange", false, true, Bytes("zqlv\377", 5), ZQ::kLevelClassic},
                      ChoiceCase{"Longer", false, true, Bytes("zqlv\1\0", 6), ZQ::kLevelClassic},
                      ChoiceCase{"Classic", false, true, Bytes("zqlv\0", 5), ZQ::kLevelClassic},
                      ChoiceCase{"Advanced", false, true, Bytes("zqlv\1", 5), ZQ::kLevelAdvanced},
                      ChoiceCase{"Master", false, true, Bytes("zqlv\2", 5), ZQ::kLevelMaster}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    RuleFiles, ChoiceLoad,
    ::testing::Values(ChoiceCase{"Missing", true, false, "", ZQ::kRuleFreestyle},
                      ChoiceCase{"Empty", true, true, "", ZQ::kRuleFreestyle},
                      ChoiceCase{"MagicOnly", true, true, "zqru", ZQ::kRuleFreestyle},
                      ChoiceCase{"LevelMagic", true, true, Bytes("zqlv\1", 5), ZQ::kRuleFreestyle},
                      ChoiceCase{"OutOfRange", true, true, Bytes("zqru\3", 5), ZQ::kRuleFreestyle},
                      ChoiceCase{"Longer", true, true, Bytes("zqru\1\0", 6), ZQ::kRuleFreestyle},
                      ChoiceCase{"Freestyle", true, true, Bytes("zqru\0", 5), ZQ::kRuleFreestyle},
                      ChoiceCase{"Renju", true, true, Bytes("zqru\1", 5), ZQ::kRuleRenju},
                      ChoiceCase{"ExactFive", true, true, Bytes("zqru\2", 5), ZQ::kRuleExactFive}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigInfo, EachLevelComesBackAndTheSettingsFileKeepsItsBytes) {
  for (int32_t level : {ZQ::kLevelClassic, ZQ::kLevelAdvanced, ZQ::kLevelMaster}) {
    SCOPED_TRACE(level);
    ZQTest::TempDir dir;
    {
      ZQ::ConfigInfo saved;
      saved.m_bPlayerFirst = 0;
      saved.m_nLevel = level;
      ASSERT_EQ(1, saved.Save(dir.WidePath() + L"/.config"));
      ASSERT_EQ(1, saved.SaveLevel(dir.WidePath() + L"/.level"));
    }
    EXPECT_EQ(Bytes("zqlv", 4) + static_cast<char>(level), ReadAll(dir.Path() + "/.level"));
    EXPECT_EQ(kSignature + Field(0) + Field(1), ReadAll(dir.Path() + "/.config"));

    ZQ::ConfigInfo loaded;
    loaded.LoadLevel(dir.WidePath() + L"/.level");
    EXPECT_EQ(level, loaded.m_nLevel);
  }
}

TEST(ConfigInfo, EachRuleComesBackBesideTheLevel) {
  for (int32_t rule : {ZQ::kRuleFreestyle, ZQ::kRuleRenju, ZQ::kRuleExactFive}) {
    SCOPED_TRACE(rule);
    ZQTest::TempDir dir;
    {
      ZQ::ConfigInfo saved;
      saved.m_nLevel = ZQ::kLevelAdvanced;
      saved.m_nRule = rule;
      ASSERT_EQ(1, saved.SaveLevel(dir.WidePath() + L"/.level"));
      ASSERT_EQ(1, saved.SaveRule(dir.WidePath() + L"/.rule"));
    }
    EXPECT_EQ(Bytes("zqru", 4) + static_cast<char>(rule), ReadAll(dir.Path() + "/.rule"));
    EXPECT_EQ(Bytes("zqlv\1", 5), ReadAll(dir.Path() + "/.level"));

    ZQ::ConfigInfo loaded;
    loaded.LoadRule(dir.WidePath() + L"/.rule");
    loaded.LoadLevel(dir.WidePath() + L"/.level");
    EXPECT_EQ(rule, loaded.m_nRule);
    EXPECT_EQ(ZQ::kLevelAdvanced, loaded.m_nLevel);
  }
}

// The level's save is the settings' save: a file nobody may write keeps its
// bytes, and the failure names the file.
TEST(ConfigInfo, AFailedLevelSaveSaysSoAndKeepsTheFile) {
  ZQTest::TempDir dir;
  const std::string path = dir.Path() + "/.level";
  WriteAll(path, Bytes("zqlv\1", 5));
  ASSERT_EQ(0, chmod(path.c_str(), 0444));
  ZQTest::DiagCapture capture;
  ZQ::ConfigInfo config;
  config.m_nLevel = ZQ::kLevelMaster;
  EXPECT_EQ(0, config.SaveLevel(dir.WidePath() + L"/.level"));
  EXPECT_EQ(L"cannot save the settings file " + dir.WidePath() + L"/.level: Permission denied \n", capture.Text());
  EXPECT_EQ(Bytes("zqlv\1", 5), ReadAll(path));
}

TEST(ConfigInfo, RegistersAsTheSingleton) {
  EXPECT_EQ(nullptr, ZQ::ConfigInfo::GetSingleton());
  {
    ZQ::ConfigInfo config;
    EXPECT_EQ(&config, ZQ::ConfigInfo::GetSingleton());
  }
  EXPECT_EQ(nullptr, ZQ::ConfigInfo::GetSingleton());
}

TEST(ConfigInfoDeathTest, SecondInstanceIsABrokenInvariant) {
  ZQ::ConfigInfo first;
  EXPECT_DEATH(ZQ::ConfigInfo second, "!ms_Singleton");
}

}  // namespace
