#include "camera/docs/CDazeDoc.h"

#include "app/VersionGates.h"
#include "camera/sdk/CSarnV7Ctl.h"
#include "foundation/IniFile.h"
#include "platform/win/Format.h"

#include <cctype>
#include <cstdlib>

// The probes the bar runs after a connection, the live polling rate of the
// camera's own ini key, and the command that differs from the family's.

namespace {

constexpr int32_t kCapabilityParam = 8003;
constexpr int32_t kRateAdjustParam = 8004;
constexpr int32_t kDefaultPollingRate = 67;
// Controls before this version report the output flags in bits 8 to 15.
constexpr const char* kArmOutputByteVersion = "1.0.4.0";

unsigned long ReadNumber(const std::string& text, int base) { return std::strtoul(text.c_str(), nullptr, base); }

} // namespace

CLCamBaseDoc::CLCamBaseDoc(bool sensorGainEnabled) : sensorGain_(sensorGainEnabled ? "LOW" : "") {}
CLCamBaseDoc::~CLCamBaseDoc() = default;

void CLCamBaseDoc::CheckPartitionSource() { partitionTable_ = !GetCamParam1563Text().empty(); }

void CLCamBaseDoc::CheckArmStatusOutput()
{
    const std::string version = GetSdkVersionText();
    std::string text = GetCamParam1092Text();
    if (!IsVersionAtLeast(version, kArmOutputByteVersion))
        text = win::FormatString("%02X", static_cast<unsigned>((ReadNumber(text, 16) >> 8) & 0xFF));
    armOutput_ = ReadNumber(text, 16) > 1;
}

void CLCamBaseDoc::SetupFullResOnConnect()
{
    fullResCapability_ = 0;
    SelectLiveMode(false);
}

std::string CLCamBaseDoc::GetCapabilityText() { return IsConnected() ? GetParamText(kCapabilityParam) : "---"; }

void CLCamBaseDoc::ReadCapabilityFlags()
{
    const std::string text = GetCapabilityText();
    if (text.empty() || text == "---") {
        capabilityBit0_ = false;
        gTrigger_ = false;
        return;
    }
    const unsigned long value = ReadNumber(text, 10);
    capabilityBit0_ = (value & 1) != 0;
    gTrigger_ = (value & 16) != 0;
}

void CLCamBaseDoc::CheckRateAdjustSupport()
{
    if (IsConnected())
        rateAdjust_ = !GetParamText(kRateAdjustParam).empty();
}

void CLCamBaseDoc::RefreshDAzeState()
{
    CheckPartitionSource();
    CheckArmStatusOutput();
    ReadCapabilityFlags();
    CheckRateAdjustSupport();
    OnConnectedHook();
}

win::BOOL CLCamBaseDoc::GetDevice(camsdk::CSarnV7Device& record) const
{
    const auto* control = dynamic_cast<const camsdk::CSarnV7Ctl*>(Control());
    return control ? control->GetDevice(GetNodeNumber(), record) : win::FALSE;
}

std::string CLCamBaseDoc::LivePollingKey()
{
    std::string type = GetDevType();
    for (char& c : type)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string head = GetCameraHead();
    if (head.size() < 4)
        head.insert(0, 4 - head.size(), '0');
    return "LIVEPOLINGRATE_" + type + head;
}

int CLCamBaseDoc::ApplyLivePollingRate()
{
    const int32_t fallback = capabilityBit0_ ? Host().DazeLivePollingRate() : kDefaultPollingRate;
    const RIniFile ini(Host().IniPath());
    return SetLivePollingRate(ini.GetInt("SARN", LivePollingKey(), fallback));
}

int CLCamBaseDoc::CameraCommand6()
{
    if (!IsConnected())
        return 0;
    return Control()->RunCommand6(static_cast<int16_t>(GetNodeNumber())) != 0;
}
