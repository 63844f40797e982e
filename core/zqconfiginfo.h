// The player's two options, kept between runs in a 16-byte file:
// "mlpt_zq\0", then m_bPlayerFirst and m_bPlayerWhite as little-endian int32.
#pragma once

#include <cstdint>
#include <string>

#include "core/zqsingleton.h"

namespace ZQ {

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

  int32_t m_bPlayerFirst = 1;  // non-zero: the player opens each new game
  int32_t m_bPlayerWhite = 1;  // non-zero: the player's stones are white

 private:
  // Save without the message: 0, or why the file cannot be written (an errno
  // value, or kNotRegularFile).
  int Write(const std::wstring& path) const;
};

}  // namespace ZQ
