#include "core/zqtext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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

}  // namespace
