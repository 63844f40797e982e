#include "screens/zquilayer.h"

namespace ZQ {

UILayer::~UILayer() = default;

void UILayer::Render() {}

}  // namespace ZQ
