#include <gtest/gtest.h>

#include <vector>

#include "ui/zquibutton.h"
#include "ui/zquicheckbox.h"
#include "ui/zquiplane.h"

namespace {

using ZQ::Disabled;
using ZQ::Hover;
using ZQ::Normal;
using ZQ::Pressed;

struct ClickCounter {
  int OnClick(void*) { return ++clicks; }
  int clicks = 0;
};

// Image k is texture 11 + k, its rectangle starting at u = (11 + k) / 100, so
// the coordinates shown tell the state as well as the texture does.
void SetImage(ZQ::UIButton& button, uint32_t texture, int state) {
  button.SetImage(texture, texture / 100.0f, 0.0f, 1.0f, 1.0f, state);
}

// A panel (0, 0)-(0.5, 0.5) holding a button (0.125, 0.125)-(0.325, 0.175).
struct ButtonScene {
  ZQ::UIPlane panel;
  ZQ::UIButton button;
  ClickCounter counter;
  ButtonScene() {
    panel.SetHeight(0.5f);
    button.SetX(0.125f);
    button.SetY(0.125f);
    for (int state : {Normal, Hover, Pressed, Disabled}) SetImage(button, 11 + state, state);
    button.m_OnClick.SetHandler(ZQ::MakeHandler(&counter, &ClickCounter::OnClick));
    panel.AddChild(L"button", &button);
  }
};

TEST(UIButton, ImageFollowsPressMoveReleaseAndEnabling) {
  // m = move to (x, y), d / u = left press / release, D / E = disable / enable.
  struct Step {
    char op;
    float x, y;
    uint32_t texture;
    int clicks;
  };
  const float in[2] = {0.2f, 0.15f};       // over the button
  const float beside[2] = {0.4f, 0.4f};    // in the panel, off the button
  const float outside[2] = {0.75f, 0.75f};  // off the panel
  const Step steps[] = {
      {'m', in[0], in[1], 12, 0},
      {'d', 0, 0, 13, 0},
      {'m', beside[0], beside[1], 11, 0},
      {'u', 0, 0, 11, 0},  // released off the button: no click
      {'m', in[0], in[1], 12, 0},
      {'d', 0, 0, 13, 0},
      {'u', 0, 0, 12, 1},  // released over it: one click, hover image
      {'D', 0, 0, 14, 1},
      {'d', 0, 0, 14, 1},
      {'u', 0, 0, 14, 1},  // disabled: no click
      {'E', 0, 0, 11, 1},  // Normal, although the pointer is over it
      {'m', in[0], in[1], 11, 1},  // still marked inside: no enter, no hover image
      {'m', outside[0], outside[1], 11, 1},
      {'D', 0, 0, 14, 1},
      {'m', in[0], in[1], 12, 1},  // the panel's enter reaches the disabled button
      {'m', outside[0], outside[1], 11, 1},
  };
  ButtonScene scene;
  EXPECT_EQ(scene.button.GetTexture(), 11u);
  for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(testing::Message() << "step " << i << " '" << s.op << "'");
    switch (s.op) {
      case 'm': scene.panel.OnMouseMove(s.x, s.y); break;
      case 'd': scene.panel.OnMouseDown(0); break;
      case 'u': scene.panel.OnMouseUp(0); break;
      case 'D': scene.button.SetEnabled(0); break;
      case 'E': scene.button.SetEnabled(1); break;
    }
    EXPECT_EQ(scene.button.GetTexture(), s.texture);
    EXPECT_FLOAT_EQ(scene.button.GetTexCoords()[0], s.texture / 100.0f);
    EXPECT_EQ(scene.counter.clicks, s.clicks);
  }
}

// The texture each image state shows, reached through the slots that show it.
std::vector<uint32_t> ShownTextures(ZQ::UIButton& button) {
  std::vector<uint32_t> shown;
  button.SetEnabled(1);
  shown.push_back(button.GetTexture());
  button.OnMouseEnter(0, 0);
  shown.push_back(button.GetTexture());
  button.OnLButtonDown();
  shown.push_back(button.GetTexture());
  button.SetEnabled(0);
  shown.push_back(button.GetTexture());
  return shown;
}

