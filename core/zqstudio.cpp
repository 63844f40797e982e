/*
 * Defines the studio address and the version text that ZQ_VERSION supplies.
 */
#include "core/zqstudio.h"

namespace ZQ {

const wchar_t kStudioAddress[] = L"https://mlpt.example/";

const char kProgramVersion[] = ZQ_VERSION;

}  // namespace ZQ
