#pragma once

// What the comment edit lets in: plain printable ASCII without the two
// quotes and the backslash, at most 100 characters. Typed keys may also be
// Backspace and the clipboard keys; pasted text keeps only the characters
// that may be typed and replaces the whole comment.

#include <string>

namespace controls {

inline constexpr int kCommentMaxChars = 100;

bool IsCommentChar(char32_t ch);
// A typed character: a comment character, Backspace, Ctrl+C, Ctrl+V or Ctrl+X.
bool AcceptCommentKey(char32_t ch);
// Pasted UTF-8 text: every other character (Japanese ones included) is
// dropped, and the rest is cut to its first 100 characters.
std::string FilterPastedComment(const std::string& utf8);

} // namespace controls
