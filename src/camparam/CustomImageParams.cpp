#include "camparam/CustomImageParams.h"

#include "camparam/NumberConvert.h"
#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

bool CCustomDresParam::Parse(const std::string& text)
{
    Points.clear();
    std::vector<std::string> pieces;
    SplitCString(text, ' ', pieces, false);
    if (pieces.empty())
        return false;
    Count = CStringToLong(pieces[0]);
    if (static_cast<int64_t>(pieces.size()) != 2 * static_cast<int64_t>(Count) + 1)
        return false;
    for (size_t i = 1; i + 1 < pieces.size(); i += 2)
        Points.push_back({CStringToLong(pieces[i]), CStringToLong(pieces[i + 1])});
    return true;
}

std::string CCustomDresParam::ToString() const
{
    std::string text = win::FormatString("%d", Count);
    int32_t written = 0;
    for (const Point& p : Points) {
        if (written >= Count)
            break;
        text += win::FormatString(" %d %d", p.A, p.B);
        ++written;
    }
    return text;
}

bool CItCustomParam::Parse(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitCString(text, ' ', pieces, false);
    if (pieces.size() != 3)
        return false;
    Mode = pieces[0];
    Value1 = camparam::LowWordSigned(CStringToLong(pieces[1]));
    Value2 = camparam::LowWordSigned(CStringToLong(pieces[2]));
    return true;
}

std::string CItCustomParam::ToString() const
{
    return win::FormatString("%s %d %d", Mode.c_str(), Value1, Value2);
}

bool CPhotAreaParam::operator==(const CPhotAreaParam& other) const
{
    return Value1 == other.Value1 && Value2 == other.Value2 && Value3 == other.Value3 && Value4 == other.Value4;
}

void CPhotAreaParam::Parse(const std::string& text)
{
    std::vector<std::string> pieces;
    TokenizeString(pieces, text.c_str(), ' ', '\0', false);
    if (pieces.size() != 4)
        return;
    Value1 = CStringToLong(pieces[0]);
    Value2 = CStringToLong(pieces[1]);
    Value3 = CStringToLong(pieces[2]);
    Value4 = CStringToLong(pieces[3]);
}

bool CPhotAreaParam::IsValid() const
{
    return Value1 > 0 && Value2 > 0 && Value3 > 0 && Value4 > 0;
}

std::string CPhotAreaParam::ToString() const
{
    return IsValid() ? win::FormatString("%d %d %d %d", Value1, Value2, Value3, Value4) : std::string();
}

bool GetIntAt(const std::vector<int32_t>& list, size_t i, int32_t& out)
{
    if (i >= list.size())
        return false;
    out = list[i];
    return true;
}

bool IntListsEqual(const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    return a == b;
}
