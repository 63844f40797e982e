#include "core/zqconfiginfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "core/zqdatapaths.h"
#include "core/zqdiag.h"
#include "core/zqtext.h"

namespace ZQ {

namespace {

const char kSignature[8] = {'m', 'l', 'p', 't', '_', 'z', 'q', '\0'};
const size_t kSettingsSize = 16;
// A choice's file: four bytes of magic, then the choice as one byte.
const size_t kMagicSize = 4;
const size_t kChoiceSize = kMagicSize + 1;
const char kLevelMagic[kMagicSize] = {'z', 'q', 'l', 'v'};
const char kRuleMagic[kMagicSize] = {'z', 'q', 'r', 'u'};
// A reason beside the errno values: something other than a file or a folder.
const int kNotRegularFile = -1;
// Enough for any sane chain of links; more is a loop.
const int kMaxLinks = 40;

// Reads one little-endian int32 into field only when all four bytes are there.
void ReadField(std::FILE* file, int32_t* field) {
  unsigned char bytes[4];
  if (std::fread(bytes, 1, 4, file) != 4) return;
  *field = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) |
                                static_cast<uint32_t>(bytes[1]) << 8 |
                                static_cast<uint32_t>(bytes[2]) << 16 |
                                static_cast<uint32_t>(bytes[3]) << 24);
}

void PutField(unsigned char* out, int32_t value) {
  uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// The words for a failure's reason.
const char* Reason(int error) { return error == kNotRegularFile ? "not a regular file" : std::strerror(error); }

// Why a file of this kind cannot hold the settings: 0 for a regular file.
int KindError(mode_t mode) { return S_ISREG(mode) ? 0 : S_ISDIR(mode) ? EISDIR : kNotRegularFile; }

// Opens path for reading without blocking, so that a FIFO cannot stall
// start-up, and accepts only a regular file. 0, or the reason (ENOENT for a
// missing file).
int OpenRegularFile(const std::wstring& path, std::FILE** out) {
  *out = nullptr;
  const int fd = open(ToNativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat info;
  int error = fstat(fd, &info) != 0 ? errno : KindError(info.st_mode);
  if (!error && !(*out = fdopen(fd, "rb"))) error = errno;
  if (error) close(fd);
  return error;
}

// The file that path ends at once every symbolic link is followed; it need
// not exist (a dangling link names the file that a save creates). 0, or the
// reason: a loop or an unreadable link.
int FollowLinks(std::string path, std::string* target) {
  for (int hops = 0; hops < kMaxLinks; ++hops) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      *target = path;
      return 0;
    }
    char link[4096];
    const ssize_t length = readlink(path.c_str(), link, sizeof link);
    if (length < 0) return errno;
    if (length == 0 || static_cast<size_t>(length) >= sizeof link) return ENAMETOOLONG;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    path = link[0] == '/' ? std::string(link, length) : folder + std::string(link, length);
  }
  return ELOOP;
}

// A file nobody may write was made read-only on purpose; root passes access()
// for any file, so the mode's write bits count as well.
bool MayWrite(const std::string& path, const struct stat& info) {
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(path.c_str(), W_OK) == 0;
}

// Creates the missing folders above path, private to the player as the base
// directory rules ask of a configuration folder. 0, or the reason the last
// folder that could not be made gives; the open that follows tells the rest.
int MakeParentFolders(const std::string& path) {
  int error = 0;
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    if (mkdir(path.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) error = errno;
  }
  return error;
}

// Writes all of bytes to fd: 0, or the reason (a disk that fills up mid-way).
int WriteAll(int fd, const unsigned char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0) return errno;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return 0;
}

// Syncs and closes fd, which carried the writing so far: the first reason.
int Finish(int fd, int error) {
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  return error;
}

// Where no temporary can be made beside the target, the target itself is
// overwritten: the bytes go in before the file is cut to their length, so it
// never holds less than they do.
int WriteInPlace(const std::string& target, const unsigned char* bytes, size_t size) {
  const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes, size);
  if (!error && ftruncate(fd, static_cast<off_t>(size)) != 0) error = errno;
  return Finish(fd, error);
}

// Writes bytes to a fresh temporary beside target, with mode when the target
// had one, then puts it in the target's place; a failure leaves the target as
// it was. 0, or the reason.
int ReplaceFile(const std::string& target, const unsigned char* bytes, size_t size, const mode_t* mode) {
  const std::string temporary = target + ".tmp";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return WriteInPlace(target, bytes, size);
  int error = mode && fchmod(fd, *mode) != 0 ? errno : 0;
  if (!error) error = WriteAll(fd, bytes, size);
  error = Finish(fd, error);
  if (!error && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error) unlink(temporary.c_str());
  return error;
}

