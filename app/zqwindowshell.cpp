#include "app/zqwindowshell.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <FreeImage.h>
#include <spawn.h>

#include <csignal>

#include <chrono>
#include <cwchar>
#include <string>
#include <vector>

#include "core/zqdatapaths.h"
#include "core/zqdiag.h"
#include "app/zqglreport.h"
#include "app/zqkarvomain.h"
#include "core/zqstudio.h"
#include "core/zqtext.h"

extern char** environ;

namespace ZQ {

namespace {

using Clock = std::chrono::steady_clock;

const int kClientWidth = 800;
const int kClientHeight = 600;
const auto kFramePeriod = std::chrono::milliseconds(100);
const wchar_t kIconFile[] = L"ZQKarvoEx.ico";

// The shell's process-wide state: the window (which carries its context) and
// whether a frame has been asked for since the last one.
GLFWwindow* g_pWindow = nullptr;
bool g_bFrameRequested = false;
// Set by a termination signal (a desktop logging out, Ctrl+C in a terminal):
// the loop wakes at least every tick and then leaves the normal way, so the
// settings are still written.
volatile std::sig_atomic_t g_bTerminate = 0;

void OnTerminateSignal(int) { g_bTerminate = 1; }

void DrawFrame() {
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (KarvoMain* app = KarvoMain::GetSingleton()) app->Render();
  glFlush();
  glfwSwapBuffers(g_pWindow);
  g_bFrameRequested = false;
}

void RequestFrame() { g_bFrameRequested = true; }

// Hands the address to the desktop's opener directly, never through a shell;
// a machine without xdg-open simply opens nothing.
void OpenStudioPage() {
  std::string address = ToUtf8(kStudioAddress);
  char program[] = "xdg-open";
  char* argv[] = {program, address.data(), nullptr};
  pid_t child;
  posix_spawnp(&child, program, nullptr, nullptr, argv, environ);
}

// Loads the icon from the data folder, if there is one; without it the window
// manager's default icon stays.
void SetWindowIcon() {
  std::string iconFile;
  if (!ToNativePath(DataPath(kIconFile), &iconFile)) return;
  FREE_IMAGE_FORMAT format = FreeImage_GetFileType(iconFile.c_str(), 0);
  if (format == FIF_UNKNOWN) return;
  FIBITMAP* loaded = FreeImage_Load(format, iconFile.c_str(), 0);
  if (!loaded) return;
  FIBITMAP* rgba = FreeImage_ConvertTo32Bits(loaded);
  FreeImage_Unload(loaded);
  if (!rgba) return;
  int width = static_cast<int>(FreeImage_GetWidth(rgba));
  int height = static_cast<int>(FreeImage_GetHeight(rgba));
  // FreeImage keeps rows bottom-up in BGRA; GLFW wants them top-down in RGBA.
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
  for (int row = 0; row < height; ++row) {
    const BYTE* source = FreeImage_GetScanLine(rgba, height - 1 - row);
    unsigned char* target = &pixels[static_cast<size_t>(row) * width * 4];
    for (int x = 0; x < width; ++x) {
      target[x * 4 + 0] = source[x * 4 + FI_RGBA_RED];
      target[x * 4 + 1] = source[x * 4 + FI_RGBA_GREEN];
      target[x * 4 + 2] = source[x * 4 + FI_RGBA_BLUE];
      target[x * 4 + 3] = source[x * 4 + FI_RGBA_ALPHA];
    }
  }
  FreeImage_Unload(rgba);
  GLFWimage image{width, height, pixels.data()};
  glfwSetWindowIcon(g_pWindow, 1, &image);
}

// Pointer positions arrive in window coordinates; the application works in
// framebuffer pixels, which differ on a scaled (HiDPI) screen.
void OnCursorPos(GLFWwindow* window, double x, double y) {
  int windowWidth, windowHeight, framebufferWidth, framebufferHeight;
  glfwGetWindowSize(window, &windowWidth, &windowHeight);
  glfwGetFramebufferSize(window, &framebufferWidth, &framebufferHeight);
  if (windowWidth > 0 && windowHeight > 0) {
    x *= static_cast<double>(framebufferWidth) / windowWidth;
    y *= static_cast<double>(framebufferHeight) / windowHeight;
  }
  // Only the low 16 bits travel, read as unsigned, as in a window message.
  auto px = static_cast<uint16_t>(static_cast<int>(x));
  auto py = static_cast<uint16_t>(static_cast<int>(y));
  if (KarvoMain* app = KarvoMain::GetSingleton()) app->OnMouseMove(px, py);
  RequestFrame();

  wchar_t caption[128];
  std::swprintf(caption, 128, L"ZQKarvo官方绿色版3.0[%u,%u] %ls", static_cast<unsigned>(px),
                static_cast<unsigned>(py), kStudioAddress);
  glfwSetWindowTitle(window, ToUtf8(caption).c_str());
}

void OnMouseButton(GLFWwindow*, int button, int action, int) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  KarvoMain* app = KarvoMain::GetSingleton();
  if (app && action == GLFW_PRESS) app->OnMouseDown(0);
  if (app && action == GLFW_RELEASE) app->OnMouseUp(0);
  RequestFrame();
}

void OnFramebufferSize(GLFWwindow*, int width, int height) {
  if (KarvoMain* app = KarvoMain::GetSingleton()) app->OnSize(width, height);
}

void OnRefresh(GLFWwindow*) { RequestFrame(); }

int CreateMainWindow() {
  g_pWindow = CreateContextWindow(kClientWidth, kClientHeight, ToUtf8(L"宇宙第一帅哥登场").c_str());
  return g_pWindow != nullptr;
}

int InitGL() {
  glfwMakeContextCurrent(g_pWindow);
  GLenum error = glewInit();
  if (error != GLEW_OK) {
    Diag(L"glewInit error[%08X] \n", static_cast<unsigned>(error));
    return 0;
  }
  if (!ReportGLVersion()) return 0;
  RequestFrame();
  return 1;
}

void InstallCallbacks() {
  glfwSetCursorPosCallback(g_pWindow, OnCursorPos);
  glfwSetMouseButtonCallback(g_pWindow, OnMouseButton);
  glfwSetFramebufferSizeCallback(g_pWindow, OnFramebufferSize);
  glfwSetWindowRefreshCallback(g_pWindow, OnRefresh);
}

// Draws a frame whenever one was asked for (the first one right after the
// window shows), then waits for input up to the next 100 ms tick.
void RunMessageLoop() {
  Clock::time_point nextTick = Clock::now() + kFramePeriod;
  while (!glfwWindowShouldClose(g_pWindow) && !g_bTerminate) {
    if (g_bFrameRequested) DrawFrame();
    double wait = std::chrono::duration<double>(nextTick - Clock::now()).count();
    if (wait > 0.0) glfwWaitEventsTimeout(wait);
    Clock::time_point now = Clock::now();
    if (now >= nextTick) {
      // A slow frame (a long search) skips the ticks it missed.
      nextTick = now + kFramePeriod;
      RequestFrame();
    }
  }
  // The window is going away at the player's request: the counterpart of its
  // destroy message. A signal is no such request, so no browser opens then.
  if (!g_bTerminate) OpenStudioPage();
}

void ReleaseGL() {
  glfwMakeContextCurrent(nullptr);
  glfwDestroyWindow(g_pWindow);
  g_pWindow = nullptr;
}

int ShutdownApplication(KarvoMain* app) {
  app->Shutdown();
  delete app;
  ReleaseGL();
  glfwTerminate();
  return 0;
}

}  // namespace

