#include "screens/zqstatustext.h"

#include <cwchar>

#include "core/zqconfiginfo.h"
#include "core/zqtranslate.h"
#include "game/zqgamerule.h"

namespace ZQ {

namespace {

// The levels' names, as the options dialog calls them.
const wchar_t* const kLevelNames[kLevelCount] = {ZQ_MSGID(L"经典"), ZQ_MSGID(L"进阶"), ZQ_MSGID(L"大师")};

}  // namespace

std::wstring StatusText(const GameStatus& status) {
  if (!status.m_bShown) return std::wstring();
  const int level = status.m_nLevel >= 0 && status.m_nLevel < kLevelCount ? status.m_nLevel : kLevelClassic;
  const std::wstring levelName = Tr(kLevelNames[level]);
  wchar_t line[128];
  if (status.m_nRule <= kRuleFreestyle || status.m_nRule >= kRuleCount) {
    // TRANSLATORS: shown under the title during a game; %ls is the
    // computer's level as the options dialog names it.
    std::swprintf(line, 128, Tr(L"电脑棋力: %ls").c_str(), levelName.c_str());
  } else {
    // TRANSLATORS: shown under the title during a game played by renju or
    // exact five; the computer's level, then the rule, as the options
    // dialog names them. The line ends at the window's edge: keep it short.
    const std::wstring ruleName = Tr(kRuleNames[status.m_nRule]);
    std::swprintf(line, 128, Tr(L"棋力:%ls,%ls").c_str(), levelName.c_str(), ruleName.c_str());
  }
  return line;
}

}  // namespace ZQ
