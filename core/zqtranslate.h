// The program's texts in the player's language, through gettext.
//
// The source texts (msgids) are the Chinese ones the game was made with: where
// no catalogue answers (the C and POSIX locales, every Chinese one) a text is
// shown exactly as it stands in the code. A text shown where it is written
// goes through Tr() there; one kept for later (a table, a constant) is marked
// with ZQ_MSGID() and goes through Tr() where it is shown.
#pragma once

#include <string>

// Marks a text for the catalogue without translating it.
#define ZQ_MSGID(text) text

namespace ZQ {

// The catalogues' name: localeFolder/LANG/LC_MESSAGES/zqkarvo.mo.
extern const char kTextDomain[];

// Looks for the catalogues under localeFolder from now on, read as UTF-8
// whatever the locale's encoding. 1, or 0 when gettext refuses.
int BindTranslations(const std::string& localeFolder);

// msgid in the language that LANGUAGE, LC_ALL, LC_MESSAGES or LANG ask for;
// msgid itself when no catalogue has it.
std::wstring Tr(const wchar_t* msgid);

}  // namespace ZQ
