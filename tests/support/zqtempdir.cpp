/*
 * Gives each test a fresh folder from mkdtemp, removed with its contents on destruction, a path
 * under the build's test-output folder, and a working-directory switch that is undone when its
 * holder is destroyed.
 */
#include "tests/support/zqtempdir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace ZQTest {

TempDir::TempDir() {
  char pattern[] = "/tmp/zqtest-XXXXXX";
  const char* made = mkdtemp(pattern);
  // When mkdtemp fails it returns null, so the path stays empty and the destructor removes
  // nothing.
  m_strPath = made ? made : "";
}

TempDir::~TempDir() {
  std::error_code ignored;
  if (!m_strPath.empty()) std::filesystem::remove_all(m_strPath, ignored);
}

std::string OutputPath(const std::string& name) {
  std::filesystem::create_directories(ZQ_TEST_OUTPUT_DIR);
  return std::string(ZQ_TEST_OUTPUT_DIR) + "/" + name;
}

ScopedChdir::ScopedChdir(const std::string& dir) : m_strPrevious(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

ScopedChdir::~ScopedChdir() {
  std::error_code ignored;
  std::filesystem::current_path(m_strPrevious, ignored);
}

}  // namespace ZQTest
