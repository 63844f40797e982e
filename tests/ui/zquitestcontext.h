// The OpenGL context of the UI tests.
#pragma once

#include "tests/support/zqglcontext.h"

namespace ZQTest {

// One hidden window for the whole test program, made at the first use and
// kept to the end: closing it at exit would unload the driver before the leak
// check runs, leaving the driver's own allocations without a name to suppress.
inline GLContext& UIContext() {
  static GLContext* context = new GLContext;
  return *context;
}

}  // namespace ZQTest
