#pragma once

// String tables by numeric id, English (1033) and Japanese (1041), compiled in
// from res/strings/en.tsv and ja.tsv. A Japanese table without an id falls back
// to the English text.

#include "platform/win/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace win {

inline constexpr WORD LANG_ENGLISH_US = 1033;
inline constexpr WORD LANG_JAPANESE = 1041;

// Picks the table used from now on; an unknown language means English.
void SetStringLanguage(WORD language);
WORD GetStringLanguage();

// False (and out empty) when the id is in neither table.
bool LoadStringText(UINT id, std::string& out);
std::string LoadStringText(UINT id);
// The text in a given language, with the same fallback.
bool LoadStringText(WORD language, UINT id, std::string& out);

// One table file's rows: "id<TAB>text" or "id<TAB>name<TAB>text", with \t,
// \n, \r, \\ escapes in the text; the name is the code's constant for the id
// (the build generates them into one header from the English table). '#'
// starts a comment line; blank lines are skipped. Unparseable lines are
// skipped and their 1-based numbers listed in badLines.
struct StringTableRow {
    UINT id = 0;
    std::string text;
};
std::vector<StringTableRow> ParseStringTable(std::string_view tsv, std::vector<int>* badLines = nullptr);

} // namespace win
