#include "camparam/ModeValueParams.h"

#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

#include <vector>

bool ModeValueParam::Parse(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitCString(text, ' ', pieces, false);
    if (pieces.size() != 2)
        return false;
    Mode = pieces[0];
    Value = CStringToLong(pieces[1]);
    return true;
}

std::string ModeValueParam::ToString() const
{
    return win::FormatString("%s %d", Mode.c_str(), Value);
}

bool GSensorPrm::Parse(const std::string& text)
{
    std::vector<std::string> pieces;
    TokenizeString(pieces, text.c_str(), ' ', '\0', false);
    if (pieces.size() != 3)
        return false;
    State = pieces[0];
    Value1 = CStringToLong(pieces[1]);
    Value2 = CStringToLong(pieces[2]);
    return true;
}

bool GSensorPrm::IsValid() const
{
    return (State == "ON" || State == "OFF") && Value1 >= 0 && Value1 <= 65535 && Value2 >= 0 && Value2 <= 4095;
}

std::string GSensorPrm::ToString() const
{
    return IsValid() ? win::FormatString("%s %d %d", State.c_str(), Value1, Value2) : std::string();
}
