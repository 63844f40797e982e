#include "core/zqconfiginfo.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

#include "core/zqdiag.h"
#include "core/zqtext.h"

namespace ZQ {

namespace {

const char kSignature[8] = {'m', 'l', 'p', 't', '_', 'z', 'q', '\0'};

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

}  // namespace

ConfigInfo::~ConfigInfo() = default;

int ConfigInfo::Load(const std::wstring& path) {
  std::string name;
  std::FILE* file = ToNativePath(path, &name) ? std::fopen(name.c_str(), "rb") : nullptr;
  if (!file) {
    if (Save(path)) return 1;
    Diag(L"cannot read or create the settings file %ls \n", path.c_str());
    return 0;
  }
  char signature[8];
  std::memcpy(signature, kSignature, sizeof signature);
  // A short read leaves the tail of the preset signature in place, so a file
  // that holds a prefix of the signature still counts as signed.
  size_t got = std::fread(signature, 1, sizeof signature, file);
  (void)got;
  if (std::memcmp(signature, kSignature, sizeof signature) == 0) {
    ReadField(file, &m_bPlayerFirst);
    ReadField(file, &m_bPlayerWhite);
  }
  std::fclose(file);
  return 1;
}

int ConfigInfo::Save(const std::wstring& path) {
  std::string name;
  if (!ToNativePath(path, &name) || name.empty()) return 0;
  unsigned char bytes[16];
  std::memcpy(bytes, kSignature, 8);
  PutField(bytes + 8, m_bPlayerFirst);
  PutField(bytes + 12, m_bPlayerWhite);

  std::string temporary = name + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return 0;
  bool written = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
  written = std::fflush(file) == 0 && written;
  written = fsync(fileno(file)) == 0 && written;
  written = std::fclose(file) == 0 && written;
  if (!written || std::rename(temporary.c_str(), name.c_str()) != 0) {
    std::remove(temporary.c_str());
    return 0;
  }
  return 1;
}

}  // namespace ZQ
