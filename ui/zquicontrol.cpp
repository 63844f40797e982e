/*
 * Defaulted construction and destruction only; all behaviour comes from UIPlane.
 */
#include "ui/zquicontrol.h"

namespace ZQ {

UIControl::UIControl() = default;

UIControl::~UIControl() = default;

}  // namespace ZQ
