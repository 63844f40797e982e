#include "app/zqbarewindow.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include "app/zqwindowshell.h"

namespace ZQ {

int RunBareWindow() {
  if (!glfwInit()) return 1;
  GLFWwindow* window = CreateContextWindow(800, 600, "bare window");
  if (!window) {
    glfwTerminate();
    return 1;
  }
  glfwMakeContextCurrent(window);
  const int ready = glewInit() == GLEW_OK;
  if (ready) {
    glfwShowWindow(window);
    while (!glfwWindowShouldClose(window)) {
      glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      glfwSwapBuffers(window);
      glfwWaitEvents();
    }
  }
  glfwDestroyWindow(window);
  glfwTerminate();
  return ready ? 0 : 1;
}

}  // namespace ZQ
