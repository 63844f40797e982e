#include "app/zqbarewindow.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include "app/zqwindowshell.h"
#include "core/zqstartupprofile.h"

namespace ZQ {

namespace {

void DrawBareFrame(GLFWwindow* window, int first) {
  StartupPhase phase(first ? "first frame" : "");
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glfwSwapBuffers(window);
}

}  // namespace

int RunBareWindow() {
  if (!StartWindowSystem()) return 1;
  GLFWwindow* window = CreateContextWindow(800, 600, "bare window");
  if (!window) {
    glfwTerminate();
    return 1;
  }
  const int ready = LoadGLEntryPoints(window);
  if (ready) {
    ShowWindow(window);
    for (int first = 1; !glfwWindowShouldClose(window); first = 0) {
      DrawBareFrame(window, first);
      glfwWaitEvents();
    }
  }
  glfwDestroyWindow(window);
  glfwTerminate();
  return ready ? 0 : 1;
}

}  // namespace ZQ
