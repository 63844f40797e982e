#include "screens/zqaboutdlg.h"

#include <string>

#include "core/zqstudio.h"
#include "core/zqtranslate.h"

namespace ZQ {

AboutDlg::AboutDlg(int modal) : InfoDlg(modal) {}

AboutDlg::~AboutDlg() = default;

void AboutDlg::OnCreate() {
  UIDialog::OnCreate();
  SetText(Tr(L"关于我们"));
  // TRANSLATORS: the studio's web address and a full stop follow this text.
  // End it with a space, so that the address may begin the next line whole.
  BuildFrame(Tr(L"\tMlpt游戏工作室原创开发！完全自主知识产权！欢迎提出宝贵意见！\n 官网: ") + kStudioAddress + L".", 20.0f);
}

}  // namespace ZQ
