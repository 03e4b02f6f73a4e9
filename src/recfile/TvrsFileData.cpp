#include "recfile/TvrsFileData.h"

#include "camparam/SettingWords.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "recfile/ConverterGuard.h"
#include "recfile/RecordFileSet.h"
#include "recfile/TvrsConverter.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cctype>

namespace {

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The families whose converter always reports microsecond fractions.
bool IsMicrosecondFamily(const std::string& type)
{
    return StartsWith(type, "bz") || StartsWith(type, "pz") || StartsWith(type, "l") || type == "jcam";
}

bool EqualsIgnoringCase(const std::string& a, const char* b)
{
    const std::string other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

int32_t ModeCode(const std::string& modeText)
{
    if (modeText.find("BURST") != std::string::npos)
        return 1;
    if (modeText.find("MULTI") != std::string::npos)
        return 2;
    return EqualsIgnoringCase(modeText, "LINEAR") ? 3 : 0;
}

// The part's start time in the block-list form; empty when the formatted
// stamp has not the expected length.
std::string StartTimeText(CTvrsConverter& converter, int32_t timeFormat)
{
    const std::string text = converter.GetText13();
    std::string type = converter.GetCameraTypeText();
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string formatted;
    bool valid = false;
    try {
        const AbsTime start(text, 1, IsMicrosecondFamily(type) ? 2 : 1, timeFormat == 1);
        // A text without a date reads as the empty stamp: no start time either.
        valid = start.IsSet();
        formatted = start.text;
    } catch (...) {
        valid = false;
    }
    if (!valid)
        throw InvalidBlockTime(win::FormatString(win::LoadStringText(IDS_INVALID_ABS_TIME).c_str(), text.c_str()));
    if (formatted.size() == 25)
        formatted[21] = ' ';
    return formatted.size() == 24 || formatted.size() == 25 ? formatted : std::string();
}

} // namespace

TvrsFileData::TvrsFileData(std::shared_ptr<CTvrsConverter> c, CktTVRSEvents* s, uint32_t cookie)
    : converter(std::move(c)), sink(s), adviseCookie(cookie)
{
}

void TvrsFileData::Reset()
{
    path.clear();
    converter.reset();
    sink = nullptr;
    state = kNotOpen;
    ownBlocks = SBILIST();
    ownBlocks.count = 0;
    recordingBlocks = SBILIST();
    recordingBlocks.count = 0;
    adviseCookie = 0;
    imageDelivered = 0;
}

bool TvrsFileData::LoadBlockLists(int32_t timeFormat)
{
    if (!converter)
        return false;
    SBILIST own;
    if (ParseBlockInfo(converter.get(), timeFormat, converter->GetText98(), own))
        ownBlocks = own;
    SBILIST recording;
    if (!ParseBlockInfo(converter.get(), timeFormat, converter->GetBlockInfoText(), recording))
        return false;
    recordingBlocks = recording;
    return true;
}

int32_t TvrsFileData::GetBlockTimeFormat(CTvrsConverter& c)
{
    int16_t mode = 0;
    GuardConverterCall(ConverterCatch::E5, "GetConverterMode", [&] { mode = c.GetConverterMode(); });
    return IsMicrosecondFamily(c.GetCameraTypeText()) ? 1 : mode;
}

std::string TvrsFileData::GetModeText(CTvrsConverter* c)
{
    if (!c)
        return {};
    std::string text = "NORMAL";
    GuardConverterCall(ConverterCatch::E5, "GetModeText", [&] {
        const int16_t blocks = c->GetValue95();
        const int16_t recMode = c->GetRecMode();
        if (recMode == 4)
            text = "BURST";
        else if (recMode == 5)
            text = "LINEAR";
        else if (blocks > 1)
            text = "MULTI";
        const std::string own = NormalizeMultiModeText(c->GetRecModeText());
        if (!own.empty())
            text = own;
    });
    return text;
}

bool TvrsFileData::ParseBlockInfo(CTvrsConverter* c, int32_t timeFormat, std::string text, SBILIST& list)
{
    if (!c)
        return false;
    const int32_t code = ModeCode(GetModeText(c));
    if (text.empty() || text == "0") {
        const int32_t first = c->GetValue11();
        const int32_t last = c->GetValue12();
        SBILIST single;
        single.SetSingleBlock(first, last, StartTimeText(*c, timeFormat), 0);
        text = single.GetBlockSummaryText();
    }
    // A text that does not parse leaves the caller's list as it was.
    SBILIST parsed;
    if (text.empty() || !parsed.Parse(code, text, timeFormat))
        return false;
    list = parsed;
    return true;
}
