// A check box: a box image for each check state with the caption beside it.
// A click toggles the flag, then calls the click handler, which thus sees the
// new state. Check boxes are not exclusive by themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/zquibutton.h"
#include "ui/zquicontrol.h"
#include "ui/zquievent.h"

namespace ZQ {

class UICheckBox : public UIControl {
 public:
  UICheckBox();
  ~UICheckBox() override;

  // The click: toggles, then calls the handler.
  void OnLButtonUp() override;
  // The box (a square of the check box's height at its lower-left corner) and
  // the caption to its right; nothing at all without an image for the state.
  void DrawLabel() override;

  // The image rule of UIButton::SetImage within the row of check state
  // checked (0 or 1); nothing is shown. Only Normal is ever drawn.
  void SetImage(uint32_t texture, float uLeft, float vBottom, float uRight, float vTop, int state,
                int checked);
  // Sets the flag without calling the handler.
  void SetChecked(int checked) { m_bChecked = checked; }
  int IsChecked() const { return m_bChecked; }

  UIEvent::Callback m_OnClick;

 private:
  int m_bChecked = 0;
  uint32_t m_Images[2][kImageStateCount] = {};
  std::vector<float> m_ImageCoords[2][kImageStateCount];
};

}  // namespace ZQ
