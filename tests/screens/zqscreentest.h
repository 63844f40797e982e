// Helpers for the screens' tests: pointer clicks on panels, and the UI layer
// built as the program builds it, on an OpenGL context.
#pragma once

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/zqkarvomain.h"
#include "screens/zqoptiondlg.h"
#include "screens/zquilayer.h"
#include "tests/support/zqdiagcapture.h"
#include "tests/support/zqglcontext.h"
#include "ui/zquiplane.h"

namespace ZQTest {

// The test program's window, starting from the opaque white that the program
// begins with, whatever colour an earlier test left behind.
inline GLContext& ScreenContext() {
  GLContext& context = SharedGLContext();
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  return context;
}

// The centre of a top-level panel's child, in layer units.
inline void ChildCentre(const ZQ::UIPlane& top, const ZQ::UIPlane& child, float* x, float* y) {
  *x = top.GetX() + child.GetX() + child.GetWidth() / 2;
  *y = top.GetY() + child.GetY() + child.GetHeight() / 2;
}

// A left click on a child of a top-level panel, through the panel's routing.
inline void ClickChild(ZQ::UIPlane* top, const ZQ::UIPlane& child) {
  float x, y;
  ChildCentre(*top, child, &x, &y);
  top->OnMouseMove(x, y);
  top->OnMouseDown(0);
  top->OnMouseUp(0);
}

// An options dialog whose widgets the tests can reach.
class OpenOptionDlg : public ZQ::OptionDlg {
 public:
  OpenOptionDlg() : OptionDlg(1) {}
  using OptionDlg::m_pBtnCancel;
  using OptionDlg::m_pBtnOk;
  using OptionDlg::m_pCheckBlack;
  using OptionDlg::m_pCheckComputer;
  using OptionDlg::m_pCheckPlayer;
  using OptionDlg::m_pCheckWhite;
  using OptionDlg::m_pCheckAdvanced;
  using OptionDlg::m_pCheckClassic;
  using OptionDlg::m_pCheckMaster;
  using OptionDlg::m_pGroupColour;
  using OptionDlg::m_pGroupFirst;
  using OptionDlg::m_pGroupLevel;
  using OptionDlg::m_pCheckExactFive;
  using OptionDlg::m_pCheckFreestyle;
  using OptionDlg::m_pCheckRenju;
  using OptionDlg::m_pGroupRule;
};

// The application object with its UI layer initialised in an 800 x 600
// window; the game layer exists but is not initialised, so it draws nothing.
class UILayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Context.Ok());
    m_pApp = std::make_unique<ZQ::KarvoMain>();
    m_pApp->OnSize(800, 600);
    m_pUI = ZQ::UILayer::GetSingleton();
    ASSERT_EQ(1, m_pUI->Init());
  }

  // Pointer events as the application hands them over, one result each.
  struct Results {
    int move, down, up;
  };
  Results ClickAt(float x, float y) {
    Results r;
    r.move = m_pUI->OnMouseMove(x, y);
    r.down = m_pUI->OnMouseDown(0);
    r.up = m_pUI->OnMouseUp(0);
    return r;
  }
  Results ClickOn(const ZQ::UIPlane& child) {
    float x, y;
    ChildCentre(*m_pUI->m_pToolbar, child, &x, &y);
    return ClickAt(x, y);
  }

  DiagCapture m_Diag;
  GLContext& m_Context = ScreenContext();
  std::unique_ptr<ZQ::KarvoMain> m_pApp;
  ZQ::UILayer* m_pUI = nullptr;
};

}  // namespace ZQTest
