#include "camparam/DispModeList.h"

#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

bool ParseDispModeList(const std::string& text, std::vector<CDispModeLstParam>& list)
{
    std::vector<std::string> pieces;
    if (!SplitCString(text, '/', pieces, false))
        return false;
    for (size_t i = 1; i < pieces.size(); ++i)
        list.emplace_back(pieces[i]);
    return static_cast<int64_t>(list.size()) == CStringToLong(pieces[0]);
}

std::string DispModeListText(const std::vector<CDispModeLstParam>& list)
{
    std::string text = win::FormatString("%d", static_cast<int32_t>(list.size()));
    for (const CDispModeLstParam& entry : list)
        text += "/" + entry.ToString();
    return text;
}
