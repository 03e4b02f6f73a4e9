#pragma once

// The character filter of the in-place cell edit: a set of accepted
// characters (UTF-8; empty = no filter).

#include <string>
#include <string_view>

namespace controls {

// A typed character: accepted when there is no filter or it is one of the
// accepted characters. Backspace and the clipboard keys (Ctrl+C, Ctrl+V,
// Ctrl+X) always pass.
bool AcceptTypedChar(std::string_view allowed, char32_t ch);

// Pasted text: accepted as a whole when there is no filter or every one of
// its characters is accepted; an empty paste passes.
bool AcceptPastedText(std::string_view allowed, std::string_view text);

} // namespace controls
