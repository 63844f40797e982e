#include "core/zqdatapaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "core/zqdiag.h"
#include "core/zqtext.h"

namespace ZQ {

const char kDataMarker[] = ZQ_DATA_MARKER;  // from the build: the sheets' first picture

namespace {

const wchar_t kSettingsName[] = L".config";
// The choices that have files of their own beside the settings file: the
// computer's level and the rule of play.
const wchar_t* const kSideFiles[] = {L".level", L".rule"};

// The decision in force, as wide strings: what DataPath() hands out.
std::wstring g_strRoot;
std::wstring g_strSettings = kSettingsName;
std::string g_strLocale = DataPaths().m_strLocale;
bool g_bInstalled = false;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool HoldsData(const std::string& folder) {
  struct stat info;
  const std::string marker = folder.empty() ? kDataMarker : folder + "/" + kDataMarker;
  return stat(marker.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The install prefix's share/ folder, one level above the program's folder.
std::string ShareFolder(const std::string& programFolder) {
  const std::string prefix = FolderOf(programFolder);
  return (prefix == "/" ? std::string() : prefix) + "/share";
}

// Where an installed game keeps its data, from the folder of its program:
// prefix/games/ -> prefix/share/games/zqkarvo, prefix/bin/ (or any other) ->
// prefix/share/zqkarvo.
std::string InstalledRoot(const std::string& programFolder) {
  const std::string share = ShareFolder(programFolder);
  return NameOf(programFolder) == "games" ? share + "/games/zqkarvo" : share + "/zqkarvo";
}

// $XDG_CONFIG_HOME/zqkarvo/.config; the variable counts only when it holds an
// absolute path, as the base directory rules say.
std::string InstalledSettings(const DataPlaces& places) {
  const std::string configHome = !places.m_strConfigHome.empty() && places.m_strConfigHome[0] == '/'
                                     ? places.m_strConfigHome
                                     : places.m_strHome + "/.config";
  return configHome + "/zqkarvo/.config";
}

std::string ProgramPath() {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  return length > 0 && static_cast<size_t>(length) < sizeof buffer ? std::string(buffer, length)
                                                                   : std::string();
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

}  // namespace

int DecideDataPaths(const DataPlaces& places, DataPaths* paths, std::vector<std::string>* searched) {
  searched->clear();
  // Step 1. Portable, started from its own folder: every name stays relative,
  // exactly as the game has always opened its files.
  searched->push_back(places.m_strCurrentDir);
  if (HoldsData(places.m_strCurrentDir)) {
    *paths = DataPaths();
    paths->m_strLocale = places.m_strCurrentDir + "/Data/locale";
    return 1;
  }
  if (places.m_strExecutable.empty()) return 0;

  // Step 2. Portable, started from elsewhere: the program's own folder.
  const std::string programFolder = FolderOf(places.m_strExecutable);
  if (programFolder != places.m_strCurrentDir) searched->push_back(programFolder);
  if (HoldsData(programFolder)) {
    paths->m_strRoot = programFolder;
    paths->m_strSettings = programFolder + "/.config";
    paths->m_strLocale = programFolder + "/Data/locale";
    paths->m_bInstalled = false;
    return 1;
  }

  // Step 3. Installed: data under the prefix, settings in the player's configuration.
  const std::string installed = InstalledRoot(programFolder);
  searched->push_back(installed);
  if (!HoldsData(installed)) return 0;
  paths->m_strRoot = installed;
  paths->m_strSettings = InstalledSettings(places);
  paths->m_strLocale = ShareFolder(programFolder) + "/locale";
  paths->m_bInstalled = true;
  return 1;
}

DataPlaces ProcessDataPlaces() {
  DataPlaces places;
  char current[4096];
  if (getcwd(current, sizeof current)) places.m_strCurrentDir = current;
  places.m_strExecutable = ProgramPath();
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  places.m_strConfigHome = configHome ? configHome : "";
  places.m_strHome = HomeFolder();
  return places;
}

void UseDataPaths(const DataPaths& paths) {
  g_strRoot = FromNativePath(paths.m_strRoot);
  g_strSettings = FromNativePath(paths.m_strSettings);
  g_strLocale = paths.m_strLocale;
  g_bInstalled = paths.m_bInstalled;
}

int SettleDataPaths() {
  const DataPlaces places = ProcessDataPlaces();
  DataPaths paths;
  std::vector<std::string> searched;
  if (!DecideDataPaths(places, &paths, &searched)) {
    DiagError(L"zqkarvo: no data folder found; none of these folders holds %s:\n", kDataMarker);
    for (const std::string& folder : searched) DiagError(L"  %ls\n", FromNativePath(folder).c_str());
    return 0;
  }
  UseDataPaths(paths);
  const std::string dataFolder = paths.m_strRoot.empty() ? places.m_strCurrentDir : paths.m_strRoot;
  const std::string settingsFolder =
      paths.m_strRoot.empty() ? places.m_strCurrentDir : FolderOf(paths.m_strSettings);
  Diag(L"data folder: %ls\n", FromNativePath(dataFolder).c_str());
  Diag(L"settings folder: %ls\n", FromNativePath(settingsFolder).c_str());
  return 1;
}

std::string LocaleFolder() { return g_strLocale; }
int InstalledLayout() { return g_bInstalled; }

std::wstring DataPath(const std::wstring& name) {
  if (name == kSettingsName) return g_strSettings;
  for (const wchar_t* side : kSideFiles) {
    if (name == side) return g_strSettings.substr(0, g_strSettings.rfind(L'/') + 1) + side;
  }
  if (g_strRoot.empty() || (!name.empty() && name[0] == L'/')) return name;
  return g_strRoot + L"/" + name;
}

}  // namespace ZQ

