// Runs part of a test under another locale (LC_ALL, the C library's encoding
// included) and puts the previous one back when it ends.
#pragma once

#include <clocale>
#include <string>

namespace ZQTest {

class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : m_strPrevious(std::setlocale(LC_ALL, nullptr)) {
    m_bOk = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, m_strPrevious.c_str()); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  // Whether the system has the locale.
  bool Ok() const { return m_bOk; }

 private:
  std::string m_strPrevious;
  bool m_bOk = false;
};

}  // namespace ZQTest
