#include "gfx/zqresourcemanager.h"

namespace ZQ {

ResourceManager::~ResourceManager() = default;

}  // namespace ZQ
