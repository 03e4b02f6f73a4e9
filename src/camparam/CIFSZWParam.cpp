#include "camparam/CIFSZWParam.h"

#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

namespace {

const char* SwitchWord(int32_t flag)
{
    return flag == 1 ? "ON" : "OFF";
}

uint32_t FieldOf(const std::string& piece)
{
    // The camera prints the unsigned fields as signed numbers.
    return static_cast<uint32_t>(CStringToLong(piece));
}

template <class Member>
bool GetField(const std::vector<Rect<uint32_t>>& windows, Member member, uint32_t& out, size_t i)
{
    if (i >= windows.size())
        return false;
    out = windows[i].*member;
    return true;
}

template <class Member>
bool SetField(std::vector<Rect<uint32_t>>& windows, Member member, uint32_t value, size_t i)
{
    if (i >= windows.size())
        return false;
    windows[i].*member = value;
    return true;
}

} // namespace

bool CIFSZWParam::ParseWindows(const std::string& countPiece, const std::string& numbersPiece)
{
    std::vector<std::string> numbers;
    SplitCString(numbersPiece, ' ', numbers, false);
    if (numbers.size() % 4 != 0)
        return false;
    const int32_t count = CStringToLong(countPiece);
    if (count > 0 && static_cast<size_t>(count) > numbers.size() / 4)
        return false;
    for (int32_t w = 0; w < count; ++w) {
        const size_t n = static_cast<size_t>(w) * 4;
        Windows.push_back({FieldOf(numbers[n]), FieldOf(numbers[n + 1]), FieldOf(numbers[n + 2]),
                           FieldOf(numbers[n + 3])});
    }
    return true;
}

std::string CIFSZWParam::WindowsText() const
{
    std::string text;
    for (const Rect<uint32_t>& r : Windows)
        text += win::FormatString("%d %d %d %d ", static_cast<int32_t>(r.x), static_cast<int32_t>(r.y),
                                  static_cast<int32_t>(r.width), static_cast<int32_t>(r.height));
    return text;
}

bool CIFSZWParam::Parse(const std::string& text)
{
    Windows.clear();
    std::vector<std::string> pieces;
    SplitCString(text, ',', pieces, false);
    if (pieces.size() != 4)
        return false;
    FrameRate = CStringToLong(pieces[0]);
    Flag1 = pieces[1] == "ON" ? 1 : 0;
    return ParseWindows(pieces[2], pieces[3]);
}

std::string CIFSZWParam::ToString() const
{
    return win::FormatString("%d,%s,%d,", FrameRate, SwitchWord(Flag1), static_cast<int32_t>(Windows.size())) +
           WindowsText();
}

bool CIFSZWParam::GetX(uint32_t& out, size_t i) const { return GetField(Windows, &Rect<uint32_t>::x, out, i); }
bool CIFSZWParam::GetY(uint32_t& out, size_t i) const { return GetField(Windows, &Rect<uint32_t>::y, out, i); }
bool CIFSZWParam::GetWidth(uint32_t& out, size_t i) const
{
    return GetField(Windows, &Rect<uint32_t>::width, out, i);
}
bool CIFSZWParam::GetHeight(uint32_t& out, size_t i) const
{
    return GetField(Windows, &Rect<uint32_t>::height, out, i);
}
bool CIFSZWParam::SetX(uint32_t value, size_t i) { return SetField(Windows, &Rect<uint32_t>::x, value, i); }
bool CIFSZWParam::SetY(uint32_t value, size_t i) { return SetField(Windows, &Rect<uint32_t>::y, value, i); }
bool CIFSZWParam::SetWidth(uint32_t value, size_t i)
{
    return SetField(Windows, &Rect<uint32_t>::width, value, i);
}
bool CIFSZWParam::SetHeight(uint32_t value, size_t i)
{
    return SetField(Windows, &Rect<uint32_t>::height, value, i);
}

bool CIFSZWParam::IsSame(const CIFSZWParam& other) const
{
    return FrameRate == other.FrameRate && Flag1 == other.Flag1 && Windows == other.Windows;
}

bool CIFSZWParam2::Parse(const std::string& text)
{
    Windows.clear();
    std::vector<std::string> pieces;
    SplitCString(text, ',', pieces, false);
    if (pieces.size() != 5)
        return false;
    FrameRate = CStringToLong(pieces[0]);
    Flag1 = pieces[1] == "ON" ? 1 : 0;
    Flag2 = pieces[2] == "ON" ? 1 : 0;
    return ParseWindows(pieces[3], pieces[4]);
}

std::string CIFSZWParam2::ToString() const
{
    return win::FormatString("%d,%s,%s,%d,", FrameRate, SwitchWord(Flag1), SwitchWord(Flag2),
                             static_cast<int32_t>(Windows.size())) +
           WindowsText();
}

bool CIFSZWParam2::IsSame(const CIFSZWParam2& other) const
{
    return CIFSZWParam::IsSame(other) && Flag2 == other.Flag2;
}
