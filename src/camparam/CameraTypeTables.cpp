#include "camparam/CameraTypeTables.h"

#include "strings/StringIds.h"
#include "foundation/StringSplit.h"
#include "platform/win/StringTable.h"

#include <initializer_list>

namespace {

struct SizeFactorGroup {
    std::initializer_list<const char*> codes;
    int32_t bytes;
};

bool InGroup(const std::string& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == c)
            return true;
    return false;
}

} // namespace

int32_t DeviceTypeToSizeFactor(const std::string& typeCode, bool g1r4)
{
    const std::string code = TrimText(typeCode);
    if (InGroup(code, {"bz1", "bz3", "bz8", "bz1f", "bz8f", "l1m", "l1v", "l5v", "l5", "l5_"}))
        return 5300000;
    if (InGroup(code, {"bz5", "bz5f"}))
        return g1r4 ? 4915200 : 1240000;
    if (InGroup(code, {"kt3", "kt3r", "ktr5", "wkr5", "ktr3", "ktr4"}))
        return 1320000;
    if (InGroup(code, {"ktu5", "wku5"}))
        return 333000;
    if (InGroup(code, {"ktp5", "wkp5", "ktq5", "wkq5"}))
        return 6000;
    if (InGroup(code, {"kt6", "ktr6", "wkr6"}))
        return 270000;
    if (InGroup(code, {"ktk4", "ktk5"}))
        return 21000000;
    if (code == "kt4")
        return 4200000;
    if (code == "jcam")
        return 114376;
    return 0;
}

int32_t OutputTypeToSaveFormat(int32_t outputType)
{
    switch (outputType) {
    case 2: return 2;
    case 3: return 4;
    case 4: return 5;
    case 6: return 3;
    case 7: return 1;
    case 8: return 6;
    case 9: return 7;
    case 10: return 8;
    case 11: return 10;
    default: return 0;
    }
}

std::string TimeBaseText(int32_t code)
{
    switch (code) {
    case 1: return win::LoadStringText(camparam::IDS_TIME_INTERNAL);
    case 2: return win::LoadStringText(camparam::IDS_TIME_HUB);
    case 3: return win::LoadStringText(camparam::IDS_TIME_IRIG);
    case 4: return win::LoadStringText(camparam::IDS_TIME_TRIGGER_RESET);
    default: return {};
    }
}

std::string SaveFormatText(const std::string& formatWord)
{
    if (formatWord == "TVRS")
        return win::LoadStringText(camparam::IDS_SAVE_TVRS);
    if (formatWord == "AVI")
        return win::LoadStringText(camparam::IDS_SAVE_AVI);
    if (formatWord == "MJPEG")
        return win::LoadStringText(camparam::IDS_SAVE_MJPEG);
    return {};
}
