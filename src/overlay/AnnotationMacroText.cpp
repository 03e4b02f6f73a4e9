#include "overlay/AnnotationMacros.h"
#include "overlay/AnnotationRegex.h"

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

} // namespace

MacroRegex::MacroRegex(const char* ecmaPattern) : regex_(ToPcre(ecmaPattern))
{
    regex_.optimize();
}

bool MacroRegex::Search(const std::string& text, std::vector<std::string>& groups) const
{
    groups.clear();
    const QRegularExpressionMatch match = regex_.match(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (!match.hasMatch())
        return false;
    for (int i = 0; i <= regex_.captureCount(); ++i)
        groups.push_back(match.captured(i).toStdString());
    return true;
}

bool MacroRegex::Matches(const std::string& text) const
{
    return regex_.match(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))).hasMatch();
}

std::string ReplaceAllBounded(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    std::string out;
    size_t pos = 0;
    for (;;) {
        const size_t hit = text.find(from, pos);
        if (hit == std::string::npos)
            break;
        const size_t grown = out.size() + (hit - pos) + to.size() + (text.size() - hit - from.size());
        if (to.size() > from.size() && grown > kMaxExpandedLength)
            break;
        out.append(text, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    if (pos == 0)
        return text;
    out.append(text, pos, std::string::npos);
    return out;
}

std::string StripMacroComments(const std::string& text)
{
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(start, 2, "$$") != 0)
            out.append(text, start, end - start);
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
    // Free-text patterns are few and fixed; each is compiled on first use.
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
    match = MacroMatch();
    std::vector<std::string> groups;
    if (!regex->Search(text, groups))
        return false;
    const std::string m = groups[0];
    const size_t b = m.find('(');
    if (b == std::string::npos)
        return false;
    const int e = FindMacroEnd(m, static_cast<int>(b) + 1);
    std::string whole = e < 0 ? m : m.substr(0, static_cast<size_t>(e) + 2);
    if (!regex->Search(whole, groups))
        return false;
    match.name = m.substr(1, b - 1);
    match.whole = std::move(whole);
    const int count = static_cast<int>(groups.size()) - 1;
    for (int i = std::max(1, count - groupCount + 1); i <= count && groupCount > 0; ++i)
        match.groups.push_back(groups[static_cast<size_t>(i)]);
    return true;
}
