// The upper screen layer: toolbar, dialogs and the pointer sprite.
#pragma once

#include "app/zqbaselayer.h"
#include "app/zqsingleton.h"

namespace ZQ {

class UILayer : public BaseLayer, public Singleton<UILayer> {
 public:
  UILayer() = default;
  virtual ~UILayer();
  virtual void Render() override;
};

}  // namespace ZQ
