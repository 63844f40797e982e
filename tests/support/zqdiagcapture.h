// Collects the program's diagnostic lines while it lives, instead of printing them.
#pragma once

#include <string>

namespace ZQTest {

class DiagCapture {
 public:
  DiagCapture();
  ~DiagCapture();
  DiagCapture(const DiagCapture&) = delete;
  DiagCapture& operator=(const DiagCapture&) = delete;

  // Everything written since construction (or the last Clear), concatenated.
  const std::wstring& Text() const;
  void Clear();
};

}  // namespace ZQTest
