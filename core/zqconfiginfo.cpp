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

// The file that path ends at once every symbolic link is followed; it need
// not exist (a dangling link names the file that a save creates). 0 on a
// loop or an unreadable link.
int FollowLinks(std::string path, std::string* target) {
  for (int hops = 0; hops < kMaxLinks; ++hops) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      *target = path;
      return 1;
    }
    char link[4096];
    const ssize_t length = readlink(path.c_str(), link, sizeof link);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof link) return 0;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    path = link[0] == '/' ? std::string(link, length) : folder + std::string(link, length);
  }
  return 0;
}

// A file nobody may write was made read-only on purpose; root passes access()
// for any file, so the mode's write bits count as well.
bool MayWrite(const std::string& path, const struct stat& info) {
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(path.c_str(), W_OK) == 0;
}

// Creates the missing folders above path, private to the player as the base
// directory rules ask of a configuration folder. Failures show at the open.
void MakeParentFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    mkdir(path.substr(0, slash).c_str(), 0700);
}

// Writes bytes to a fresh temporary beside target, with mode when the target
// had one, then puts it in the target's place; a failure leaves the target as it was.
int ReplaceFile(const std::string& target, const unsigned char* bytes, size_t size, const mode_t* mode) {
  const std::string temporary = target + ".tmp";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return 0;
  bool written = !mode || fchmod(fd, *mode) == 0;
  written = written && write(fd, bytes, size) == static_cast<ssize_t>(size);
  written = written && fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
    std::remove(temporary.c_str());
    return 0;
  }
  return 1;
}

}  // namespace

ConfigInfo::~ConfigInfo() = default;

int ConfigInfo::Load(const std::wstring& name) {
  const std::wstring path = DataPath(name);
  std::string native;
  // Step 1. Open without blocking, so that a FIFO cannot stall start-up, and
  // accept only a regular file; a missing one is created with the current values.
  int fd = -1;
  if (ToNativePath(path, &native)) fd = open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT && Save(name)) return 1;
  struct stat info;
  std::FILE* file = fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? fdopen(fd, "rb") : nullptr;
  if (!file) {
    if (fd >= 0) close(fd);
    Diag(L"cannot read or create the settings file %ls \n", path.c_str());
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
  std::string native, target;
  if (!ToNativePath(DataPath(name), &native) || native.empty()) return 0;
  unsigned char bytes[16];
  std::memcpy(bytes, kSignature, 8);
  PutField(bytes + 8, m_bPlayerFirst);
  PutField(bytes + 12, m_bPlayerWhite);

  // Step 1. Through a link to its target: the player's link stays a link.
  if (!FollowLinks(native, &target)) return 0;

  // Step 2. An existing target must be a regular file that may be written;
  // its mode carries over. A missing one may still need its folders.
  struct stat info;
  if (stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT) return 0;
    MakeParentFolders(target);
    return ReplaceFile(target, bytes, sizeof bytes, nullptr);
  }
  if (!S_ISREG(info.st_mode) || !MayWrite(target, info)) return 0;
  const mode_t mode = info.st_mode & 07777;
  return ReplaceFile(target, bytes, sizeof bytes, &mode);
}

}  // namespace ZQ