GLFWwindow* CreateContextWindow(int width, int height, const char* title) {
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_DOUBLEBUFFER, GLFW_TRUE);
  glfwWindowHint(GLFW_RED_BITS, 8);
  glfwWindowHint(GLFW_GREEN_BITS, 8);
  glfwWindowHint(GLFW_BLUE_BITS, 8);
  glfwWindowHint(GLFW_ALPHA_BITS, 8);
  glfwWindowHint(GLFW_DEPTH_BITS, 16);
  glfwWindowHint(GLFW_STENCIL_BITS, 1);
  // Version 1.0 with no profile asks for a compatibility context: the whole
  // program draws with the fixed-function pipeline.
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
  return glfwCreateWindow(width, height, title, nullptr, nullptr);
}

int RunWindowShell() {
  if (!glfwInit()) {
    Diag(L"cannot open a window: no display is available \n");
    return 1;
  }
  if (!CreateMainWindow()) {
    glfwTerminate();
    return 1;
  }
  SetWindowIcon();
  if (!InitGL()) {
    ReleaseGL();
    glfwTerminate();
    return 1;
  }
  auto* app = new KarvoMain;
  if (!app->Init(kClientWidth, kClientHeight)) {
    ShutdownApplication(app);
    return 1;
  }
  InstallCallbacks();
  // On a scaled (HiDPI) screen the framebuffer is larger than the 800 x 600
  // that Init assumed, and no size event will come to say so.
  int framebufferWidth, framebufferHeight;
  glfwGetFramebufferSize(g_pWindow, &framebufferWidth, &framebufferHeight);
  if (framebufferWidth != kClientWidth || framebufferHeight != kClientHeight)
    app->OnSize(framebufferWidth, framebufferHeight);
  std::signal(SIGTERM, OnTerminateSignal);
  std::signal(SIGINT, OnTerminateSignal);
  std::signal(SIGHUP, OnTerminateSignal);
  glfwShowWindow(g_pWindow);
  RunMessageLoop();
  return ShutdownApplication(app);
}

}  // namespace ZQ
