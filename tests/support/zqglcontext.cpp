#include "tests/support/zqglcontext.h"

#include <FreeImage.h>
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstring>

#include "app/zqwindowshell.h"

namespace ZQTest {

namespace {

// Mesa's software driver keeps a few allocations for the life of the process.
// Destroying the last window unloads it before the leak check runs, and the
// check can then no longer name (and so suppress) them: keep it loaded. The
// loader matches by the path the driver was loaded from, so look that up.
int PinDriverObject(struct dl_phdr_info* info, size_t, void*) {
  const char* name = info->dlpi_name;
  if (name && std::strstr(name, "_dri.so")) dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}

void PinDriver() { dl_iterate_phdr(PinDriverObject, nullptr); }

}  // namespace

GLContext::GLContext(int width, int height) : m_nWidth(width), m_nHeight(height) {
  // A virtual display busy with other test programs now and then refuses a
  // connection for a moment: try a few times before giving up.
  for (int attempt = 0; attempt < 5 && !m_pWindow; ++attempt) {
    if (attempt > 0) usleep(200 * 1000);
    m_pWindow = OpenWindow(width, height);
  }
  if (!m_pWindow) return;
  PinDriver();
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GLFWwindow* GLContext::OpenWindow(int width, int height) {
  if (!glfwInit()) return nullptr;
  GLFWwindow* window = ZQ::CreateContextWindow(width, height, "test");
  if (!window) return nullptr;
  glfwMakeContextCurrent(window);
  if (glewInit() == GLEW_OK) return window;
  glfwDestroyWindow(window);
  return nullptr;
}

GLContext::~GLContext() {
  if (m_pWindow) {
    glfwMakeContextCurrent(nullptr);
    glfwDestroyWindow(m_pWindow);
  }
  glfwTerminate();
}

std::vector<uint32_t> GLContext::ReadPixels() const {
  std::vector<uint32_t> pixels(static_cast<size_t>(m_nWidth) * m_nHeight);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, m_nWidth, m_nHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
  return pixels;
}

uint32_t GLContext::Pixel(int x, int yFromBottom) const {
  uint32_t pixel = 0;
  glFinish();
  glReadBuffer(GL_BACK);
  glReadPixels(x, yFromBottom, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &pixel);
  return pixel;
}

bool GLContext::SavePng(const char* path) const {
  std::vector<uint32_t> pixels = ReadPixels();
  // FreeImage also stores rows bottom-up, so the rows go across unchanged.
  FIBITMAP* bitmap = FreeImage_Allocate(m_nWidth, m_nHeight, 32);
  if (!bitmap) return false;
  for (int y = 0; y < m_nHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(FreeImage_GetScanLine(bitmap, y));
    for (int x = 0; x < m_nWidth; ++x) row[x] = pixels[static_cast<size_t>(y) * m_nWidth + x] | 0xFF000000u;
  }
  bool saved = FreeImage_Save(FIF_PNG, bitmap, path, 0) != 0;
  FreeImage_Unload(bitmap);
  return saved;
}

GLContext& SharedGLContext() {
  static GLContext* context = new GLContext;
  return *context;
}

void SetUpLayerUnits() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, 4.0 / 3.0, 0.0, 1.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.1f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace ZQTest
