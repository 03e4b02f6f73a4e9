#include "camparam/CChpSelParam.h"

#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

void CChpSelParam::Parse(const std::string& text)
{
    std::vector<std::string> pieces;
    TokenizeString(pieces, text.c_str(), ' ', '\0', false);
    if (pieces.size() != 2)
        return;
    Kind = CStringToLong(pieces[0]);
    const std::string row = pieces[1].substr(0, 8);
    uint32_t mask = 0;
    for (char c : row) {
        if (c != '0' && c != '1')
            return;
        mask = mask << 1 | (c == '1' ? 1u : 0u);
    }
    Mask = mask;
    Areas.clear();
    for (int32_t bit = 0; bit < 8; ++bit)
        if (Mask & (1u << bit))
            Areas.push_back(bit + 1);
}

std::string CChpSelParam::ToString() const
{
    if (!IsValid())
        return {};
    std::string row;
    for (int bit = 7; bit >= 0; --bit)
        row += (Mask & (1u << bit)) ? '1' : '0';
    return win::FormatString("%d %s", Kind, row.c_str());
}

bool CChpSelParam::IsSame(const CChpSelParam& other) const
{
    return Kind == other.Kind && Areas == other.Areas && Mask == other.Mask && AreaTotal == other.AreaTotal &&
           Reserved == other.Reserved;
}
