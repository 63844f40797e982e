// The rule of play as the settings name it (Rule, core/) and as the
// opponents and the referee judge it (GameRule, ai/), and the rules' names.
#pragma once

#include "ai/zqboard.h"
#include "core/zqconfiginfo.h"
#include "core/zqtranslate.h"

namespace ZQ {

// The GameRule of each Rule.
inline constexpr int kGameRules[kRuleCount] = {RuleFreestyle, RuleRenju, RuleExactFive};

// The rules' names as msgids, by Rule: the options dialog's choices, and what
// a game under a rule other than freestyle shows beside the toolbar.
inline constexpr const wchar_t* kRuleNames[kRuleCount] = {
    // TRANSLATORS: the rule without forbidden points: five or more in a row wins.
    ZQ_MSGID(L"无禁手"),
    // TRANSLATORS: renju: black may not make a double three, a double four or six in a row.
    ZQ_MSGID(L"禁手"),
    // TRANSLATORS: exactly five wins: six or more in a row wins for neither side.
    ZQ_MSGID(L"长连不胜"),
};

}  // namespace ZQ
