#include "recfile/PropertyValueTexts.h"

#include "platform/win/Format.h"

std::string FormatMillisRate(int32_t v)
{
    if (v / 1000 == 0)
        return win::FormatString("%ld", static_cast<long>(v));
    const int tenths = (v % 1000) / 100;
    if (tenths != 0)
        return win::FormatString("%ld.%dk", static_cast<long>(v / 1000), tenths);
    return win::FormatString("%ldk", static_cast<long>(v / 1000));
}

std::string EstModeName(int32_t code)
{
    switch (code) {
    case 0:
    case 4:
    case 5: return "OFF";
    case 1: return "ON";
    case 2: return "EST1";
    case 3: return "EST2";
    default: return "---";
    }
}

std::string CameraHeadTypeText(const std::string& reported, long serial)
{
    if (reported != "N-CAM")
        return reported;
    if (serial >= 10000)
        return "j-Cam";
    if (serial >= 6000)
        return "E-CAM";
    return reported;
}
