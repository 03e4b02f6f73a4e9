#pragma once

// The patterns of the annotation macros, written in the ECMAScript form and
// compiled once into a backtracking matcher that keeps its state on the heap
// (Qt's PCRE2), so that a long line costs time, never stack. "." is given its
// ECMAScript meaning (no line breaks); texts are matched byte by byte. Safe to
// share between threads. The patterns use no anchors and no lookaround: what
// a pattern matches in a text depends on the matched characters alone.

#include <QRegularExpression>

#include <string>
#include <vector>

class MacroRegex {
public:
    explicit MacroRegex(const char* ecmaPattern);
    // The leftmost match: groups[0] the whole, then every capture group (an
    // unmatched one empty).
    bool Search(const std::string& text, std::vector<std::string>& groups) const;
    bool Matches(const std::string& text) const;

private:
    QRegularExpression regex_;
    // The literal text every match begins with: a text without it is passed
    // over without converting it for the matcher.
    std::string prefix_;
};

// MatchMacroPattern with a pattern compiled by the caller.
struct MacroMatch;
bool MatchMacroPattern(const MacroRegex& regex, const std::string& text, int groupCount, MacroMatch& match);
