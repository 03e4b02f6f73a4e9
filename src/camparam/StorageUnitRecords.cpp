#include "camparam/StorageUnitRecords.h"

#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

#include <vector>

namespace {

bool Pieces(const std::string& text, size_t expected, std::vector<std::string>& out)
{
    SplitCString(text, ',', out, false);
    return out.size() == expected;
}

} // namespace

bool CSBKorInfo::Parse(const std::string& text)
{
    std::vector<std::string> p;
    if (!Pieces(text, 12, p))
        return false;
    Number = CStringToLong(p[0]);
    std::string* texts[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8};
    for (size_t i = 0; i < 8; ++i)
        *texts[i] = p[1 + i];
    Value1 = CStringToLong(p[9]);
    Size = win::ParseLeadingInt(p[10]);
    Value2 = CStringToLong(p[11]);
    return true;
}

bool CSBKorComm::Parse(const std::string& text)
{
    std::vector<std::string> p;
    if (!Pieces(text, 3, p))
        return false;
    Text1 = p[0];
    Text2 = p[1];
    Text3 = p[2];
    return true;
}

bool CBlkInfo::Parse(const std::string& text)
{
    std::vector<std::string> p;
    if (!Pieces(text, 2, p))
        return false;
    Number = CStringToLong(p[0]);
    Text = p[1];
    return true;
}
