// Runs a test's texts in English, as a player whose locale asks for it sees
// them: the build's catalogues, LANGUAGE=en under C.UTF-8 (a locale every
// glibc system has). Leaving puts the C locale back, where no catalogue answers.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "core/zqtranslate.h"

namespace ZQTest {

class EnglishTexts {
 public:
  // Tests run from the build folder, which holds Data/locale.
  EnglishTexts() {
    m_bBound = ZQ::BindTranslations((std::filesystem::current_path() / "Data/locale").string());
    setenv("LANGUAGE", "en", 1);
    m_bLocale = std::setlocale(LC_ALL, "C.UTF-8") != nullptr;
  }
  ~EnglishTexts() {
    unsetenv("LANGUAGE");
    std::setlocale(LC_ALL, "C");
  }
  EnglishTexts(const EnglishTexts&) = delete;
  EnglishTexts& operator=(const EnglishTexts&) = delete;

  // Whether the catalogues could be bound and the locale set.
  bool Ok() const { return m_bBound && m_bLocale; }

 private:
  bool m_bBound = false;
  bool m_bLocale = false;
};

}  // namespace ZQTest
