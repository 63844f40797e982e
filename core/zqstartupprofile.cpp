/*
 * Appends one line per timed phase to the file named by the environment, both times shifted by the
 * exec moment read at opening. A StartupPhase samples the atomic flag once when built, so one
 * begun before OpenStartupProfile, or while closed, records nothing; one ending after
 * CloseStartupProfile finds no file and writes nothing. The mutex guards the file and the exec
 * time across threads.
 */
#include "core/zqstartupprofile.h"

#include <time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace ZQ {

namespace {

std::mutex g_Mutex;
std::FILE* g_pFile = nullptr;
std::atomic<bool> g_bOpen{false};
double g_fExecMs = 0.0;

double NowMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Write(double begin, double end, const std::string& name) {
  std::lock_guard<std::mutex> lock(g_Mutex);
  if (!g_pFile) return;
  std::fprintf(g_pFile, "%.3f %.3f %s\n", begin - g_fExecMs, end - g_fExecMs, name.c_str());
  // The bench ends the program with a signal: each line must be out by then.
  std::fflush(g_pFile);
}

}  // namespace

int OpenStartupProfile() {
  const char* file = std::getenv("ZQ_STARTUP_PROFILE");
  const char* exec = std::getenv("ZQ_STARTUP_T0");
  // A repeat call returns 1 without reopening; missing variables give 0 unless already open.
  if (!file || !exec || g_bOpen) return g_bOpen;
  {
    std::lock_guard<std::mutex> lock(g_Mutex);
    g_pFile = std::fopen(file, "a");
    if (!g_pFile) return 0;
    g_fExecMs = std::strtod(exec, nullptr) / 1e6;
  }
  g_bOpen = true;
  Write(g_fExecMs, NowMs(), "process and libraries");
  return 1;
}

void CloseStartupProfile() {
  g_bOpen = false;
  std::lock_guard<std::mutex> lock(g_Mutex);
  if (g_pFile) std::fclose(g_pFile);
  g_pFile = nullptr;
}

StartupPhase::StartupPhase(std::string name)
    : m_strName(std::move(name)), m_fBegin(g_bOpen && !m_strName.empty() ? NowMs() : -1.0) {}

StartupPhase::~StartupPhase() {
  if (m_fBegin >= 0.0) Write(m_fBegin, NowMs(), m_strName);
}

}  // namespace ZQ
