// zqstartmeter: starts a program on the X display and measures it from outside,
// the way a player meets it.
//
//   zqstartmeter [--pixel X Y RRGGBB] [--rest SECONDS] [--profile FILE] -- PROGRAM [ARGUMENT...]
//   zqstartmeter --probe X Y [--settle SECONDS] -- PROGRAM [ARGUMENT...]
//
// Prints one line of figures:
//   start_ms  milliseconds from exec to the first window mapped, or with
//             --pixel to the moment its client pixel (X, Y) first shows the
//             colour RRGGBB (each channel within 2);
//   cpu_pct   the share of one core the program used over --rest seconds
//             (default 10), one second after start_ms (from /proc/PID/stat);
//   hwm_kib   its peak resident memory at the end (VmHWM of /proc/PID/status).
// --profile FILE has the program write its start-up phases to FILE (see
// core/zqstartupprofile.h), with the same zero as start_ms, and adds the
// meter's own sightings to it: "seen: window mapped" and, with --pixel,
// "seen: pixel drawn", each from exec.
// --probe prints instead the colour of pixel (X, Y) once the program has run
// for --settle seconds (default 2): what --pixel is to wait for.
// The program then gets SIGTERM and the meter waits for it to end.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  bool probe = false;
  bool pixel = false;
  int x = 0, y = 0;
  unsigned long colour = 0;
  double rest = 10.0;
  double settle = 2.0;
  const char* profile = nullptr;
  char** program = nullptr;
};

int Usage() {
  std::fprintf(stderr,
               "usage: zqstartmeter [--pixel X Y RRGGBB] [--rest SECONDS] [--profile FILE] -- PROGRAM [ARGUMENT...]\n"
               "       zqstartmeter --probe X Y [--settle SECONDS] -- PROGRAM [ARGUMENT...]\n");
  return 2;
}

bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const int left = argc - i - 1;
    if (option == "--") {
      options->program = argv + i + 1;
      return left > 0;
    } else if ((option == "--pixel" && left >= 3) || (option == "--probe" && left >= 2)) {
      options->pixel = option == "--pixel";
      options->probe = option == "--probe";
      options->x = std::atoi(argv[++i]);
      options->y = std::atoi(argv[++i]);
      if (options->pixel) options->colour = std::strtoul(argv[++i], nullptr, 16);
    } else if (option == "--rest" && left >= 1) {
      options->rest = std::atof(argv[++i]);
    } else if (option == "--profile" && left >= 1) {
      options->profile = argv[++i];
    } else if (option == "--settle" && left >= 1) {
      options->settle = std::atof(argv[++i]);
    } else {
      return false;
    }
  }
  return false;
}

// Reading a window that is not (yet) viewable is an error the meter expects.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool Ended(pid_t child) {
  int status;
  return waitpid(child, &status, WNOHANG) == child;
}

// The program learns where to write its phases and when it was started.
void AskForProfile(const char* file, Clock::time_point start) {
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch());
  setenv("ZQ_STARTUP_PROFILE", file, 1);
  setenv("ZQ_STARTUP_T0", std::to_string(nanoseconds.count()).c_str(), 1);
}

// A sighting of the meter's own, as a phase from exec.
void AddToProfile(const char* file, const char* name, double milliseconds) {
  if (!file) return;
  if (std::FILE* profile = std::fopen(file, "a")) {
    std::fprintf(profile, "0.000 %.3f %s\n", milliseconds, name);
    std::fclose(profile);
  }
}

pid_t Start(char** program) {
  const pid_t child = fork();
  if (child == 0) {
    // The program's own output would mix with the figures.
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
    execvp(program[0], program);
    _exit(127);
  }
  return child;
}

// The first top-level window mapped after the start (there is no window
// manager on the virtual display, so it is a child of the root); 0 when the
// program ends or 30 seconds pass first.
Window WaitForMap(Display* display, pid_t child) {
  const int fd = ConnectionNumber(display);
  const Clock::time_point start = Clock::now();
  while (MillisecondsSince(start) < 30000.0) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) return event.xmap.window;
    }
    if (Ended(child)) return 0;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval wait{0, 1000};
    select(fd + 1, &readable, nullptr, nullptr, &wait);
  }
  return 0;
}

bool ReadPixel(Display* display, Window window, int x, int y, unsigned long* colour) {
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return false;
  *colour = XGetPixel(image, 0, 0) & 0xFFFFFFul;
  XDestroyImage(image);
  return true;
}

bool Near(unsigned long a, unsigned long b) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(difference) > 2) return false;
  }
  return true;
}

bool WaitForColour(Display* display, Window window, const Options& options, pid_t child) {
  const Clock::time_point start = Clock::now();
  while (MillisecondsSince(start) < 30000.0) {
    unsigned long colour;
    if (ReadPixel(display, window, options.x, options.y, &colour) && Near(colour, options.colour)) return true;
    if (Ended(child)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// User plus system time of the process so far, in seconds.
double CpuSeconds(pid_t child) {
  std::ifstream file("/proc/" + std::to_string(child) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), {});
  // The command name may hold spaces: count the fields after its closing parenthesis.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14 || number == 15) ticks += std::atof(field.c_str());
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long PeakResidentKib(pid_t child) {
  std::ifstream file("/proc/" + std::to_string(child) + "/status");
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

int Finish(pid_t child, int code) {
  kill(child, SIGTERM);
  int status;
  waitpid(child, &status, 0);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) return Usage();
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "zqstartmeter: no display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreXError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  // Step 1. Start the program and wait for its window.
  const Clock::time_point start = Clock::now();
  if (options.profile) AskForProfile(options.profile, start);
  const pid_t child = Start(options.program);
  const Window window = WaitForMap(display, child);
  if (!window) {
    std::fprintf(stderr, "zqstartmeter: %s showed no window\n", options.program[0]);
    return Finish(child, 1);
  }
  AddToProfile(options.profile, "seen: window mapped", MillisecondsSince(start));

  // Step 2. The colour a later run is to wait for.
  if (options.probe) {
    Sleep(options.settle);
    unsigned long colour = 0;
    if (!ReadPixel(display, window, options.x, options.y, &colour)) return Finish(child, 1);
    std::printf("%06lX\n", colour);
    return Finish(child, 0);
  }

  // Step 3. The start-up time: to the window, or to its first drawn pixel.
  if (options.pixel && !WaitForColour(display, window, options, child)) {
    std::fprintf(stderr, "zqstartmeter: %s never drew %06lX\n", options.program[0], options.colour);
    return Finish(child, 1);
  }
  const double startMs = MillisecondsSince(start);
  if (options.pixel) AddToProfile(options.profile, "seen: pixel drawn", startMs);

  // Step 4. Work at rest, then the peak memory of the whole run.
  Sleep(1.0);
  const double cpuBefore = CpuSeconds(child);
  Sleep(options.rest);
  const double cpuPercent = (CpuSeconds(child) - cpuBefore) / options.rest * 100.0;
  std::printf("start_ms=%.1f cpu_pct=%.2f hwm_kib=%ld\n", startMs, cpuPercent, PeakResidentKib(child));
  XCloseDisplay(display);
  return Finish(child, 0);
}
