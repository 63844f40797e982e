// The single owner of every picture texture and every font, by name.
//
// The layers load what they need during their Init and keep plain GL texture
// names and Font pointers; nothing is released before the manager is deleted,
// which must happen while the GL context is still current.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/zqsingleton.h"

namespace ZQ {

class Font;
class Picture;
class Texture;

class ResourceManager : public Singleton<ResourceManager> {
 public:
  ResourceManager();
  virtual ~ResourceManager();

  // Decodes the picture file (format from content, else from the name) into a
  // new texture; its GL name, or 0 with a message when that fails. A picture
  // the preloader decoded ahead is taken from it instead. No cache by path:
  // two loads of one file make two textures.
  uint32_t LoadTexture(const std::wstring& path);

  // The one place where picture files are opened and decoded, for the loads
  // here and for the preloader's worker (so it needs no manager and no GL).
  // Null when the file cannot be decoded or converted to 32 bits a pixel.
  static std::unique_ptr<Picture> OpenPicture(const std::wstring& path);

  // Opens the font file under name: 1, or 0 when the name is taken or the font
  // cannot be opened.
  int LoadFont(const std::wstring& name, const std::wstring& path);

  // The font registered under name, or null.
  Font* GetFont(const std::wstring& name) const;

 private:
  std::map<uint32_t, Texture*> m_Textures;
  std::map<std::wstring, Font*> m_Fonts;
};

}  // namespace ZQ
