// Diagnostics and invariant checks.
//
// Every diagnostic line of the program goes through Diag(), which formats like
// wprintf and writes to standard output, or, for a failure the player must
// hear of, through DiagError(), which writes to standard error. Tests install
// a sink to capture the lines of both instead: they must not reach stdout
// there, because the test runner has already given stdout a narrow
// orientation.
//
// ZQ_ASSERT stays active in every build type: a broken invariant prints the
// condition text, the source file and the line, then aborts.
#pragma once

#include <string>

namespace ZQ {

using DiagSink = void (*)(const std::wstring& line);

// Formats with wprintf's rules (wide strings are %ls) and writes the text.
void Diag(const wchar_t* format, ...);
// The same to standard error, which stays narrow: the text goes out in the
// locale's multibyte encoding, a character it cannot hold as '?'.
void DiagError(const wchar_t* format, ...);

// Redirects every later Diag() and DiagError() to sink; null restores the
// standard streams.
void SetDiagSink(DiagSink sink);

[[noreturn]] void AssertFail(const char* condition, const char* file, int line);

}  // namespace ZQ

#define ZQ_ASSERT(cond) \
  ((cond) ? static_cast<void>(0) : ::ZQ::AssertFail(#cond, __FILE__, __LINE__))
