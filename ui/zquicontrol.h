// The common base of the widgets (button, check box, group box, static text);
// dialogs derive from UIPlane directly. It adds nothing to UIPlane.
#pragma once

#include "ui/zquiplane.h"

namespace ZQ {

class UIControl : public UIPlane {
 public:
  UIControl();
  ~UIControl() override;
};

}  // namespace ZQ
