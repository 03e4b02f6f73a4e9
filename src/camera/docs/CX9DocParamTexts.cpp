#include "camera/docs/CX9Doc.h"

#include "camera/docs/X9SettingTexts.h"

#include <cstdlib>

// Each setting is one camera parameter. A getter reads it while the camera
// is connected and otherwise answers as the base does; a setter writes the
// text and answers the camera's write result.

namespace {

constexpr int16_t kDevTypeParam = 1017;
constexpr int16_t kSegmentCountParam = 1069;
constexpr int16_t kParam2006 = 2006;
constexpr int16_t kParam2512 = 2512;
constexpr int16_t kPlayShutterParam = 3026;
constexpr int16_t kPlayShutterValueParam = 3033;

constexpr const char* kCustomShutter = "CUSTOM";

int32_t NumberOf(const std::string& text) { return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10)); }

} // namespace

#define X9_TEXT(getter, rule, parameter, fixed)                                                              \
    std::string CX9Doc::getter()                                                                               \
    {                                                                                                          \
        return access_.TextBy(X9ParamAccess::TextRule::rule, IsConnected(), parameter, fixed,                  \
                              [this] { return CDevCtlDoc::getter(); });                                        \
    }
#define X9_NAMED_TEXT(getter, slot, rule, parameter, fixed)                                                  \
    std::string CX9Doc::getter()                                                                               \
    {                                                                                                          \
        return access_.TextBy(X9ParamAccess::TextRule::rule, IsConnected(), parameter, fixed,                  \
                              [this] { return CDevCtlDoc::slot(); });                                          \
    }
#define X9_SET(setter, rule, parameter) \
    int CX9Doc::setter(const std::string& text) { return access_.WriteBy(X9ParamAccess::WriteRule::rule, parameter, text); }
#include "camera/docs/X9ParamTexts.def"
#undef X9_SET
#undef X9_NAMED_TEXT
#undef X9_TEXT

std::string CX9Doc::GetPlayChroma() { return "100%"; }

std::string CX9Doc::GetPlayShutterVal()
{
    if (!shutterValue_.Loaded)
        return kCustomShutter;
    return x9texts::ShutterValueText(GetParamText(kPlayShutterValueParam));
}

std::string CX9Doc::GetPlayShutterSpeed()
{
    if (!IsConnected())
        return CDevCtlDoc::GetPlayShutterSpeed();
    const std::string shutter = access_.Text(kPlayShutterParam);
    return shutter == kCustomShutter ? GetPlayShutterVal() : shutter;
}

std::string CX9Doc::GetDevType() { return IsConnected() ? access_.Text(kDevTypeParam) : TableEntry().DevType; }
std::string CX9Doc::GetDevTypeOrStored() { return IsConnected() ? GetDevType() : TableEntry().DevType; }

int CX9Doc::GetSegmentCount() const { return access_.Control() != nullptr ? NumberOf(access_.Text(kSegmentCountParam)) : 0; }
int32_t CX9Doc::GetParam2006Value() { return access_.Control() != nullptr ? NumberOf(access_.Text(kParam2006)) : 0; }
int32_t CX9Doc::GetParam2512Value() { return IsConnected() ? NumberOf(access_.Text(kParam2512)) : 0; }

std::string CX9Doc::GetParamText(int32_t id) const
{
    return IsConnected() ? access_.Text(static_cast<int16_t>(id)) : std::string();
}

int CX9Doc::SetParamText(int32_t id, const std::string& text)
{
    return IsConnected() ? access_.Write(static_cast<int16_t>(id), text) : 0;
}
