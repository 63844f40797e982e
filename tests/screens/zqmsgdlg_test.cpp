/*
 * Tests of the message dialog: text set before the first Show is kept and appears in the info
 * widget made at that showing, the title and the message stay separate, and OK or close only hide
 * the dialog.
 */
#include "screens/zqmsgdlg.h"

#include <gtest/gtest.h>

#include "tests/screens/zqscreentest.h"
#include "ui/zquibutton.h"
#include "ui/zquistatictext.h"

namespace {

// The dialog with its widgets in reach.
class OpenMsgDlg : public ZQ::MsgDlg {
 public:
  OpenMsgDlg() : MsgDlg(1) {}
  using MsgDlg::m_pBtnOk;
  using MsgDlg::m_pInfo;
};

class MsgDlgTest : public ::testing::Test {
 protected:
  // The shared context must work before any widget is drawn or clicked.
  void SetUp() override { ASSERT_TRUE(m_Context.Ok()); }

  ZQTest::GLContext& m_Context = ZQTest::ScreenContext();
  OpenMsgDlg m_Dialog;
};

TEST_F(MsgDlgTest, TextSetBeforeTheFirstShowingAppearsWhenShown) {
  m_Dialog.SetText(L"唉,还没完就不奋斗一下?");
  // The info widget does not exist before the first Show.
  EXPECT_EQ(nullptr, m_Dialog.m_pInfo);
  m_Dialog.Show();
  ASSERT_NE(nullptr, m_Dialog.m_pInfo);
  EXPECT_EQ(L"唉,还没完就不奋斗一下?", m_Dialog.m_pInfo->GetText());

  m_Dialog.SetText(L"可怜的娃");
  EXPECT_EQ(L"可怜的娃", m_Dialog.m_pInfo->GetText());
}

TEST_F(MsgDlgTest, TitleIsDialogUntilSetAndKeepsTheMessage) {
  m_Dialog.SetText(L"message");
  m_Dialog.Show();
  EXPECT_EQ(L"Dialog", m_Dialog.GetText());
  m_Dialog.SetTitle(L"你要认输吗?");
  EXPECT_EQ(L"你要认输吗?", m_Dialog.GetText());
  EXPECT_EQ(L"message", m_Dialog.m_pInfo->GetText());
}

TEST_F(MsgDlgTest, OkAndCloseOnlyHide) {
  m_Dialog.SetTitle(L"title");
  m_Dialog.SetText(L"message");
  m_Dialog.Show();
  ZQ::UIStaticText* info = m_Dialog.m_pInfo;
  const ZQ::UIButton* buttons[] = {m_Dialog.m_pBtnOk, m_Dialog.GetCloseButton()};
  for (const ZQ::UIButton* button : buttons) {
    // Shown again for each button, since the previous click hid it.
    m_Dialog.Show();
    ZQTest::ClickChild(&m_Dialog, *button);
    EXPECT_FALSE(m_Dialog.IsVisible());
    EXPECT_EQ(L"title", m_Dialog.GetText());
    // Hiding keeps the same info widget and its text.
    EXPECT_EQ(info, m_Dialog.m_pInfo);
    EXPECT_EQ(L"message", info->GetText());
  }
}

}  // namespace
