#include "camparam/CIFSZData.h"

#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

#include <vector>

CIFSZData::CIFSZData(const std::string& text) : Rate(0)
{
    std::vector<std::string> p;
    SplitCStringToArray(text, ' ', p);
    if (p.size() != 8)
        return;
    Text = text;
    Index = CStringToLong(p[0]);
    Rate = CStringToLong(p[1]);
    RateText = p[2];
    SizeText = p[3];
    Extra1 = CStringToLong(p[4]);
    Height = CStringToLong(p[5]);
    Width = CStringToLong(p[6]);
    Extra2 = CStringToLong(p[7]);
    parsed_ = true;
}

CIFSZData& CIFSZData::operator=(const CIFSZData& other)
{
    Index = other.Index;
    Rate = other.Rate;
    RateText = other.RateText;
    SizeText = other.SizeText;
    Extra1 = other.Extra1;
    Height = other.Height;
    Width = other.Width;
    Extra2 = other.Extra2;
    parsed_ = other.parsed_;
    Text = ToString();
    return *this;
}

std::string CIFSZData::ToString() const
{
    return win::FormatString("%d %d %s %s %d %d %d %d", Index, Rate, RateText.c_str(), SizeText.c_str(), Extra1,
                             Height, Width, Extra2);
}

bool CIFSZData::IsSame(const CIFSZData& other) const
{
    return this == &other || (Index == other.Index && Rate == other.Rate && RateText == other.RateText &&
                              SizeText == other.SizeText && Extra1 == other.Extra1 && Height == other.Height &&
                              Width == other.Width && Extra2 == other.Extra2);
}

bool CIFSZData::IsLessByText(const CIFSZData& a, const CIFSZData& b)
{
    return a.ToString() < b.ToString();
}
