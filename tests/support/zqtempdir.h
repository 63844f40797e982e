// A fresh folder under /tmp for one test, removed with everything in it.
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
