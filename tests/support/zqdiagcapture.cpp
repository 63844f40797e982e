/*
 * Points the program's diagnostic sink at a file-level string while a capture lives; the
 * destructor unhooks it, and Text returns everything appended since construction or Clear.
 */
#include "tests/support/zqdiagcapture.h"

#include "core/zqdiag.h"

namespace ZQTest {

namespace {
std::wstring g_Captured;
void Append(const std::wstring& line) { g_Captured += line; }
}  // namespace

DiagCapture::DiagCapture() {
  g_Captured.clear();
  ZQ::SetDiagSink(Append);
}

DiagCapture::~DiagCapture() { ZQ::SetDiagSink(nullptr); }

const std::wstring& DiagCapture::Text() const { return g_Captured; }

void DiagCapture::Clear() { g_Captured.clear(); }

}  // namespace ZQTest
