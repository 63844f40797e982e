#include "screens/zqstatustext.h"

#include <cwchar>

#include "core/zqconfiginfo.h"
#include "core/zqtranslate.h"

namespace ZQ {

namespace {

// The levels' names, as the options dialog calls them.
const wchar_t* const kLevelNames[kLevelCount] = {ZQ_MSGID(L"经典"), ZQ_MSGID(L"进阶"), ZQ_MSGID(L"大师")};

}  // namespace

std::wstring StatusText(const GameStatus& status) {
  if (!status.m_bShown) return std::wstring();
  const int level = status.m_nLevel >= 0 && status.m_nLevel < kLevelCount ? status.m_nLevel : kLevelClassic;
  // TRANSLATORS: shown under the title during a game; %ls is the
  // computer's level as the options dialog names it.
  const std::wstring format = Tr(L"电脑棋力: %ls");
  wchar_t line[128];
  std::swprintf(line, 128, format.c_str(), Tr(kLevelNames[level]).c_str());
  return line;
}

}  // namespace ZQ
