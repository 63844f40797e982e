#include "core/zqdiag.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "core/zqtext.h"

namespace ZQ {

namespace {

DiagSink g_Sink = nullptr;

// The text formatted from format and args; grows the buffer until it fits.
std::wstring FormatV(const wchar_t* format, va_list args) {
  std::vector<wchar_t> buffer(256);
  for (;;) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vswprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
    if (n >= 0) return std::wstring(buffer.data(), static_cast<size_t>(n));
    // vswprintf reports -1 both for a short buffer and for a bad conversion;
    // past 64 KiB it can only be the latter, so give up with what we have.
    if (buffer.size() >= 65536) return std::wstring(format);
    buffer.resize(buffer.size() * 4);
  }
}

// To the sink a test installed, else to stream: standard output is wide and
// standard error narrow. Either way the text goes out as the locale can show
// it, so that no character it cannot hold turns a path into question marks.
void Write(const std::wstring& text, std::FILE* stream) {
  if (g_Sink) {
    g_Sink(text);
    return;
  }
  const std::wstring shown = Displayable(text);
  if (stream == stdout) {
    std::wprintf(L"%ls", shown.c_str());
  } else {
    std::fprintf(stream, "%ls", shown.c_str());
  }
  std::fflush(stream);
}

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

}  // namespace

void Diag(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  Write(FormatV(format, args), stdout);
  va_end(args);
}

void DiagError(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  Write(FormatV(format, args), stderr);
  va_end(args);
}

void SetDiagSink(DiagSink sink) { g_Sink = sink; }

void AssertFail(const char* condition, const char* file, int line) {
  // stderr, not stdout: the assertion may fire while stdout has the other orientation.
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition, BaseName(file), line);
  std::abort();
}

}  // namespace ZQ
