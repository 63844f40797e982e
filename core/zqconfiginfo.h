// The player's options, kept between runs in two files side by side:
// - ".config", 16 bytes: "mlpt_zq\0", then m_bPlayerFirst and m_bPlayerWhite
//   as little-endian int32;
// - ".level", 5 bytes: "zqlv", then the computer's level as one byte;
// - ".rule", 5 bytes: "zqru", then the rule of play as one byte.
// Each choice added later has a file of its own, so that .config keeps its
// bytes for every game that reads it.
#pragma once

#include <cstdint>
#include <string>

#include "core/zqsingleton.h"

namespace ZQ {

// The computer's strength, as the level file stores it.
enum Level : int32_t {
  kLevelClassic = 0,   // the two-ply opponent, answering inside the click
  kLevelAdvanced = 1,  // the strong search on a small budget
  kLevelMaster = 2,    // the strong search at its full budget
  kLevelCount = 3
};

// The rule a game is played by, as the rule file stores it, in the order the
// options dialog lists them.
enum Rule : int32_t {
  kRuleFreestyle = 0,  // five or more in a row wins
  kRuleRenju = 1,      // black wins only with exactly five and may not play a forbidden point
  kRuleExactFive = 2,  // exactly five wins; six or more wins for neither side
  kRuleCount = 3
};

class ConfigInfo : public Singleton<ConfigInfo> {
 public:
  ConfigInfo() = default;
  virtual ~ConfigInfo();

  // The name is resolved through DataPath(), so ".config" is wherever this
  // run keeps its settings.
  // 1 when the file was read, or was missing and could be created with the
  // current values; 0, with a message on standard error naming the file and
  // the reason, when it cannot be read (or is no regular file) or cannot be
  // created. A wrong signature leaves both fields as they are.
  int Load(const std::wstring& name);
  // Writes the whole file through a temporary beside it, so a failed write
  // never leaves a cut file behind; where no temporary can be made (a folder
  // the player may not write) the file itself is overwritten. A link is
  // written through to its target, whose mode stays. 0 when anything fails,
  // and for a file nobody may write, with a message on standard error naming
  // the file and the reason.
  int Save(const std::wstring& name);

  // The level file, named and resolved as for Load. It never ends start-up
  // and says nothing: a file that is missing, unreadable or damaged (short,
  // long, a wrong magic, a level out of range) means classic.
  void LoadLevel(const std::wstring& name);
  // Writes the level file as Save writes the settings, with its message.
  int SaveLevel(const std::wstring& name);
  // The rule file, read and written as the level file is; missing or
  // damaged means freestyle.
  void LoadRule(const std::wstring& name);
  int SaveRule(const std::wstring& name);

  int32_t m_bPlayerFirst = 1;  // non-zero: the player opens each new game
  int32_t m_bPlayerWhite = 1;  // non-zero: the player's stones are white
  int32_t m_nLevel = kLevelClassic;  // a Level, always in range
  int32_t m_nRule = kRuleFreestyle;  // a Rule, always in range
};

}  // namespace ZQ
