#include "gfx/zqresourcemanager.h"

#include <FreeImage.h>

#include <memory>

#include "core/zqdatapaths.h"
#include "core/zqdiag.h"
#include "core/zqstartupprofile.h"
#include "core/zqtext.h"
#include "gfx/zqfont.h"
#include "gfx/zqpicture.h"
#include "gfx/zqpicturepreloader.h"
#include "gfx/zqtexture.h"

namespace ZQ {

namespace {

// Decodes a picture file, recognising its format by content first and by the
// file name's extension second; null when nothing readable came of it.
FIBITMAP* DecodePicture(const std::wstring& path) {
  const std::string nativePath = ToNativePath(path);
  FREE_IMAGE_FORMAT format = FreeImage_GetFileType(nativePath.c_str(), 0);
  if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(nativePath.c_str());
  if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return nullptr;
  return FreeImage_Load(format, nativePath.c_str(), 0);
}

}  // namespace

std::unique_ptr<Picture> ResourceManager::OpenPicture(const std::wstring& path) {
  StartupPhase phase("decode " + ToUtf8(path));
  auto picture = std::make_unique<Picture>(DecodePicture(DataPath(path)));
  if (!picture->IsValid()) picture.reset();
  return picture;
}

ResourceManager::ResourceManager() { FreeImage_Initialise(FALSE); }

ResourceManager::~ResourceManager() {
  for (const auto& texture : m_Textures) delete texture.second;
  m_Textures.clear();
  for (const auto& font : m_Fonts) delete font.second;
  m_Fonts.clear();
  FreeImage_DeInitialise();
}

uint32_t ResourceManager::LoadTexture(const std::wstring& path) {
  // Step 1. The picture: from the preloader when it decoded this file ahead,
  // else decoded now.
  std::unique_ptr<Picture> picture;
  PicturePreloader* preloader = PicturePreloader::GetSingleton();
  if (!preloader || !preloader->Take(path, &picture)) picture = OpenPicture(path);
  if (!picture) {
    DiagError(L"load texture file %ls fail. \n", path.c_str());
    return 0;
  }

  // Step 2. Every picture is 32-bit now, its rows bottom-up as the texture
  // expects them; the decoded pixels are not kept once uploaded.
  Texture* texture = new Texture;
  int created;
  {
    StartupPhase phase("upload " + ToUtf8(path));
    created = texture->Create(picture->Width(), picture->Height(), 32, picture->Pixels());
  }
  picture.reset();
  if (!created) {
    delete texture;
    return 0;
  }
  m_Textures[texture->GetId()] = texture;
  return texture->GetId();
}

int ResourceManager::LoadFont(const std::wstring& name, const std::wstring& path) {
  if (m_Fonts.count(name)) return 0;
  StartupPhase phase("font " + ToUtf8(path));
  Font* font = new Font(name, DataPath(path));
  if (!font->IsValid()) {
    delete font;
    return 0;
  }
  m_Fonts[name] = font;
  return 1;
}

Font* ResourceManager::GetFont(const std::wstring& name) const {
  const auto found = m_Fonts.find(name);
  return found == m_Fonts.end() ? nullptr : found->second;
}

}  // namespace ZQ
