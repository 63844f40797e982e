// Start-up timed phase by phase, for the start-up bench (bench/zqstartup.sh).
//
// A launcher that names a file in ZQ_STARTUP_PROFILE and the moment it
// executed the program in ZQ_STARTUP_T0 (nanoseconds of the monotonic clock,
// read just before exec) gets one line "BEGIN END NAME" per phase in that
// file, both times in milliseconds since exec. Phases may nest and may run on
// any thread. Without those variables a phase costs the test of one flag.
#pragma once

#include <string>

namespace ZQ {

// Reads the environment once, early in main; when it asks for a profile,
// writes the first phase, "process and libraries": from exec until now. 1
// when phases are being written.
int OpenStartupProfile();
// Writes no more phases and closes the file.
void CloseStartupProfile();

// One phase, from construction to destruction. An empty name writes nothing,
// so a phase can be timed only on its first run.
class StartupPhase {
 public:
  explicit StartupPhase(std::string name);
  StartupPhase(const StartupPhase&) = delete;
  StartupPhase& operator=(const StartupPhase&) = delete;
  ~StartupPhase();

 private:
  std::string m_strName;
  double m_fBegin;  // milliseconds since exec; negative when not written
};

}  // namespace ZQ
