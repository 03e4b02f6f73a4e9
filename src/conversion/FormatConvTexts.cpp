#include "conversion/FormatConvTexts.h"

#include "conversion/CodecNames.h"

#include "conversion/ConvFileName.h"
#include "conversion/OutputTypes.h"
#include "conversion/RateTables.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cctype>

namespace conversion {
namespace {

bool EqualNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

NameEntry CheckConvFileNameEntry(const std::string& text, const std::string& ext)
{
    NameEntry entry;
    if (text.empty()) {
        entry.message = win::LoadStringText(IDS_EMPTY_NAME);
        return entry;
    }
    // A typed extension must be the type's own, exactly as the type
    // writes it; a name that starts with a dot is judged by its base.
    if (const size_t dot = text.find('.'); dot != std::string::npos && dot != 0) {
        const std::string typed = text.substr(dot + 1);
        if (typed != ext) {
            entry.message = win::FormatString(win::LoadStringText(IDS_BAD_EXTENSION).c_str(), "", typed.c_str(),
                                              ext.c_str());
            return entry;
        }
    }
    std::string base = text;
    entry.name = text;
    if (text.size() >= ext.size() && EqualNoCase(text.substr(text.size() - ext.size()), ext)) {
        base = text.size() > ext.size() ? text.substr(0, text.size() - ext.size() - 1) : std::string();
    } else if (ext == "avi" || ext == "tvr") {
        entry.name = text + "." + ext;
    }
    if (!IsValidConvFileName(base)) {
        entry.name.clear();
        entry.message = win::LoadStringText(IDS_BAD_NAME_CHARS);
        return entry;
    }
    entry.ok = true;
    return entry;
}

std::string GetOutputBaseName(const std::string& name)
{
    std::string base = name;
    if (base.size() > 4 && base[base.size() - 4] == '.')
        base.resize(base.size() - 4);
    if (EndsWith(base, "-A"))
        base.resize(base.size() - 2);
    const size_t digits = base.find_last_not_of("0123456789");
    if (digits != std::string::npos && digits + 1 < base.size() && digits >= 1 && base[digits] == 'N'
        && base[digits - 1] == '-')
        base.resize(digits - 1);
    return base;
}

bool IsFileNameUnique(const std::vector<std::string>& names, size_t skip, const std::string& name)
{
    const std::string base = GetOutputBaseName(name);
    for (size_t i = 0; i < names.size(); ++i)
        if (i != skip && EqualNoCase(GetOutputBaseName(names[i]), base))
            return false;
    return true;
}

std::string GetOutputTypeText(const FCTypeParam& type)
{
    std::string name, detail, quality, rate;
    switch (type.type) {
    case kTypeAvi:
    case kTypeAviMono: {
        name = "AVI";
        detail = ",  <Codec>" + type.compStr;
        quality = ",  <Quality>" + std::to_string(static_cast<uint32_t>(type.quality) / 100u);
        std::string rateText = "30";
        std::vector<AviFpsEntry> entries;
        GetAviFpsEntries(entries);
        for (const AviFpsEntry& entry : entries)
            if (entry.scale == type.fpsScale && entry.rate == type.fpsRate) {
                rateText = entry.text;
                break;
            }
        rate = ",  <PlayRate>" + rateText;
        break;
    }
    case kTypeTiff24: name = "TIFF", detail = " (24bit color)"; break;
    case kTypeBmp24: name = "Bitmap", detail = " (24bit color)"; break;
    case kTypeJpeg:
        name = "JPEG";
        quality = ",  <Quality>" + std::to_string(static_cast<uint32_t>(type.quality) / 100u);
        break;
    case kTypeRecorded: name = "TVRS", detail = " (VELTRANO Image Format)"; break;
    case kTypeBmpMono: name = "Bitmap", detail = " (Monochrome 8bit)"; break;
    case kTypeTiffMono8: name = "TIFF", detail = " (Monochrome 8bit)"; break;
    case kTypeTiff16Raw: name = "TIFF16", detail = " (RAW Image)"; break;
    case kTypeTiff16Mono: name = "TIFF16", detail = " (Monochrome 16bit)"; break;
    case kTypeTiff48: name = "TIFF48", detail = " (48bit color)"; break;
    default: name = type.GetFileExt(); break;
    }
    return name + detail + quality + rate;
}

bool NeedsCompressionRatio(const std::vector<FCParam>& jobs)
{
    return std::any_of(jobs.begin(), jobs.end(), [&](const FCParam& job) {
        return job.enabled != 0
            && ((job.typeParam.type == kTypeAvi && !IsUncompressedName(job.typeParam.GetCompStr()))
                || job.typeParam.type == kTypeJpeg);
    });
}

} // namespace conversion