TEST(UIButton, NormalImageFillsOnlyTheUnsetStates) {
  struct Call {
    uint32_t texture;
    int state;
  };
  struct Case {
    const char* name;
    std::vector<Call> calls;
    std::vector<uint32_t> shown;  // Normal, Hover, Pressed, Disabled
  };
  const Case cases[] = {
      {"Normal alone fills all four", {{11, Normal}}, {11, 11, 11, 11}},
      {"each state its own", {{11, Normal}, {12, Hover}, {13, Pressed}, {14, Disabled}}, {11, 12, 13, 14}},
      {"Normal after Hover keeps Hover", {{12, Hover}, {11, Normal}}, {11, 12, 11, 11}},
      {"a second Normal changes nothing", {{11, Normal}, {15, Normal}}, {11, 11, 11, 11}},
      {"a later state replaces", {{11, Normal}, {13, Pressed}, {16, Pressed}}, {11, 11, 16, 11}},
      {"state 4 and -1 are ignored", {{11, Normal}, {19, 4}, {18, -1}}, {11, 11, 11, 11}},
      {"states never set show no texture", {{12, Hover}}, {0, 12, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZQ::UIButton button;
    for (const Call& call : c.calls) SetImage(button, call.texture, call.state);
    EXPECT_EQ(ShownTextures(button), c.shown);
  }
}

TEST(UIButton, SettingNormalShowsItAndOtherStatesDoNot) {
  ZQ::UIButton button;
  EXPECT_EQ(button.GetTexture(), 0u);  // untextured until an image is set
  SetImage(button, 12, Hover);
  EXPECT_EQ(button.GetTexture(), 0u);
  SetImage(button, 11, Normal);
  EXPECT_EQ(button.GetTexture(), 11u);
  button.OnMouseEnter(0, 0);
  SetImage(button, 19, 4);
  EXPECT_EQ(button.GetTexture(), 12u);
  SetImage(button, 15, Normal);
  EXPECT_EQ(button.GetTexture(), 11u);
}

// Two check boxes side by side in a panel; clicking the first unchecks the
// second from inside its handler, as the options dialog pairs its boxes.
struct CheckScene {
  ZQ::UIPlane panel;
  ZQ::UICheckBox first;
  ZQ::UICheckBox second;
  ClickCounter secondHandler;
  std::vector<int> seenByHandler;

  int OnFirst(void*) {
    seenByHandler.push_back(first.IsChecked());
    second.SetChecked(0);
    return 1;
  }

  CheckScene() {
    second.SetX(0.25f);
    first.m_OnClick.SetHandler(ZQ::MakeHandler(this, &CheckScene::OnFirst));
    second.m_OnClick.SetHandler(ZQ::MakeHandler(&secondHandler, &ClickCounter::OnClick));
    panel.AddChild(L"cb_first", &first);
    panel.AddChild(L"cb_second", &second);
  }

  void ClickFirst() {
    panel.OnMouseMove(0.05f, 0.02f);
    panel.OnMouseDown(0);
    panel.OnMouseUp(0);
  }
};

TEST(UICheckBox, ToggleComesBeforeTheHandlerAndSetCheckedRunsNone) {
  CheckScene scene;
  scene.second.SetChecked(1);
  EXPECT_EQ(scene.secondHandler.clicks, 0);
  scene.ClickFirst();
  scene.ClickFirst();
  EXPECT_EQ(scene.seenByHandler, (std::vector<int>{1, 0}));
  EXPECT_EQ(scene.first.IsChecked(), 0);
  EXPECT_EQ(scene.second.IsChecked(), 0);
  EXPECT_EQ(scene.secondHandler.clicks, 0);
}

}  // namespace
