#include "recfile/ConvFcOpenErr2Str.h"

#include "foundation/SystemError.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cctype>
#include <cstring>

namespace {

constexpr int32_t kCodeLibraryLoad = 210;
constexpr int32_t kCodeLibraryInit = 211;
constexpr int32_t kCodeLibraryOpen = 212;

std::string Trim(const std::string& text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// The conversion methods that run on the first conversion library.
bool UsesFirstLibrary(int32_t methodCode)
{
    return methodCode == 2 || methodCode == 5 || methodCode == 6 || methodCode == 9;
}

} // namespace

std::string FillPlaceholders(const std::string& text, const std::string& fill)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Flags, width, precision and length up to the conversion letter.
        size_t j = i + 1;
        while (j < text.size() && std::strchr("-+ #0123456789.hlLqjzt", text[j]) != nullptr)
            ++j;
        out += fill;
        i = j < text.size() ? j : text.size() - 1;
    }
    return out;
}

CConvFcOpenErr2Str::CConvFcOpenErr2Str()
    : ids_{{1, 4314},   {2, 4315},   {3, 4316},   {4, 4317},   {5, 4337},   {6, 4338},   {7, 4339},
           {8, 4340},   {9, 4341},   {100, 4318}, {205, 4319}, {206, 4320}, {209, 4321}, {210, 4322},
           {211, 4323}, {212, 4324}, {213, 4325}, {214, 4326}, {215, 4327}, {216, 4328}, {217, 4329},
           {218, 4330}, {219, 4331}, {220, 4332}, {221, 4333}, {224, 4335}, {225, 4336}, {226, IDS_FILE_TRUNCATED},
           {227, IDS_T0_FRAME_RANGE}}
{
}

uint32_t CConvFcOpenErr2Str::StringIdOf(int32_t code) const
{
    const auto found = ids_.find(code);
    return found == ids_.end() ? 0 : found->second;
}

std::string CConvFcOpenErr2Str::FormatLine(const std::string& path, int32_t code, const std::string& message,
                                           int32_t osError) const
{
    if (osError == 0)
        return win::FormatString("%s, FcErrNo:%03d, %s", path.c_str(), code, message.c_str());
    std::string system;
    FormatSystemError(static_cast<win::DWORD>(osError), system);
    return Trim(win::FormatString("%s, FcErrNo:%03d, %s, OsErrNo:%d, %s", path.c_str(), code, message.c_str(),
                                  osError, system.c_str()));
}

std::string CConvFcOpenErr2Str::DetailMessage(int32_t code, const std::string& detailText,
                                              uint32_t detailNumber) const
{
    // "%s init error[0x%08x]": the library's short name and its status.
    const std::string format = win::LoadStringText(StringIdOf(code));
    const std::string name = detailText.substr(0, 3);
    const std::string number = win::FormatString("%08x", detailNumber);
    std::string out;
    int filled = 0;
    const std::string marked = FillPlaceholders(format, std::string(1, '\x01'));
    for (char c : marked) {
        if (c != '\x01') {
            out += c;
            continue;
        }
        out += filled == 0 ? name : filled == 1 ? number : std::string("?");
        ++filled;
    }
    return out;
}

std::string CConvFcOpenErr2Str::LibraryMessage(int32_t code, int32_t methodCode) const
{
    const std::string format = win::LoadStringText(StringIdOf(code));
    return FillPlaceholders(format, UsesFirstLibrary(methodCode) ? "ZADAvi" : "RMJLib");
}

std::string CConvFcOpenErr2Str::GetMessage(const std::string& path, int32_t code, int32_t osError,
                                           uint32_t detailNumber, const std::string& detailText,
                                           int32_t methodCode) const
{
    if (StringIdOf(code) == 0)
        return path;
    if (code == kCodeLibraryInit || code == kCodeLibraryOpen)
        return FormatLine(path, code, DetailMessage(code, detailText, detailNumber), osError);
    if (code == kCodeLibraryLoad)
        return FormatLine(path, code, LibraryMessage(code, methodCode), osError);
    return FormatLine(path, code, win::LoadStringText(StringIdOf(code)), osError);
}

std::string CConvFcOpenErr2Str::GetMessageOf(const std::string& path, const ConverterErrorRecord& record,
                                             int32_t methodCode) const
{
    std::string message;
    if (record.code == kCodeLibraryLoad)
        message = LibraryMessage(record.code, methodCode);
    else if (StringIdOf(record.code) != 0)
        message = FillPlaceholders(win::LoadStringText(StringIdOf(record.code)), "?");
    return FormatLine(path, record.code, message, record.osError);
}

std::string CConvFcOpenErr2Str::GetMessageOfRecord(const std::string& path, const ConverterErrorRecord& record) const
{
    std::string message;
    if (record.code == kCodeLibraryInit || record.code == kCodeLibraryOpen)
        message = DetailMessage(record.code, record.detailText, record.detailNumber);
    else if (StringIdOf(record.code) != 0)
        message = FillPlaceholders(win::LoadStringText(StringIdOf(record.code)), "?");
    return FormatLine(path, record.code, message, record.osError);
}
