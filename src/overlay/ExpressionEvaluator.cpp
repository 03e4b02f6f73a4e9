#include "overlay/ExpressionEvaluator.h"

#include "common/Truncate.h"
#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// The formula cannot be read; the whole evaluation answers 0.
struct Unreadable {};

constexpr std::string_view kBinaryOperators = "+-*/%^><=GLao";
constexpr std::string_view kUnaryOperators = "ASCFR!";

// Blanks anywhere go; other white space counts only at the ends.
std::string Normalise(const std::string& text)
{
    std::string result = TrimText(text);
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    return result;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    size_t at = from.empty() ? std::string::npos : text.find(from);
    if (at == std::string::npos)
        return;
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    for (; at != std::string::npos; at = text.find(from, start)) {
        result.append(text, start, at - start);
        result.append(to);
        start = at + from.size();
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

int NestingDepth(const std::string& text)
{
    int depth = 0;
    int deepest = 0;
    for (char c : text) {
        if (c == '(')
            deepest = std::max(deepest, ++depth);
        else if (c == ')')
            --depth;
    }
    return deepest;
}

bool IsOperatorToken(const std::string& token, std::string_view operators)
{
    return token.size() == 1 && operators.find(token[0]) != std::string_view::npos;
}

std::string Formatted(double value)
{
    // From 2^53 on a double is a whole number; it is written with all its
    // digits, which the shared formatter cannot do beyond its 64-bit integer
    // part.
    if (std::isfinite(value) && std::fabs(value) >= 9007199254740992.0)
        return win::FormatString("%.0f", value);
    return DoubleToCString(value, -1);
}

// ceil, floor and round answer whole numbers in 32 bits; values beyond
// that range saturate rather than wrap, and a value that is not a number
// reads 0.
std::string Whole(double value)
{
    return IntToCString(TruncTo<int32_t>(value));
}

std::vector<std::string> Tokenise(const std::string& text)
{
    std::vector<std::string> tokens;
    std::string pending;
    const auto pushPending = [&] {
        while (!pending.empty() && pending.back() == '.')
            pending.pop_back();
        tokens.push_back(pending);
        pending.clear();
    };
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            pending.push_back(c);
        } else if (c == '.') {
            if (pending.empty() || pending == "-")
                pending += "0.";
            else if (pending.find('.') != std::string::npos)
                throw Unreadable{};
            else
                pending.push_back('.');
        } else if (kBinaryOperators.find(c) != std::string_view::npos) {
            if (!pending.empty() && pending != "-") {
                pushPending();
                tokens.emplace_back(1, c);
            } else if (pending.empty() && c == '-') {
                pending = "-";
            } else {
                throw Unreadable{};
            }
        } else if (kUnaryOperators.find(c) != std::string_view::npos) {
            if (pending == "-") {
                // -abs(3) is -1 times abs 3.
                tokens.emplace_back("-1");
                tokens.emplace_back("*");
                tokens.emplace_back(1, c);
                pending.clear();
            } else if (pending.empty()) {
                tokens.emplace_back(1, c);
            } else {
                throw Unreadable{};
            }
        } else {
            throw Unreadable{};
        }
    }
    if (pending == "-")
        tokens.push_back(pending);
    else if (!pending.empty())
        pushPending();
    return tokens;
}

std::string ApplyUnary(char op, double x)
{
    switch (op) {
    case 'A':
        return Formatted(std::fabs(x));
    case 'S':
        return Formatted(x > 0 ? std::sqrt(x) : 0.0);
    case 'C':
        return Whole(std::ceil(x));
    case 'F':
        return Whole(std::floor(x));
    case 'R':
        return Whole(x >= 0 ? std::floor(x + 0.5) : -std::floor(0.5 - x));
    default: // '!'
        return x == 0 ? "1" : "0";
    }
}

std::string ApplyBinary(char op, const std::string& leftText, const std::string& rightText)
{
    const double left = CStringToDouble(leftText);
    const double right = CStringToDouble(rightText);
    const auto truth = [](bool value) { return std::string(value ? "1" : "0"); };
    switch (op) {
    case '>':
        return truth(left > right);
    case '<':
        return truth(left < right);
    case '=':
        return truth(left == right);
    case 'G':
        return truth(left >= right);
    case 'L':
        return truth(left <= right);
    case 'a':
        return truth(left != 0 && right != 0);
    case 'o':
        return truth(left != 0 || right != 0);
    case '*':
        return Formatted(left * right);
    case '^':
        return Formatted(std::pow(left, right));
    case '/':
        if (right == 0)
            throw Unreadable{};
        return Formatted(left / right);
    case '%': {
        // Whole parts, in 64 bits: the remainder of the smallest 32-bit
        // value by -1 overflows in 32.
        const int64_t dividend = CStringToLong(leftText);
        const int64_t divisor = CStringToLong(rightText);
        if (divisor == 0)
            throw Unreadable{};
        return Formatted(static_cast<double>(dividend % divisor));
    }
    case '+':
        return Formatted(left + right);
    default: // '-'
        return Formatted(left - right);
    }
}

