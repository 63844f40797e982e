#include "screens/zqaboutdlg.h"

#include <string>

#include "core/zqstudio.h"

namespace ZQ {

AboutDlg::AboutDlg(int modal) : InfoDlg(modal) {}

AboutDlg::~AboutDlg() = default;

void AboutDlg::OnCreate() {
  UIDialog::OnCreate();
  SetText(L"关于我们");
  BuildFrame(std::wstring(L"\tMlpt游戏工作室原创开发！完全自主知识产权！欢迎提出宝贵意见！\n 官网:") + kStudioAddress + L".",
             20.0f);
}

}  // namespace ZQ
