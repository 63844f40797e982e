// Where the game's files are for this run.
//
// The code names its files as a portable folder holds them: "Data/ui.png",
// "Data/stxihei.ttf", "ZQKarvoEx.ico" and ".config". Every place that opens
// one passes the name through DataPath(), the one place that knows where the
// names lead:
// - portable: the current folder, or else the program's own folder, holds
//   Data/; every name, the settings file included, resolves against it;
// - installed: the data come from the install prefix's data folder, found
//   from the program's own path (bin/ -> share/zqkarvo/, games/ ->
//   share/games/zqkarvo/), and the settings file is
//   $XDG_CONFIG_HOME/zqkarvo/.config, so nothing is written where the player
//   happens to stand.
// The level file ".level" and the rule file ".rule" always lie beside the
// settings file.
// The message catalogues lie in Data/locale/ of a portable folder and in the
// prefix's share/locale/ beside every other program's.
#pragma once

#include <string>
#include <vector>

namespace ZQ {

// What the decision looks at.
struct DataPlaces {
  std::string m_strCurrentDir;  // the current folder
  std::string m_strExecutable;  // the program's own file, links resolved; empty when unknown
  std::string m_strConfigHome;  // $XDG_CONFIG_HOME as set: may be empty or relative
  std::string m_strHome;        // the player's home folder
};

// The decision. Default-constructed it is the portable folder being the
// current one, which is also what holds until the program settles its own.
struct DataPaths {
  std::string m_strRoot;               // what names resolve against; empty: the current folder
  std::string m_strSettings = ".config";  // the settings file
  std::string m_strLocale = "Data/locale";  // the message catalogues' folder
  bool m_bInstalled = false;              // an installed game's: the settings are the player's own
};

// The file whose presence marks a folder as the game's: a Data/ of someone
// else's holds no such picture.
extern const char kDataMarker[];

// Decides where the data and the settings are; 0 when no candidate holds the
// data, with the folders looked at, in order, in *searched.
int DecideDataPaths(const DataPlaces& places, DataPaths* paths, std::vector<std::string>* searched);

// This process's places: its current folder, /proc/self/exe, $XDG_CONFIG_HOME,
// and $HOME (the password entry's home when that is unset).
DataPlaces ProcessDataPlaces();

// Makes paths the ones DataPath() uses: a wide path names the same bytes
// whatever the locale (FromNativePath).
void UseDataPaths(const DataPaths& paths);

// Decides for this process, uses the result and logs each folder once. When no
// folder holds the data it says where it looked, on standard error, and
// returns 0.
int SettleDataPaths();

// 1 when the decision in force is an installed game's: its settings live in
// the player's configuration, not in a folder the player chose for the game.
int InstalledLayout();

// The path of a file named as a portable folder holds it.
std::wstring DataPath(const std::wstring& name);

// The message catalogues' folder of the decision in force.
std::string LocaleFolder();

}  // namespace ZQ
