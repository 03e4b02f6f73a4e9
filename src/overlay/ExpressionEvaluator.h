#pragma once

// The formulas of annotation texts (EVAL and the graph value macros), read
// after every other macro in them has been replaced by its value. The
// formula is worked on as text: parenthesised parts are evaluated and
// written back as numbers, names and two-character operators become
// one-letter codes, and the flat rest is reduced operator class by operator
// class (unary functions and "!", comparisons, "&&" and "||", "* ^ / %",
// "+ -"), every intermediate value written back with at most six decimals.
// Any formula that cannot be read answers 0, and so does one longer than
// kMaxExpressionLength characters at any step or nested deeper than
// kMaxExpressionDepth parentheses, so that a hostile text costs bounded time
// and stack.

#include <string>

inline constexpr size_t kMaxExpressionLength = 4096;
inline constexpr int kMaxExpressionDepth = 32;

double EvaluateExpression(std::string text);
