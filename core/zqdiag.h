// Diagnostics and invariant checks.
//
// Every diagnostic line of the program goes through Diag(), which formats like
// wprintf and writes to standard output. Tests install a sink to capture the
// lines instead: they must not reach stdout there, because the test runner has
// already given stdout a narrow orientation.
//
// ZQ_ASSERT stays active in every build type: a broken invariant prints the
// condition text, the source file and the line, then aborts.
#pragma once

#include <string>

namespace ZQ {

using DiagSink = void (*)(const std::wstring& line);

// Formats with wprintf's rules (wide strings are %ls) and writes the text.
void Diag(const wchar_t* format, ...);

// Redirects every later Diag() to sink; null restores standard output.
void SetDiagSink(DiagSink sink);

[[noreturn]] void AssertFail(const char* condition, const char* file, int line);

}  // namespace ZQ

#define ZQ_ASSERT(cond) \
  ((cond) ? static_cast<void>(0) : ::ZQ::AssertFail(#cond, __FILE__, __LINE__))
