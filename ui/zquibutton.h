// A push button that shows one image per pointer state and calls its click
// handler when the left button is released over it.
//
// Images are texture rectangles chosen by the screen that creates the button.
// Until an image is set the button draws as an untextured quad.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/zquicontrol.h"
#include "ui/zquievent.h"

namespace ZQ {

// The image states of a button (a check box draws only Normal of each check state).
enum UIImageState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };
constexpr int kImageStateCount = 4;

// One set of image states, shared by buttons and check boxes. State Normal
// fills every state that has no texture yet (Normal included) and leaves the
// others; states 1 to 3 replace their own entry. Returns 1 when state is one
// of the four, 0 (and nothing changes) otherwise.
int StoreImageState(uint32_t images[kImageStateCount], std::vector<float> coords[kImageStateCount],
                    uint32_t texture, const float texCoords[8], int state);

class UIButton : public UIControl {
 public:
  UIButton();
  ~UIButton() override;

  // Shows Normal when enabled, Disabled when disabled.
  void SetEnabled(int enabled) override;
  void OnMouseEnter(float x, float y) override;
  void OnMouseLeave(float x, float y) override;
  void OnLButtonDown() override;
  // The click: shows Hover, then calls the handler.
  void OnLButtonUp() override;

  // Gives an image state its texture rectangle (see StoreImageState); setting
  // Normal also shows it. Any state but the four changes nothing.
  void SetImage(uint32_t texture, float uLeft, float vBottom, float uRight, float vTop, int state);

  UIEvent::Callback m_OnClick;

 private:
  // An image that was never set shows the untextured quad with the previous coordinates.
  void ShowImage(int state);

  uint32_t m_Images[kImageStateCount] = {};
  std::vector<float> m_ImageCoords[kImageStateCount];
};

}  // namespace ZQ
