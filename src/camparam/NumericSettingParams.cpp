#include "camparam/NumericSettingParams.h"

#include "camparam/NumberConvert.h"
#include "platform/win/Format.h"

using camparam::ScanCount;

int CLiveSettingParam::Parse(const std::string& text)
{
    return ScanCount(text, "%d %d %d %d %d %d", {&Value1, &Value2, &Value3, &Value4, &Divisor, &Value6});
}

std::string CLiveSettingParam::ToString() const
{
    return win::FormatString("%d %d %d %d %d %d", Value1, Value2, Value3, Value4, Divisor, Value6);
}

int CVideoSettingParam::Parse(const std::string& text)
{
    return ScanCount(text, "%d %d %d %d %d %d", {&Value1, &Value2, &Value3, &Value4, &HScale, &VScale});
}

std::string CVideoSettingParam::ToString() const
{
    return win::FormatString("%d %d %d %d %d %d", Value1, Value2, Value3, Value4, HScale, VScale);
}

bool CDispModeParam::Parse(const std::string& text)
{
    return ScanCount(text, "%d %d %d %d", {&Value1, &Value2, &Value3, &Value4}) == 4;
}

std::string CDispModeParam::ToString() const
{
    return win::FormatString("%d %d %d %d", Value1, Value2, Value3, Value4);
}

bool CDispModeLstParam::Parse(const std::string& text)
{
    Number = Value1 = Value2 = Value3 = Value4 = 0;
    return ScanCount(text, "%d %d %d %d %d", {&Number, &Value1, &Value2, &Value3, &Value4}) == 5;
}

std::string CDispModeLstParam::ToString() const
{
    return win::FormatString("%d %d %d %d %d", Number, Value1, Value2, Value3, Value4);
}

bool CSegFree::Parse(const std::string& text)
{
    First = Second = 0;
    return ScanCount(text, "%d %d", {&First, &Second}) == 2;
}

bool CSBKorCopyFrm::Parse(const std::string& text)
{
    Value1 = Value2 = Value3 = 0;
    return ScanCount(text, "%d %d %d", {&Value1, &Value2, &Value3}) == 3;
}
