#include "core/zqtext.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/zqlocale.h"

namespace {

// The locales every test of paths runs under: the C locale, which spells no
// character past ASCII, and a UTF-8 one (every glibc system has C.UTF-8).
const char* const kLocales[] = {"C", "C.UTF-8"};

TEST(Text, Utf8RoundTripsEveryPlane) {
  const std::wstring text = L"开始 Start é ✓ \U0001F600";
  EXPECT_EQ(text, ZQ::FromUtf8(ZQ::ToUtf8(text)));
  EXPECT_EQ("\xE5\xBC\x80", ZQ::ToUtf8(L"开"));
}

TEST(Text, MalformedUtf8BecomesReplacementCharacters) {
  const struct {
    const char* name;
    std::string utf8;
    std::wstring text;
  } cases[] = {
      {"stray continuation byte", "a\x80" "b", L"a\uFFFDb"},
      {"sequence cut short by the end", "a\xE5\xBC", L"a\uFFFD"},
      {"sequence cut short by a letter", "\xE5\xBC" "b", L"\uFFFDb"},
      {"no such lead byte", "\xFF", L"\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text, ZQ::FromUtf8(c.utf8));
  }
}

// A path's bytes come back unchanged from their wide form, whatever they
// are and whatever the locale; what decodes as UTF-8 reads as its text.
TEST(Text, EveryByteStringRoundTripsAsAPath) {
  const struct {
    const char* name;
    std::string bytes;
    std::wstring path;
  } cases[] = {
      {"Chinese folder", "/tmp/\xE6\xB5\x8B\xE8\xAF\x95", L"/tmp/测试"},
      {"character above U+FFFF", "\xF0\x9F\x98\x80", L"\U0001F600"},
      {"Latin-1 byte", "caf\xE9", L"caf\xDCE9"},
      {"no such lead byte", "bad\xFF", L"bad\xDCFF"},
      {"stray continuation byte", "\x80" "a", L"\xDC80" L"a"},
      {"sequence cut short", "\xE6\xB5/", L"\xDCE6\xDCB5/"},
      {"overlong slash", "\xC0\xAF", L"\xDCC0\xDCAF"},
      {"overlong letter", "\xE0\x81\x81", L"\xDCE0\xDC81\xDC81"},
      {"encoded surrogate", "\xED\xB3\xBF", L"\xDCED\xDCB3\xDCBF"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", L"\xDCF4\xDC90\xDC80\xDC80"},
  };
  for (const char* locale : kLocales) {
    ZQTest::ScopedLocale scoped(locale);
    ASSERT_TRUE(scoped.Ok()) << locale;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " under " + locale);
      EXPECT_EQ(c.path, ZQ::FromNativePath(c.bytes));
      EXPECT_EQ(c.bytes, ZQ::ToNativePath(c.path));
    }
  }
}

// What the locale cannot show goes out as the \xHH escapes of the bytes.
TEST(Text, DisplayableEscapesWhatTheLocaleCannotShow) {
  const struct {
    const char* locale;
    std::wstring text;
    std::wstring shown;
  } cases[] = {
      {"C", L"/tmp/测试", L"/tmp/\\xE6\\xB5\\x8B\\xE8\\xAF\\x95"},
      {"C.UTF-8", L"/tmp/测试", L"/tmp/测试"},
      {"C", L"é", L"\\xC3\\xA9"},
      {"C.UTF-8", L"é", L"é"},
      {"C", L"bad\xDCFF", L"bad\\xFF"},
      {"C.UTF-8", L"bad\xDCFF", L"bad\\xFF"},
      {"C", L"data folder: /tmp\n", L"data folder: /tmp\n"},
  };
  for (const auto& c : cases) {
    ZQTest::ScopedLocale scoped(c.locale);
    ASSERT_TRUE(scoped.Ok()) << c.locale;
    SCOPED_TRACE(testing::PrintToString(c.text) + " under " + c.locale);
    EXPECT_EQ(c.shown, ZQ::Displayable(c.text));
  }
}

}  // namespace
