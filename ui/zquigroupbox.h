// A translucent panel whose caption is placed from its top edge: with a label
// offset of (x, 0) the caption's baseline lies on the top edge.
#pragma once

#include "ui/zquicontrol.h"

namespace ZQ {

class UIGroupBox : public UIControl {
 public:
  UIGroupBox();
  ~UIGroupBox() override;

  void DrawLabel() override;
};

}  // namespace ZQ
