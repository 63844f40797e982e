// Places for the files tests write: a fresh folder under /tmp for one test,
// removed with everything in it, and the build's own folder for the pictures
// the tests leave for people to look at. Nothing goes into the source tree.
#pragma once

#include <string>

namespace ZQTest {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return m_strPath; }
  std::wstring WidePath() const { return std::wstring(m_strPath.begin(), m_strPath.end()); }

 private:
  std::string m_strPath;
};

// The path of name in the build's test-output folder, which it creates.
std::string OutputPath(const std::string& name);

// Makes dir the working directory while it lives (settings are read from there).
class ScopedChdir {
 public:
  explicit ScopedChdir(const std::string& dir);
  ~ScopedChdir();
  ScopedChdir(const ScopedChdir&) = delete;
  ScopedChdir& operator=(const ScopedChdir&) = delete;

 private:
  std::string m_strPrevious;
};

}  // namespace ZQTest
