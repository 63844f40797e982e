// Diagnostics and invariant checks.
//
// Every diagnostic line of the program goes through Diag(), which formats like
// wprintf and writes to standard output, or, for a failure the player must
// hear of, through DiagError(), which writes to standard error. Tests install
// a sink to capture the lines of both instead: they must not reach stdout
// there, because the test runner has already given stdout a narrow
// orientation. The sink sees the text as formatted; the standard streams get
// it as the locale can show it (Displayable: a path in a folder named 测试
// reads as itself in a UTF-8 locale and as \xHH escapes in the C locale).
//
// ZQ_ASSERT stays active in every build type: a broken invariant prints the
// condition text, the source file and the line, then aborts.
#pragma once

#include <string>

namespace ZQ {

using DiagSink = void (*)(const std::wstring& line);

// Formats with wprintf's rules (wide strings are %ls) and writes the text. A
// narrow %s argument is read in the locale's encoding, where a path's bytes
// may not decode: paths go in wide, from FromNativePath.
void Diag(const wchar_t* format, ...);
// The same to standard error, which stays narrow.
void DiagError(const wchar_t* format, ...);

// Redirects every later Diag() and DiagError() to sink; null restores the
// standard streams.
void SetDiagSink(DiagSink sink);

[[noreturn]] void AssertFail(const char* condition, const char* file, int line);

}  // namespace ZQ

#define ZQ_ASSERT(cond) \
  ((cond) ? static_cast<void>(0) : ::ZQ::AssertFail(#cond, __FILE__, __LINE__))
