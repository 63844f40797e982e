// The lower screen layer: board, stones and play.
#pragma once

#include "app/zqbaselayer.h"
#include "app/zqsingleton.h"

namespace ZQ {

class GameLayer : public BaseLayer, public Singleton<GameLayer> {
 public:
  GameLayer() = default;
  virtual ~GameLayer();
  virtual void Render() override;
};

}  // namespace ZQ
