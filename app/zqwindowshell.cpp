#include "app/zqwindowshell.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <FreeImage.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cwchar>
#include <string>
#include <vector>

#include "core/zqdatapaths.h"
#include "core/zqdiag.h"
#include "core/zqstartupheap.h"
#include "core/zqstartupprofile.h"
#include "app/zqglreport.h"
#include "app/zqkarvomain.h"
#include "app/zqshellhooks.h"
#include "core/zqstudio.h"
#include "core/zqtext.h"
#include "core/zqtranslate.h"

extern char** environ;

// From GLFW's native-access header, which would also want the Xrandr headers
// for this one declaration. Its X11 Window is an XID, an unsigned long.
extern "C" unsigned long glfwGetX11Window(GLFWwindow* window);

namespace ZQ {

namespace {

using Clock = std::chrono::steady_clock;

const int kClientWidth = 800;
const int kClientHeight = 600;
// Four fifths of the designed size: smaller, the dialogs' titles (13 pixels
// to the em here) and the greyed captions can no longer be read, in Chinese
// or in English.
const int kMinimumWidth = 640;
const int kMinimumHeight = 480;
const auto kFramePeriod = std::chrono::milliseconds(100);
const wchar_t kIconFile[] = L"ZQKarvoEx.ico";
// The icon's pages up to the task bar's sizes go with the window; the larger
// ones, which only switchers and docks show, follow the first frame.
const int kFirstIconSide = 48;
const int kAnyIconSide = 1 << 16;
const char kWindowClass[] = "zqkarvo";

// The shell's process-wide state: the window (which carries its context),
// whether a frame has been asked for since the last one, when the next tick
// falls, whether the application saw a left press that has not ended yet,
// and the frames drawn.
GLFWwindow* g_pWindow = nullptr;
bool g_bFrameRequested = false;
Clock::time_point g_NextTick;
bool g_bLeftHeld = false;
unsigned g_nFrames = 0;
// Set by a termination signal (a desktop logging out, Ctrl+C in a terminal):
// the loop wakes at least every tick and then leaves the normal way, so the
// settings are still written.
volatile std::sig_atomic_t g_bTerminate = 0;

void OnTerminateSignal(int) { g_bTerminate = 1; }

void DrawFrame() {
  // The first frame ends start-up.
  StartupPhase phase(g_nFrames == 0 ? "first frame" : "");
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (KarvoMain* app = KarvoMain::GetSingleton()) app->Render();
  glFlush();
  glfwSwapBuffers(g_pWindow);
  g_bFrameRequested = false;
  ++g_nFrames;
}

void RequestFrame() { g_bFrameRequested = true; }

// Hands the address to the desktop's opener directly, never through a shell,
// with its output discarded: the page is a courtesy, so a machine without
// xdg-open, or whose opener finds no browser, simply opens nothing and says
// nothing.
void OpenStudioPage() {
  std::string address = ToUtf8(kStudioAddress);
  char program[] = "xdg-open";
  char* argv[] = {program, address.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
  pid_t child;
  posix_spawnp(&child, program, &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
}

// One page of the icon file as GLFW wants it: rows top-down, RGBA. FreeImage
// keeps them bottom-up in BGRA.
std::vector<unsigned char> IconPixels(FIBITMAP* page, int* width, int* height) {
  std::vector<unsigned char> pixels;
  FIBITMAP* rgba = FreeImage_ConvertTo32Bits(page);
  if (!rgba) return pixels;
  *width = static_cast<int>(FreeImage_GetWidth(rgba));
  *height = static_cast<int>(FreeImage_GetHeight(rgba));
  pixels.resize(static_cast<size_t>(*width) * *height * 4);
  for (int row = 0; row < *height; ++row) {
    const BYTE* source = FreeImage_GetScanLine(rgba, *height - 1 - row);
    unsigned char* target = &pixels[static_cast<size_t>(row) * *width * 4];
    for (int x = 0; x < *width; ++x) {
      target[x * 4 + 0] = source[x * 4 + FI_RGBA_RED];
      target[x * 4 + 1] = source[x * 4 + FI_RGBA_GREEN];
      target[x * 4 + 2] = source[x * 4 + FI_RGBA_BLUE];
      target[x * 4 + 3] = source[x * 4 + FI_RGBA_ALPHA];
    }
  }
  FreeImage_Unload(rgba);
  return pixels;
}

// Gives the window the pages of the icon file in the data folder, if there is
// one, up to largestSide pixels, so that the window manager and the task bar
// each take the size they show instead of scaling one; without it the
// default icon stays.
void SetWindowIcon(int largestSide) {
  StartupPhase phase(g_nFrames == 0 ? "icon" : "icon, after the first frame");
  const std::string iconFile = ToNativePath(DataPath(kIconFile));
  FIMULTIBITMAP* icon = FreeImage_OpenMultiBitmap(FIF_ICO, iconFile.c_str(), FALSE, TRUE, FALSE, ICO_MAKEALPHA);
  if (!icon) return;
  // Locking a page decodes it. The pictures' generator writes the pages from
  // the smallest up, so the first one too large ends the reading.
  std::vector<std::vector<unsigned char>> pages;
  std::vector<GLFWimage> images;
  for (int i = 0; i < FreeImage_GetPageCount(icon); ++i) {
    FIBITMAP* page = FreeImage_LockPage(icon, i);
    if (!page) continue;
    const int fits = static_cast<int>(FreeImage_GetWidth(page)) <= largestSide;
    GLFWimage image{0, 0, nullptr};
    if (fits) pages.push_back(IconPixels(page, &image.width, &image.height));
    FreeImage_UnlockPage(icon, page, FALSE);
    if (!fits) break;
    if (pages.back().empty()) continue;
    image.pixels = pages.back().data();
    images.push_back(image);
  }
  FreeImage_CloseMultiBitmap(icon, 0);
  if (!images.empty()) glfwSetWindowIcon(g_pWindow, static_cast<int>(images.size()), images.data());
}

void CursorPosCallback(GLFWwindow*, double x, double y) { Shell::OnCursorPos(x, y); }

void MouseButtonCallback(GLFWwindow*, int button, int action, int) {
  if (button == GLFW_MOUSE_BUTTON_LEFT) Shell::OnLeftButton(action == GLFW_PRESS);
}

void FocusCallback(GLFWwindow*, int focused) { Shell::OnFocus(focused); }

void KeyCallback(GLFWwindow*, int key, int, int action, int) { Shell::OnKey(key, action); }

void FramebufferSizeCallback(GLFWwindow*, int width, int height) { Shell::OnFramebufferSize(width, height); }

void RefreshCallback(GLFWwindow*) { Shell::OnRefresh(); }

void InstallCallbacks() {
  glfwSetCursorPosCallback(g_pWindow, CursorPosCallback);
  glfwSetMouseButtonCallback(g_pWindow, MouseButtonCallback);
  glfwSetWindowFocusCallback(g_pWindow, FocusCallback);
  glfwSetKeyCallback(g_pWindow, KeyCallback);
  glfwSetFramebufferSizeCallback(g_pWindow, FramebufferSizeCallback);
  glfwSetWindowRefreshCallback(g_pWindow, RefreshCallback);
}

// Whatever GLFW could not do, in its own words: the lines that follow ours say
// only what the program could not go on without.
void ReportGlfwError(int, const char* description) { DiagError(L"window system: %s \n", description); }

// Runs passes until the window is asked to close or a signal comes; once the
// first frame is out, the icon's larger pages come (decoded in what start-up
// left free of the heap), then the rest of that goes back.
void RunMessageLoop() {
  int startupOver = 0;
  while (Shell::RunPass()) {
    if (startupOver || Shell::FramesDrawn() == 0) continue;
    SetWindowIcon(kAnyIconSide);
    ReleaseStartupHeap();
    startupOver = 1;
  }
  // The window is going away at the player's request: the counterpart of its
  // destroy message. A signal is no such request, so no browser opens then;
  // nor does an installed game ever open one on its own, as a desktop's
  // games do not (its about box still gives the address).
  if (!g_bTerminate && !InstalledLayout()) OpenStudioPage();
}

int ShutdownApplication(KarvoMain* app) {
  app->Shutdown();
  delete app;
  Shell::CloseWindow();
  glfwTerminate();
  return 0;
}

}  // namespace

namespace Shell {

int OpenWindow(int width, int height, const std::function<void()>& beside) {
  glfwSetErrorCallback(ReportGlfwError);
  if (!StartWindowSystem()) {
    DiagError(L"cannot open a window: no display is available \n");
    return 0;
  }
  if (beside) beside();
  g_pWindow = CreateContextWindow(width, height, ToUtf8(L"宇宙第一帅哥登场").c_str());
  if (!g_pWindow) return 0;
  glfwSetWindowSizeLimits(g_pWindow, kMinimumWidth, kMinimumHeight, GLFW_DONT_CARE, GLFW_DONT_CARE);
  if (!LoadGLEntryPoints(g_pWindow)) return 0;
  InstallCallbacks();
  g_bLeftHeld = false;
  g_nFrames = 0;
  g_NextTick = Clock::now() + kFramePeriod;
  RequestFrame();
  return 1;
}

void CloseWindow() {
  if (!g_pWindow) return;
  glfwMakeContextCurrent(nullptr);
  glfwDestroyWindow(g_pWindow);
  g_pWindow = nullptr;
}

void OnCursorPos(double x, double y) {
  // Positions arrive in window coordinates; the application works in
  // framebuffer pixels, which differ on a scaled (HiDPI) screen.
  int windowWidth, windowHeight, framebufferWidth, framebufferHeight;
  glfwGetWindowSize(g_pWindow, &windowWidth, &windowHeight);
  glfwGetFramebufferSize(g_pWindow, &framebufferWidth, &framebufferHeight);
  if (windowWidth > 0 && windowHeight > 0) {
    x *= static_cast<double>(framebufferWidth) / windowWidth;
    y *= static_cast<double>(framebufferHeight) / windowHeight;
  }
  KarvoMain* app = KarvoMain::GetSingleton();
  // While a button is held X reports the pointer beyond the window too; the
  // window system this game was made for never did, and a dialog dragged
  // along would leave the screen.
  if (x < 0.0 || y < 0.0 || x >= framebufferWidth || y >= framebufferHeight) {
    if (app) app->OnMouseAway();
    return;
  }
  // Only the low 16 bits travel, read as unsigned, as in a window message.
  auto px = static_cast<uint16_t>(static_cast<int>(x));
  auto py = static_cast<uint16_t>(static_cast<int>(y));
  if (app) app->OnMouseMove(px, py);
  RequestFrame();

  // TRANSLATORS: the window's caption: the pointer's position in pixels,
  // then the studio's web address.
  static const std::wstring format = Tr(L"ZQKarvo官方绿色版3.0[%u,%u] %ls");
  wchar_t caption[128];
  std::swprintf(caption, 128, format.c_str(), static_cast<unsigned>(px), static_cast<unsigned>(py), kStudioAddress);
  glfwSetWindowTitle(g_pWindow, ToUtf8(caption).c_str());
}

void OnLeftButton(int pressed) {
  // A release reaches the application only as the end of a press it saw:
  // GLFW makes one up for a held button when the window loses focus (the
  // press was ended then), and the real one may still follow.
  if (!pressed && !g_bLeftHeld) return;
  g_bLeftHeld = pressed;
  KarvoMain* app = KarvoMain::GetSingleton();
  if (app && pressed) app->OnMouseDown(0);
  if (app && !pressed) app->OnMouseUp(0);
  RequestFrame();
}

void OnFocus(int focused) {
  // Switching windows with the button held is no click: the press ends
  // without one, so nothing stays pressed or dragged.
  if (focused || !g_bLeftHeld) return;
  g_bLeftHeld = false;
  if (KarvoMain* app = KarvoMain::GetSingleton()) app->CancelPress();
  RequestFrame();
}

void OnKey(int glfwKey, int glfwAction) {
  if (glfwAction != GLFW_PRESS) return;
  Key key;
  switch (glfwKey) {
    case GLFW_KEY_ESCAPE: key = Key::Escape; break;
    case GLFW_KEY_ENTER:
    case GLFW_KEY_KP_ENTER: key = Key::Enter; break;
    default: return;
  }
  if (KarvoMain* app = KarvoMain::GetSingleton()) app->OnKey(key);
  RequestFrame();
}

void OnFramebufferSize(int width, int height) {
  if (KarvoMain* app = KarvoMain::GetSingleton()) app->OnSize(width, height);
  RequestFrame();
}

void OnRefresh() { RequestFrame(); }

int RunPass() {
  // Step 1. Every pending event first, however long the last frame took, so
  // a close request or the pointer is never starved by slow frames.
  const double wait = std::chrono::duration<double>(g_NextTick - Clock::now()).count();
  if (!g_bFrameRequested && wait > 0.0)
    glfwWaitEventsTimeout(wait);
  else
    glfwPollEvents();
  if (glfwWindowShouldClose(g_pWindow) || g_bTerminate) return 0;

  // Step 2. At a tick, a frame only when the picture changes by itself; a
  // slow frame (a long search) skips the ticks it missed.
  const Clock::time_point now = Clock::now();
  if (now >= g_NextTick) {
    g_NextTick = now + kFramePeriod;
    KarvoMain* app = KarvoMain::GetSingleton();
    if (app && app->IsAnimating()) RequestFrame();
  }

  // Step 3. The frame.
  if (g_bFrameRequested) DrawFrame();
  return 1;
}

unsigned FramesDrawn() { return g_nFrames; }

unsigned long NativeWindow() { return glfwGetX11Window(g_pWindow); }

}  // namespace Shell

int StartWindowSystem() {
  StartupPhase phase("window system");
  return glfwInit();
}

int LoadGLEntryPoints(GLFWwindow* window) {
  StartupPhase phase("GLEW");
  glfwMakeContextCurrent(window);
  GLenum error = glewInit();
  if (error == GLEW_OK) return 1;
  DiagError(L"glewInit error[%08X] \n", static_cast<unsigned>(error));
  return 0;
}

void ShowWindow(GLFWwindow* window) {
  StartupPhase phase("show window");
  glfwShowWindow(window);
}

GLFWwindow* CreateContextWindow(int width, int height, const char* title) {
  StartupPhase phase("window and context");
  glfwDefaultWindowHints();
  // Docks and task bars group windows and match them to the menu entry
  // (StartupWMClass) by the X class: a plain name, not the caption.
  glfwWindowHintString(GLFW_X11_CLASS_NAME, kWindowClass);
  glfwWindowHintString(GLFW_X11_INSTANCE_NAME, kWindowClass);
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

int RunWindowShell(const std::function<void()>& beside) {
  if (!Shell::OpenWindow(kClientWidth, kClientHeight, beside) || !ReportGLVersion()) {
    Shell::CloseWindow();
    glfwTerminate();
    return 1;
  }
  SetWindowIcon(kFirstIconSide);
  KarvoMain* app = nullptr;
  {
    StartupPhase phase("application object");
    app = new KarvoMain;
  }
  if (!app->Init(kClientWidth, kClientHeight)) {
    ShutdownApplication(app);
    return 1;
  }
  // On a scaled (HiDPI) screen the framebuffer is larger than the 800 x 600
  // that Init assumed, and no size event will come to say so.
  int framebufferWidth, framebufferHeight;
  glfwGetFramebufferSize(g_pWindow, &framebufferWidth, &framebufferHeight);
  if (framebufferWidth != kClientWidth || framebufferHeight != kClientHeight)
    app->OnSize(framebufferWidth, framebufferHeight);
  std::signal(SIGTERM, OnTerminateSignal);
  std::signal(SIGINT, OnTerminateSignal);
  std::signal(SIGHUP, OnTerminateSignal);
  ShowWindow(g_pWindow);
  RunMessageLoop();
  return ShutdownApplication(app);
}

}  // namespace ZQ
