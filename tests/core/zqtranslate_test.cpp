#include "core/zqtranslate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/zqenglish.h"

namespace {

// The C locale, which tests run in, shows every text as written; English
// shows the catalogue's text, and a text it lacks as written.
TEST(Translate, TextsFollowTheLanguage) {
  const struct {
    const wchar_t* msgid;
    const wchar_t* english;
  } cases[] = {
      {L"开始", L"Start"},
      {L"唉,还没完就不奋斗一下?", L"Sigh, giving up before the end without a fight?"},
      {L"不在目录里的字", L"不在目录里的字"},
  };
  for (const bool english : {false, true, false}) {
    std::unique_ptr<ZQTest::EnglishTexts> language;
    if (english) {
      language = std::make_unique<ZQTest::EnglishTexts>();
      ASSERT_TRUE(language->Ok());
    }
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::PrintToString(std::wstring(c.msgid)) + (english ? " in English" : " as written"));
      EXPECT_EQ(english ? c.english : c.msgid, ZQ::Tr(c.msgid));
    }
  }
}

}  // namespace
