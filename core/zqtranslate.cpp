#include "core/zqtranslate.h"

#include <libintl.h>

#include "core/zqtext.h"

namespace ZQ {

const char kTextDomain[] = "zqkarvo";

int BindTranslations(const std::string& localeFolder) {
  return bindtextdomain(kTextDomain, localeFolder.c_str()) != nullptr &&
         bind_textdomain_codeset(kTextDomain, "UTF-8") != nullptr;
}

std::wstring Tr(const wchar_t* msgid) {
  const std::string key = ToUtf8(msgid);
  const char* translated = dgettext(kTextDomain, key.c_str());
  // gettext hands back its argument when it has nothing: the text stays as written.
  if (translated == key.c_str()) return msgid;
  return FromUtf8(translated);
}

}  // namespace ZQ
