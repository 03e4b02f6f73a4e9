#include "camparam/ValueListParams.h"

#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

#include <cstdint>

void CustomValueList::Set(int32_t count, const std::vector<int32_t>& values, const std::string& mode)
{
    Count = count;
    Values = values;
    Mode = mode;
}

bool CustomValueList::Parse(const std::string& text)
{
    Values.clear();
    std::vector<std::string> pieces;
    SplitCString(text, ',', pieces, false);
    if (pieces.size() < 2)
        return false;
    Mode = pieces[0];
    Count = CStringToLong(pieces[1]);
    if (IsCustom() && pieces.size() >= 3) {
        std::vector<std::string> numbers;
        SplitCString(pieces[2], ' ', numbers, false);
        for (size_t i = 0; i < numbers.size() && static_cast<int64_t>(i) < Count; ++i)
            Values.push_back(CStringToLong(numbers[i]));
    }
    return true;
}

std::string CustomValueList::ToString() const
{
    std::string text = win::FormatString("CUSTOM,%d,", Count);
    for (int32_t v : Values)
        text += win::FormatString("%d ", v);
    return TrimText(text);
}

void IntTripleListParam::Clear()
{
    Count = 0;
    List1.clear();
    List2.clear();
    List3.clear();
}

void IntTripleListParam::Add(int32_t a, int32_t b, int32_t c)
{
    List1.push_back(a);
    List2.push_back(b);
    List3.push_back(c);
    if (Count < INT32_MAX) // a declared count from a camera text may already be at the top
        ++Count;
}

bool IntTripleListParam::Insert(uint32_t index, int32_t a, int32_t b, int32_t c)
{
    // The declared count may differ from the entries present: never insert past them.
    if (index > static_cast<uint32_t>(Count) || index > List1.size())
        return false;
    List1.insert(List1.begin() + index, a);
    List2.insert(List2.begin() + index, b);
    List3.insert(List3.begin() + index, c);
    if (Count < INT32_MAX)
        ++Count;
    return true;
}

bool IntTripleListParam::Parse(const std::string& text)
{
    Clear();
    std::vector<std::string> pieces;
    TokenizeString(pieces, text.c_str(), ',', '\0', false);
    if (pieces.size() != 3)
        return false;
    Value1 = CStringToLong(pieces[0]);
    Count = CStringToLong(pieces[1]);
    std::vector<std::string> numbers;
    TokenizeString(numbers, TrimText(pieces[2]).c_str(), ' ', '\0', false);
    if (numbers.size() % 3 != 0)
        return false;
    for (size_t i = 0; i < numbers.size(); i += 3) {
        List1.push_back(CStringToLong(numbers[i]));
        List2.push_back(CStringToLong(numbers[i + 1]));
        List3.push_back(CStringToLong(numbers[i + 2]));
    }
    return true;
}

std::string IntTripleListParam::ToString() const
{
    std::string text = win::FormatString("%d,%d,", Value1, Count);
    for (size_t i = 0; i < List1.size(); ++i)
        text += win::FormatString("%d %d %d ", List1[i], List2[i], List3[i]);
    return text;
}

bool IntPairListParam::Parse(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitCString(text, ',', pieces, false);
    if (pieces.size() != 3)
        return false;
    Value1 = CStringToLong(pieces[0]);
    Value2 = CStringToLong(pieces[1]);
    std::vector<int> numbers;
    SplitCStringToInts(pieces[2], ' ', numbers, false);
    Values.assign(numbers.begin(), numbers.end());
    return true;
}

std::string IntPairListParam::ToString() const
{
    std::string text = win::FormatString("%d,%d,", Value1, Value2);
    for (int32_t v : Values)
        text += win::FormatString("%d ", v);
    return text;
}

bool SaveRangeParam::Parse(const std::string& text)
{
    std::vector<std::string> p;
    SplitCString(text, ',', p, false);
    if (p.size() != 10)
        return false;
    Value1 = CStringToLong(p[0]);
    Value2 = CStringToLong(p[1]);
    Value3 = CStringToLong(p[2]);
    Value4 = CStringToLong(p[3]);
    Mode1 = p[4];
    Mode2 = p[5];
    Value5 = CStringToLong(p[6]);
    Value6 = CStringToLong(p[7]);
    Value7 = CStringToLong(p[8]);
    Value8 = CStringToLong(p[9]);
    return true;
}

std::string SaveRangeParam::ToString() const
{
    return win::FormatString("%d,%d,%d,%d,%s,%s,%d,%d,%d,%d", Value1, Value2, Value3, Value4, Mode1.c_str(),
                             Mode2.c_str(), Value5, Value6, Value7, Value8);
}

bool ThreeIntParam::Parse(const std::string& text)
{
    std::vector<std::string> p;
    SplitCString(text, ' ', p, false);
    if (p.size() != 3)
        return false;
    Value1 = CStringToLong(p[0]);
    Value2 = CStringToLong(p[1]);
    Value3 = CStringToLong(p[2]);
    return true;
}
