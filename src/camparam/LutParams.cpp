#include "camparam/LutParams.h"

#include "camparam/NumberConvert.h"
#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

CCustomLutParam::CCustomLutParam(const std::string& text)
{
    if (text.empty())
        return;
    std::vector<std::string> pieces;
    TokenizeString(pieces, text.c_str(), ' ', '\0', false);
    if (pieces.size() != 3)
        return;
    camparam::ScanCount(text, "%d %d %d", {&Value1, &Value2, &Value3});
    Kind = 1;
}

std::string CCustomLutParam::ToString() const
{
    return win::FormatString("%d %d %d", Value1, Value2, Value3);
}

bool CLutDataTable::Parse(const std::string& text)
{
    Values.clear();
    std::vector<std::string> pieces;
    SplitCString(text, ',', pieces, false);
    if (pieces.size() != 3)
        return false;
    Start = CStringToLong(pieces[0]);
    Count = CStringToLong(pieces[1]);
    SplitCString(pieces[2], ' ', Values, false);
    return true;
}

std::string CLutDataTable::RequestText() const
{
    return win::FormatString("%d,%d", Start, Count);
}

std::string CLutDataTable::ToString() const
{
    std::string text = RequestText() + ",";
    int32_t written = 0;
    for (const std::string& v : Values) {
        if (written >= Count)
            break;
        text += v + " ";
        ++written;
    }
    return text;
}
