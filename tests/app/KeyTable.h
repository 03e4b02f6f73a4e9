#pragma once

// One settings key in one situation: the text in the file (or none), the
// value the load gives, and the text the save leaves under the key.

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace settings_test {

// The save leaves the key as the file had it (the key is never written).
inline constexpr const char* kKept = "(kept)";
// The key is absent from the file.
inline constexpr const char* kMissing = nullptr;

struct KeyCase {
    const char* name;
    const char* section;
    const char* key;
    const char* inFile; // kMissing: no such line
    std::string (*loaded)(const AppSettings&);
    const char* expected;
    const char* saved;        // kKept, or the text after the save
    const char* before = "";  // lines of the same section before the key
    const char* others = "";  // further sections of the file
};

class KeyTableTest : public testing::TestWithParam<KeyCase> {};

inline std::string CaseName(const testing::TestParamInfo<KeyCase>& info)
{
    return info.param.name;
}

// [CLIENT_DLL] error codes as "5,6".
inline std::string ErrorCodes(const AppSettings& s)
{
    std::string out;
    for (int code : s.clientDll.errorCodes)
        out += (out.empty() ? "" : ",") + std::to_string(code);
    return out;
}

// The status window's rectangle as "left,top,right,bottom".
inline std::string Rect(const AppSettings& s)
{
    const StatusWindowRect& r = s.atnWin0.rect;
    return win::FormatString("%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
}

} // namespace settings_test

// The loaded value of a member as text.
#define MEMBER(expr) (+[](const AppSettings& s) { return ::settings_test::Text(s.expr); })