// Writes the whole file at path: through a link to its target (the player's
// link stays a link), all or nothing where a temporary can be made beside
// the target, in place where none can. 0, or why the file cannot be written
// (an errno value, or kNotRegularFile).
int WriteFile(const std::wstring& path, const unsigned char* bytes, size_t size) {
  const std::string native = ToNativePath(path);
  std::string target;
  if (native.empty()) return ENOENT;

  // Step 1. Through a link to its target.
  if (const int error = FollowLinks(native, &target)) return error;

  // Step 2. An existing target must be a regular file that may be written;
  // its mode carries over. A missing one may still need its folders.
  struct stat info;
  if (stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT) return errno;
    const int folderError = MakeParentFolders(target);
    const int error = ReplaceFile(target, bytes, size, nullptr);
    return error == ENOENT && folderError ? folderError : error;
  }
  if (const int error = KindError(info.st_mode)) return error;
  if (!MayWrite(target, info)) return EACCES;
  const mode_t mode = info.st_mode & 07777;
  return ReplaceFile(target, bytes, size, &mode);
}

// The file named name, resolved through DataPath(), written as WriteFile
// does; a failure is told on standard error with the file and the reason.
int SaveFile(const std::wstring& name, const unsigned char* bytes, size_t size) {
  const std::wstring path = DataPath(name);
  const int error = WriteFile(path, bytes, size);
  if (error) DiagError(L"cannot save the settings file %ls: %s \n", path.c_str(), Reason(error));
  return !error;
}

// The choice that the file named name holds, or fallback when the file is
// missing, unreadable or damaged (short, long, a wrong magic, a choice of
// count or more).
int32_t LoadChoice(const std::wstring& name, const char* magic, int32_t count, int32_t fallback) {
  std::FILE* file = nullptr;
  if (OpenRegularFile(DataPath(name), &file) != 0) return fallback;
  // One byte more than the format, so that a longer file shows as damaged.
  unsigned char bytes[kChoiceSize + 1];
  const size_t got = std::fread(bytes, 1, sizeof bytes, file);
  std::fclose(file);
  if (got != kChoiceSize || std::memcmp(bytes, magic, kMagicSize) != 0) return fallback;
  const unsigned char choice = bytes[kMagicSize];
  return choice < count ? choice : fallback;
}

int SaveChoice(const std::wstring& name, const char* magic, int32_t choice, int32_t count) {
  ZQ_ASSERT(choice >= 0 && choice < count);
  unsigned char bytes[kChoiceSize];
  std::memcpy(bytes, magic, kMagicSize);
  bytes[kMagicSize] = static_cast<unsigned char>(choice);
  return SaveFile(name, bytes, sizeof bytes);
}

void SettingsBytes(const ConfigInfo& config, unsigned char bytes[kSettingsSize]) {
  std::memcpy(bytes, kSignature, sizeof kSignature);
  PutField(bytes + 8, config.m_bPlayerFirst);
  PutField(bytes + 12, config.m_bPlayerWhite);
}

}  // namespace

ConfigInfo::~ConfigInfo() = default;

int ConfigInfo::Load(const std::wstring& name) {
  const std::wstring path = DataPath(name);
  // Step 1. Only a regular file is read; a missing one is created with the
  // current values.
  std::FILE* file = nullptr;
  int error = OpenRegularFile(path, &file);
  if (error == ENOENT) {
    unsigned char bytes[kSettingsSize];
    SettingsBytes(*this, bytes);
    error = WriteFile(path, bytes, sizeof bytes);
    if (!error) return 1;
  }
  if (error) {
    DiagError(L"cannot read or create the settings file %ls: %s \n", path.c_str(), Reason(error));
    return 0;
  }

  // Step 2. Read the signature over a preset one: a short read leaves the
  // tail of the preset in place, so a file that holds a prefix of the
  // signature still counts as signed.
  char signature[8];
  std::memcpy(signature, kSignature, sizeof signature);
  size_t got = std::fread(signature, 1, sizeof signature, file);
  (void)got;

  // Step 3. The fields, only under the right signature.
  if (std::memcmp(signature, kSignature, sizeof signature) == 0) {
    ReadField(file, &m_bPlayerFirst);
    ReadField(file, &m_bPlayerWhite);
  }
  std::fclose(file);
  return 1;
}

int ConfigInfo::Save(const std::wstring& name) {
  unsigned char bytes[kSettingsSize];
  SettingsBytes(*this, bytes);
  return SaveFile(name, bytes, sizeof bytes);
}

void ConfigInfo::LoadLevel(const std::wstring& name) {
  m_nLevel = LoadChoice(name, kLevelMagic, kLevelCount, kLevelClassic);
}

int ConfigInfo::SaveLevel(const std::wstring& name) { return SaveChoice(name, kLevelMagic, m_nLevel, kLevelCount); }

void ConfigInfo::LoadRule(const std::wstring& name) {
  m_nRule = LoadChoice(name, kRuleMagic, kRuleCount, kRuleFreestyle);
}

int ConfigInfo::SaveRule(const std::wstring& name) { return SaveChoice(name, kRuleMagic, m_nRule, kRuleCount); }

}  // namespace ZQ
