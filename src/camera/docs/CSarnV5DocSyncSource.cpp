#include "camera/docs/CSarnV5Doc.h"

#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

// Where the camera's clock and time stamps come from: its synchronisation
// source (1078, "INT" or "EXT") and the IRIG switch (1085), read and set
// alone or together through their display texts.

namespace {

constexpr int32_t kSyncSource = 1078;
constexpr int32_t kIrig = 1085;

std::string Loaded(uint32_t id)
{
    return win::LoadStringText(id);
}

} // namespace

bool CSarnV5Doc::IsExtSync()
{
    return GetSyncSource() == "EXT";
}

// "INT" or "EXT"; by flag "1" external.
int CSarnV5Doc::SetSyncSource(const std::string& text)
{
    if (text != "INT" && text != "EXT")
        return 0;
    return texts_.GuardedSetIfChanged(kSyncSource, text);
}

int CSarnV5Doc::SetSyncSourceByFlag(const std::string& flag)
{
    return SetSyncSource(win::ParseLeadingInt(flag) == 1 ? "EXT" : "INT");
}

int CSarnV5Doc::SetIrigMode(const std::string& text)
{
    if (text != "ON" && text != "OFF")
        return 0;
    return texts_.GuardedSetIfChanged(kIrig, text);
}

// Source and IRIG together by their display texts; IRIG is written first.
std::string CSarnV5Doc::GetSyncSourceText()
{
    if (!IsConnected())
        return CDevCtlDoc::GetSyncSourceText();
    const std::string source = GetSyncSource();
    if (source == "INT")
        return Loaded(camera::IDS_SYNC_SOURCE_INT);
    if (GetIrigMode() == "ON")
        return Loaded(camera::IDS_IRIG_ON);
    if (source == "EXT")
        return Loaded(camera::IDS_SYNC_SOURCE_EXT);
    return {};
}

int CSarnV5Doc::SetSyncSourceText(const std::string& text)
{
    if (!IsConnected())
        return 0;
    std::string source;
    std::string irig = "OFF";
    if (text == Loaded(camera::IDS_SYNC_SOURCE_INT)) {
        source = "INT";
    } else if (text == Loaded(camera::IDS_SYNC_SOURCE_EXT)) {
        source = "EXT";
    } else if (text == Loaded(camera::IDS_IRIG_ON)) {
        source = "EXT";
        irig = "ON";
    } else {
        return 0;
    }
    // The IRIG switch first: a source without its switch is never left.
    if (texts_.SetIfChanged(kIrig, irig) != 1)
        return 0;
    return texts_.SetIfChanged(kSyncSource, source);
}

std::string CSarnV5Doc::GetTimeSourceText()
{
    if (!IsConnected())
        return CDevCtlDoc::GetTimeSourceText();
    const bool irig = GetIrigMode() == "ON";
    if (IsExtSync())
        return Loaded(irig ? camparam::IDS_TIME_IRIG : camparam::IDS_TIME_HUB);
    return irig ? std::string("---") : Loaded(camparam::IDS_TIME_INTERNAL);
}

int CSarnV5Doc::GetTimeSourceChoices(std::vector<std::string>& list)
{
    if (!IsConnected())
        return 0;
    for (uint32_t id : {camparam::IDS_TIME_INTERNAL, camparam::IDS_TIME_HUB, camparam::IDS_TIME_IRIG})
        list.push_back(Loaded(id));
    return 1;
}

// 1 only when both the IRIG switch and the source were taken.
int CSarnV5Doc::SetTimeSourceFromDisplay(const std::string& text)
{
    const char* irig = nullptr;
    const char* external = nullptr;
    if (text == Loaded(camparam::IDS_TIME_IRIG)) {
        irig = "ON";
        external = "1";
    } else if (text == Loaded(camparam::IDS_TIME_HUB)) {
        irig = "OFF";
        external = "1";
    } else if (text == Loaded(camparam::IDS_TIME_INTERNAL)) {
        irig = "OFF";
        external = "0";
    } else {
        return 0;
    }
    return SetIrigMode(irig) == 1 && SetSyncSourceByFlag(external) == 1 ? 1 : 0;
}
