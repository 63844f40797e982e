/*
 * Tests the startup profile. With ZQ_STARTUP_PROFILE unset, OpenStartupProfile returns 0 and a
 * phase writes nothing. With it set to a path, phases from the main thread and from a worker are
 * written until CloseStartupProfile. ReadProfile parses the file back into begin, end and name per
 * line. ExecMillisecondsAgo fakes the exec time in ZQ_STARTUP_T0, and times are measured from it.
 */
#include "core/zqstartupprofile.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/zqtempdir.h"

namespace {

struct Line {
  double begin;
  double end;
  std::string name;
};

std::vector<Line> ReadProfile(const std::string& path) {
  std::vector<Line> lines;
  std::ifstream file(path);
  std::string text;
  while (std::getline(file, text)) {
    std::istringstream fields(text);
    Line line;
    fields >> line.begin >> line.end;
    // The name is the rest of the line after leading whitespace, so names with spaces, such as
    // "outer phase", stay whole.
    std::getline(fields >> std::ws, line.name);
    lines.push_back(line);
  }
  return lines;
}

// A launcher's exec, elapsed milliseconds ago.
std::string ExecMillisecondsAgo(long milliseconds) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Monotonic nanoseconds minus the offset: 50 ms subtracts 50,000,000 ns.
  const long long nanoseconds = now.tv_sec * 1000000000LL + now.tv_nsec - milliseconds * 1000000LL;
  return std::to_string(nanoseconds);
}

// Unasked, nothing is written; asked, the phases come from every thread with
// times since exec, the unnamed ones and those after closing left out.
TEST(StartupProfile, WritesThePhasesAskedFor) {
  ZQTest::TempDir dir;
  const std::string path = dir.Path() + "/profile";
  unsetenv("ZQ_STARTUP_PROFILE");
  setenv("ZQ_STARTUP_T0", ExecMillisecondsAgo(50).c_str(), 1);
  EXPECT_EQ(0, ZQ::OpenStartupProfile());
  { ZQ::StartupPhase unasked("unasked"); }

  setenv("ZQ_STARTUP_PROFILE", path.c_str(), 1);
  ASSERT_EQ(1, ZQ::OpenStartupProfile());
  {
    ZQ::StartupPhase outer("outer phase");
    { ZQ::StartupPhase unnamed(""); }
    std::thread worker([] { ZQ::StartupPhase inner("on a worker"); });
    worker.join();
  }
  ZQ::CloseStartupProfile();
  { ZQ::StartupPhase late("after closing"); }
  unsetenv("ZQ_STARTUP_PROFILE");
  unsetenv("ZQ_STARTUP_T0");

  const std::vector<Line> lines = ReadProfile(path);
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ("process and libraries", lines[0].name);
  EXPECT_EQ(0.0, lines[0].begin);
  // The first span runs from the faked exec at 0 to at least the 50 ms already gone.
  EXPECT_GE(lines[0].end, 50.0);
  // The worker's phase, which ends first, comes before the outer phase that encloses it.
  EXPECT_EQ("on a worker", lines[1].name);
  EXPECT_EQ("outer phase", lines[2].name);
  EXPECT_LE(lines[2].begin, lines[1].begin);
  EXPECT_GE(lines[2].end, lines[1].end);
  EXPECT_GE(lines[2].begin, lines[0].end);
}

}  // namespace
