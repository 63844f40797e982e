// The one instance of a class, reachable from anywhere.
//
// A class T derives from Singleton<T>; constructing the one T registers it and
// destroying it unregisters it. A second live instance, or destroying one when
// none is registered, is a broken invariant.
#pragma once

#include "core/zqdiag.h"

namespace ZQ {

template <typename T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // The registered instance, or null while none exists. The cast happens here,
  // on a finished object, not in the constructor where T does not exist yet.
  static T* GetSingleton() { return static_cast<T*>(ms_Singleton); }

 protected:
  Singleton() {
    ZQ_ASSERT(!ms_Singleton);
    ms_Singleton = this;
  }
  ~Singleton() {
    ZQ_ASSERT(ms_Singleton);
    ms_Singleton = nullptr;
  }

 private:
  static inline Singleton* ms_Singleton = nullptr;
};

}  // namespace ZQ