// Each pass walks the list once from the left. A unary operator acts on the
// token after it, whatever that is, so in !!1 the first "!" reads the second
// as 0; an operator in the last place stays.
void ReduceUnary(std::vector<std::string>& tokens)
{
    const auto unary = [](const std::string& token) { return IsOperatorToken(token, kUnaryOperators); };
    if (tokens.size() < 2 || std::none_of(tokens.begin(), tokens.end() - 1, unary))
        return;
    std::vector<std::string> out;
    out.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (i + 1 < tokens.size() && IsOperatorToken(tokens[i], kUnaryOperators)) {
            out.push_back(ApplyUnary(tokens[i][0], CStringToDouble(tokens[i + 1])));
            ++i;
        } else {
            out.push_back(std::move(tokens[i]));
        }
    }
    tokens = std::move(out);
}

// The result of each operator becomes the left operand of the next one of
// the pass, so operators of one pass group from the left. The first token is
// never an operator of the pass, nor is the last.
void ReduceBinary(std::vector<std::string>& tokens, std::string_view operators)
{
    const auto ofPass = [operators](const std::string& token) { return IsOperatorToken(token, operators); };
    if (tokens.size() < 3 || std::none_of(tokens.begin() + 1, tokens.end() - 1, ofPass))
        return;
    std::vector<std::string> out;
    out.reserve(tokens.size());
    out.push_back(std::move(tokens[0]));
    for (size_t i = 1; i < tokens.size(); ++i) {
        if (i + 1 < tokens.size() && IsOperatorToken(tokens[i], operators)) {
            out.back() = ApplyBinary(tokens[i][0], out.back(), tokens[i + 1]);
            ++i;
        } else {
            out.push_back(std::move(tokens[i]));
        }
    }
    tokens = std::move(out);
}

double Evaluate(std::string text, int depth)
{
    if (text.size() > kMaxExpressionLength || depth > kMaxExpressionDepth)
        throw Unreadable{};
    text = Normalise(text);
    if (text.empty())
        return 0;
    if (IsNumericCString(text))
        return CStringToDouble(text);
    if (CountOccurrences(text, ")") != CountOccurrences(text, "("))
        return 0;

    for (size_t open = text.find('('); open != std::string::npos; open = text.find('(')) {
        const int close = FindMatchingClose(text, static_cast<int>(open) + 1, "(", ")");
        if (close < 0)
            return 0;
        const std::string inner = text.substr(open + 1, static_cast<size_t>(close) - open - 1);
        double value = 0;
        try {
            value = Evaluate(inner, depth + 1);
        } catch (const Unreadable&) {
            // A part that cannot be read counts 0; the formula goes on.
        }
        ReplaceAll(text, "(" + inner + ")", Formatted(value));
        // Numbers written back can be longer than the parts they replace.
        if (text.size() > kMaxExpressionLength)
            throw Unreadable{};
    }

    static const std::pair<const char*, const char*> kCodes[] = {
        {"sqrt", "S"}, {"abs", "A"}, {"ceil", "C"}, {"floor", "F"}, {"round", "R"},
        {"==", "="},   {">=", "G"},  {"<=", "L"},   {"&&", "a"},    {"||", "o"}};
    // Every name and operator above begins with one of these.
    if (text.find_first_of("sacfr=<>&|") != std::string::npos) {
        for (const auto& [name, code] : kCodes)
            ReplaceAll(text, name, code);
    }

    std::vector<std::string> tokens = Tokenise(text);
    ReduceUnary(tokens);
    ReduceBinary(tokens, "><=GL");
    ReduceBinary(tokens, "ao");
    ReduceBinary(tokens, "*^/%");
    ReduceBinary(tokens, "+-");
    if (tokens.empty() || !IsNumericCString(tokens.front()))
        return 0;
    return CStringToDouble(tokens.front());
}

} // namespace

double EvaluateExpression(std::string text)
{
    if (text.size() > kMaxExpressionLength || NestingDepth(text) > kMaxExpressionDepth)
        return 0;
    try {
        return Evaluate(std::move(text), 0);
    } catch (const Unreadable&) {
        return 0;
    }
}
