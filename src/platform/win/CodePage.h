#pragma once

// Text in the Japanese ANSI code page (CP932), as older files hold it, and
// UTF-8, which all our own code uses.

#include <string>
#include <string_view>

namespace win {

bool IsValidUtf8(std::string_view bytes);
// Undecodable bytes become U+FFFD.
std::string AnsiToUtf8(std::string_view bytes);
// Characters CP932 lacks become '?'; *lossless (when given) says whether any did.
std::string Utf8ToCp932(std::string_view text, bool* lossless = nullptr);
// Valid UTF-8 as it is, anything else decoded as CP932.
std::string TextToUtf8(std::string_view bytes);

} // namespace win
