#include "controls/CommentFilter.h"

namespace controls {

bool IsCommentChar(char32_t ch)
{
    return ch >= 0x20 && ch <= 0x7E && ch != '"' && ch != '\'' && ch != '\\';
}

bool AcceptCommentKey(char32_t ch)
{
    return IsCommentChar(ch) || ch == 3 || ch == 8 || ch == 22 || ch == 24;
}

std::string FilterPastedComment(const std::string& utf8)
{
    // Every byte of a multi-byte UTF-8 character is above 0x7F, so a byte
    // walk drops whole characters.
    std::string out;
    for (char c : utf8) {
        if (static_cast<int>(out.size()) >= kCommentMaxChars)
            break;
        if (IsCommentChar(static_cast<unsigned char>(c)))
            out += c;
    }
    return out;
}

} // namespace controls
