#include "overlay/AnnotationMacros.h"
#include "overlay/AnnotationRegex.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {

// "." outside a character class becomes "[^\r\n]"; escapes are kept.
QString ToPcre(const char* ecma)
{
    QString out;
    bool inClass = false;
    for (const char* p = ecma; *p; ++p) {
        const char c = *p;
        if (c == '\\' && p[1]) {
            out += QLatin1Char(c);
            out += QLatin1Char(*++p);
            continue;
        }
        if (inClass) {
            inClass = c != ']';
            out += QLatin1Char(c);
        } else if (c == '[') {
            inClass = true;
            out += QLatin1Char(c);
        } else if (c == '.') {
            out += QStringLiteral("[^\\r\\n]");
        } else {
            out += QLatin1Char(c);
        }
    }
    return out;
}

// The characters the pattern matches literally before its first operator;
// a character that a quantifier makes optional is not part of it.
std::string LiteralPrefix(const char* ecma)
{
    std::string prefix;
    for (const char* p = ecma; *p;) {
        char literal = 0;
        const char* next = p + 1;
        if (*p == '\\') {
            if (!p[1] || std::isalnum(static_cast<unsigned char>(p[1])))
                break; // a class such as \d, or a dangling escape
            literal = p[1];
            next = p + 2;
        } else if (std::strchr(".()[]|?*+{}^$", *p)) {
            break;
        } else {
            literal = *p;
        }
        if (*next && std::strchr("?*{", *next))
            break;
        prefix += literal;
        p = next;
    }
    return prefix;
}

// Each byte one character, so that whatever the text's encoding (even bytes
// that are no UTF-8) a captured text is exactly the bytes matched; the
// patterns themselves are plain ASCII.
QString Latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MacroRegex::MacroRegex(const char* ecmaPattern) : regex_(ToPcre(ecmaPattern)), prefix_(LiteralPrefix(ecmaPattern))
{
    regex_.optimize();
}

bool MacroRegex::Search(const std::string& text, std::vector<std::string>& groups) const
{
    groups.clear();
    if (text.find(prefix_) == std::string::npos)
        return false;
    const QRegularExpressionMatch match = regex_.match(Latin1(text));
    if (!match.hasMatch())
        return false;
    // One character per byte: the offsets of the match are those of the text.
    const int count = regex_.captureCount();
    groups.reserve(static_cast<size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const qsizetype start = match.capturedStart(i);
        if (start < 0)
            groups.emplace_back();
        else
            groups.emplace_back(text, static_cast<size_t>(start), static_cast<size_t>(match.capturedLength(i)));
    }
    return true;
}

bool MacroRegex::Matches(const std::string& text) const
{
    if (text.find(prefix_) == std::string::npos)
        return false;
    return regex_.match(Latin1(text)).hasMatch();
}

size_t FindInText(const std::string& text, std::string_view part, size_t from)
{
    // "$" is the commonest character of a macro text, and a plain search
    // stops at every occurrence of the first one; a macro is found by the
    // rest of its name, then checked for its "$".
    if (part.size() < 2 || part[0] != '$')
        return text.find(part, from);
    const std::string_view rest = part.substr(1);
    for (size_t at = text.find(rest, from + 1); at != std::string::npos; at = text.find(rest, at + 1)) {
        if (text[at - 1] == '$')
            return at - 1;
    }
    return std::string::npos;
}

void ReplaceAllIn(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    size_t hit = FindInText(text, from);
    if (hit == std::string::npos)
        return;
    std::string out;
    out.reserve(text.size() + (to.size() > from.size() ? to.size() - from.size() : 0));
    size_t pos = 0;
    for (; hit != std::string::npos; hit = FindInText(text, from, pos)) {
        const size_t grown = out.size() + (hit - pos) + to.size() + (text.size() - hit - from.size());
        if (to.size() > from.size() && grown > kMaxExpandedLength)
            break;
        out.append(text, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

std::string ReplaceAllBounded(std::string text, std::string_view from, std::string_view to)
{
    ReplaceAllIn(text, from, to);
    return text;
}

size_t LineEnd(const std::string& text, size_t from)
{
    // Two scans for single characters, where find_first_of would look each
    // character of the text up in the set.
    return std::min({text.find('\r', from), text.find('\n', from), text.size()});
}

bool HoldsMacroOnLine(const std::string& text, const std::string& opening)
{
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        const size_t rest = at + opening.size();
        const size_t dollar = text.find('$', rest + 1);
        if (dollar == std::string::npos)
            return false;
        if (dollar < LineEnd(text, rest))
            return true;
    }
    return false;
}

std::string StripMacroComments(const std::string& text)
{
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(start, 2, "$$") != 0) {
            // A line that ends in a carriage return is still separated by
            // it; any other keeps its line feed, so that the lines of a text
            // written with line feeds alone do not run together.
            if (!out.empty() && out.back() != '\r')
                out += '\n';
            out.append(text, start, end - start);
        }
        start = end + 1;
    }
    return out;
}

int FindMacroEnd(const std::string& m, int start)
{
    if (start < 0)
        return -1;
    int depth = 0;
    bool nested = false;
    for (size_t p = static_cast<size_t>(start); p + 2 <= m.size(); ++p) {
        if (m[p] == '$') {
            nested = !nested;
        } else if (m[p] == '(' && nested) {
            ++depth;
        } else if (m[p] == ')' && m[p + 1] == '$') {
            if (depth == 0)
                return static_cast<int>(p);
            --depth;
        }
    }
    return -1;
}

bool MatchMacroPattern(const std::string& pattern, const std::string& text, int groupCount, MacroMatch& match)
{
    // Patterns named by their text are few and fixed; each is compiled on
    // first use.
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<MacroRegex>> compiled;
    const MacroRegex* regex = nullptr;
    {
        const std::lock_guard<std::mutex> guard(lock);
        std::unique_ptr<MacroRegex>& slot = compiled[pattern];
        if (!slot)
            slot = std::make_unique<MacroRegex>(pattern.c_str());
        regex = slot.get();
    }
    return MatchMacroPattern(*regex, text, groupCount, match);
}

bool MatchMacroPattern(const MacroRegex& regex, const std::string& text, int groupCount, MacroMatch& match)
{
    match = MacroMatch();
    std::vector<std::string> groups;
    if (!regex.Search(text, groups))
        return false;
    const std::string m = groups[0];
    const size_t b = m.find('(');
    if (b == std::string::npos)
        return false;
    const int e = FindMacroEnd(m, static_cast<int>(b) + 1);
    std::string whole = e < 0 ? m : m.substr(0, static_cast<size_t>(e) + 2);
    // The patterns look at nothing beyond their match, so a match that the
    // closing leaves whole has the groups that the match in the text had.
    if (whole.size() != m.size() && !regex.Search(whole, groups))
        return false;
    match.name = m.substr(1, b - 1);
    match.whole = std::move(whole);
    const int count = static_cast<int>(groups.size()) - 1;
    for (int i = std::max(1, count - groupCount + 1); i <= count && groupCount > 0; ++i)
        match.groups.push_back(groups[static_cast<size_t>(i)]);
    return true;
}
