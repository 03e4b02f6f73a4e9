#pragma once

// The keystroke rules of the number edits: which character may be typed at a
// selection so that the text can still become a number of the edit's kind.
// The same rules apply to pasted text, one character after the other, so a
// paste cannot bring in what typing could not.

#include <string>

enum class NumericKind {
    Number,          // signed whole number
    Decimal,         // signed, at most `decimals` digits after the point
    UnsignedDecimal, // as Decimal without a sign
    FrameNo,         // frame number or signed time; "--" and "---" when dashes are allowed
};

struct NumericKeyOptions {
    NumericKind kind = NumericKind::Number;
    int decimals = 0;
    bool allowDash = false;
};

inline constexpr char kBackspace = 8;
inline constexpr char kCtrlC = 3;
inline constexpr char kCtrlV = 22;

// Whether the character typed over the selection [selStart, selEnd) is taken.
// Backspace, Ctrl+C and Ctrl+V always pass; other control keys never do.
bool FilterKey(const NumericKeyOptions& options, const std::string& text, int selStart, int selEnd, char ch);

// The text after typing ch over the selection (the caller has accepted it).
std::string TypeOver(const std::string& text, int selStart, int selEnd, char ch);

// Whether the pasted text may replace the selection: every character must
// pass FilterKey where typing would put it. An empty paste passes.
bool FilterPaste(const NumericKeyOptions& options, const std::string& text, int selStart, int selEnd,
                 const std::string& pasted);
