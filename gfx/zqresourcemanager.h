// Owns every texture and font of the program by name.
#pragma once

#include "app/zqsingleton.h"

namespace ZQ {

class ResourceManager : public Singleton<ResourceManager> {
 public:
  ResourceManager() = default;
  virtual ~ResourceManager();
};

}  // namespace ZQ
