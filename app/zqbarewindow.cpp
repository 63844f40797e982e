/*
 * Gives a start-up baseline. It opens the window through the shell's own start, context and GLEW
 * functions and uploads one single-coloured texture. It then redraws a full-window textured quad
 * after each event until the window is asked to close, timing the first frame as the game does.
 */
#include "app/zqbarewindow.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include "app/zqwindowshell.h"
#include "core/zqstartupprofile.h"

namespace ZQ {

namespace {

// One small texture of a single colour, so the meter can tell its first drawn
// pixel as it tells the game's board.
GLuint UploadQuadTexture() {
  constexpr int kSide = 64;
  static const GLubyte kColour[3] = {0x40, 0x80, 0xC0};
  GLubyte pixels[kSide * kSide * 3];
  // Each pixel repeats the same three RGB bytes: 64 x 64 x 3 gives 12288 bytes on the stack.
  for (int i = 0; i < kSide * kSide * 3; ++i) pixels[i] = kColour[i % 3];
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, kSide, kSide, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels);
  return texture;
}

// The whole window covered by the one textured quad.
void DrawBareFrame(GLFWwindow* window, GLuint texture, int first) {
  StartupPhase phase(first ? "first frame" : "");
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  // Identity matrices keep the quad's corners at -1 and 1 in clip space, so it covers the whole
  // viewport.
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  // REPLACE takes the texel alone, so the current colour does not tint the quad.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(-1.0f, -1.0f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(1.0f, -1.0f);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2f(1.0f, 1.0f);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2f(-1.0f, 1.0f);
  glEnd();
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
    const GLuint texture = UploadQuadTexture();
    ShowWindow(window);
    // first is 1 only on the first pass, which names that frame's start-up phase; glfwWaitEvents
    // then blocks until the next event.
    for (int first = 1; !glfwWindowShouldClose(window); first = 0) {
      DrawBareFrame(window, texture, first);
      glfwWaitEvents();
    }
  }
  // Reached also when GLEW failed, so the window is destroyed before 1 is returned.
  glfwDestroyWindow(window);
  glfwTerminate();
  return ready ? 0 : 1;
}

}  // namespace ZQ
