#include "game/zqgamelayer.h"

namespace ZQ {

GameLayer::~GameLayer() = default;

void GameLayer::Render() {}

}  // namespace ZQ
