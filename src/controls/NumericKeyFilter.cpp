#include "controls/NumericKeyFilter.h"

#include <algorithm>

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsSign(char ch) { return ch == '+' || ch == '-'; }

bool Admitted(const NumericKeyOptions& o, char ch)
{
    if (IsDigit(ch) || ch == kBackspace || ch == kCtrlC || ch == kCtrlV)
        return true;
    switch (o.kind) {
    case NumericKind::Number: return IsSign(ch);
    case NumericKind::Decimal: return IsSign(ch) || (ch == '.' && o.decimals > 0);
    case NumericKind::UnsignedDecimal: return ch == '.' && o.decimals > 0;
    case NumericKind::FrameNo: return IsSign(ch) || ch == '.';
    }
    return false;
}

// A sign or the point: a present one may only be replaced through a
// selection that holds it; an absent sign only goes to the front.
bool PositionRule(const std::string& text, int start, int end, char ch)
{
    const size_t found = text.find(ch);
    if (found != std::string::npos) {
        const int p = static_cast<int>(found);
        if (p < start || p > end)
            return false;
        return !(start == p && p == end);
    }
    return !(IsSign(ch) && start != 0);
}

bool MoreThanOneOf(const std::string& text, const std::string& chars)
{
    return std::any_of(chars.begin(), chars.end(),
                       [&](char c) { return std::count(text.begin(), text.end(), c) > 1; });
}

bool TooManyDecimals(const std::string& text, int decimals)
{
    const size_t point = text.find('.');
    return point != std::string::npos && static_cast<int>(text.size() - point - 1) > decimals;
}

} // namespace

std::string TypeOver(const std::string& text, int selStart, int selEnd, char ch)
{
    const size_t size = text.size();
    const size_t start = std::min(static_cast<size_t>(std::max(0, selStart)), size);
    const size_t end = std::min(std::max(static_cast<size_t>(std::max(0, selEnd)), start), size);
    std::string out = text.substr(0, start);
    out += ch;
    out += text.substr(end);
    return out;
}

bool FilterKey(const NumericKeyOptions& o, const std::string& text, int selStart, int selEnd, char ch)
{
    if (!Admitted(o, ch))
        return false;
    if (ch == kBackspace || ch == kCtrlC || ch == kCtrlV)
        return true;
    const int start = std::min(selStart, selEnd);
    const int end = std::max(selStart, selEnd);

    if (IsSign(ch) || ch == '.') {
        const bool byPosition = PositionRule(text, start, end, ch);
        if (o.kind == NumericKind::FrameNo && o.allowDash) {
            const std::string next = TypeOver(text, start, end, ch);
            if (next == "--" || next == "---")
                return true;
            if (std::count(next.begin(), next.end(), '-') > 1)
                return false;
        }
        return byPosition;
    }

    // A digit.
    if (o.kind != NumericKind::UnsignedDecimal && !text.empty() && IsSign(text[0]) && start == 0 && end == 0)
        return false;
    const std::string next = TypeOver(text, start, end, ch);
    if (MoreThanOneOf(next, o.kind == NumericKind::UnsignedDecimal ? "." : "-+."))
        return false;
    if ((o.kind == NumericKind::Decimal || o.kind == NumericKind::UnsignedDecimal) && TooManyDecimals(next, o.decimals))
        return false;
    return true;
}

bool FilterPaste(const NumericKeyOptions& o, const std::string& text, int selStart, int selEnd,
                 const std::string& pasted)
{
    std::string current = text;
    int start = std::min(selStart, selEnd);
    int end = std::max(selStart, selEnd);
    for (char ch : pasted) {
        // Control characters in a paste are not keys: they never pass.
        if (static_cast<unsigned char>(ch) < 0x20 || !FilterKey(o, current, start, end, ch))
            return false;
        current = TypeOver(current, start, end, ch);
        start = end = start + 1;
    }
    return true;
}
