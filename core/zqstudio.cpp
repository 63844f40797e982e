#include "core/zqstudio.h"

namespace ZQ {

const wchar_t kStudioAddress[] = L"https://mlpt.example/";

}  // namespace ZQ
