#include "core/zqconfiginfo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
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

Bytes ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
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

TEST(ConfigInfo, UnwritableFolderFailsLoadWithAMessageAndSave) {
  ZQTest::TempDir dir;
  // A path below a regular file can never be created, whoever runs the test.
  WriteAll(dir.Path() + "/file", "x");
  std::wstring path = dir.WidePath() + L"/file/.config";
  ZQTest::DiagCapture capture;
  ZQ::ConfigInfo config;
  EXPECT_EQ(0, config.Load(path));
  EXPECT_NE(std::wstring::npos, capture.Text().find(path)) << "the message names the path";
  EXPECT_EQ(0, config.Save(path));
}

TEST(ConfigInfo, FailedSaveKeepsThePreviousFile) {
  ZQTest::TempDir dir;
  std::string path = dir.Path() + "/.config";
  Bytes previous = kSignature + Field(0) + Field(0);
  WriteAll(path, previous);
  // A folder in the way of the temporary makes the write fail.
  ASSERT_EQ(0, mkdir((path + ".tmp").c_str(), 0755));
  ZQ::ConfigInfo config;
  EXPECT_EQ(0, config.Save(dir.WidePath() + L"/.config"));
  EXPECT_EQ(previous, ReadAll(path));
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
