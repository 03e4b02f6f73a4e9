#include "camera/bar/CameraWaveAddins.h"

#include "camera/docs/CDevCtlDoc.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <strings.h>

namespace {

// The parameters whose settings stop wave input, with their reasons: the
// V3 cameras' (2047, 2020) and the SDK families' (2034, 2038).
struct BlockReason {
    int32_t paramId;
    uint32_t stringId;
};
constexpr std::array<BlockReason, 4> kBlockReasons{{{2047, camera::IDS_WAVE_BLOCKED_BY_BLOCKS},
                                                    {2020, camera::IDS_WAVE_BLOCKED_BY_BURST},
                                                    {2034, camera::IDS_WAVE_BLOCKED_BY_BLOCKS},
                                                    {2038, camera::IDS_WAVE_BLOCKED_BY_BURST}}};

bool IsSdkKind(int kind)
{
    return kind == 9 || kind == 13 || kind == 15 || kind == 16 || kind == 17;
}

bool SplitsTheRecording(const std::string& mode)
{
    if (mode.find("BURST") != std::string::npos || mode.find("MULTI") != std::string::npos)
        return true;
    return strcasecmp(mode.c_str(), "LINEAR") == 0;
}

// Whether the document's recording mode lets wave input run.
bool CheckWaveInputRecMode(CDevCtlDoc& doc, int32_t paramId)
{
    const int kind = doc.GetDocType();
    if (kind == 18 && (paramId == 2020 || paramId == 2047)) {
        if (std::atoi(doc.GetParamText(2047).c_str()) >= 2)
            return false;
        return !SplitsTheRecording(doc.GetRecTrigger());
    }
    if (IsSdkKind(kind) && (paramId == 2034 || paramId == 2038))
        return !SplitsTheRecording(doc.GetRecTrigger());
    return true;
}

// The shutter in microseconds: "<n>us", or "<n>k" for 1/n ms; 0 otherwise.
double ShutterMicroseconds(const std::string& shutter)
{
    const size_t us = shutter.find("us");
    if (us != std::string::npos && us > 0)
        return std::atof(shutter.substr(0, shutter.find_first_of("us")).c_str());
    const size_t k = shutter.find('k');
    if (k != std::string::npos && k > 0) {
        const long n = std::strtol(shutter.substr(0, k).c_str(), nullptr, 10);
        return n != 0 ? static_cast<double>(1000 / n) : 0.0;
    }
    return 0.0;
}

} // namespace

int32_t CameraWaveAddins::CheckAddevSampling(std::string& message) const
{
    CameraDocList docs;
    port_.GetAllCameraDocs(docs);
    if (docs.empty())
        return 0;

    long rate = 0;
    std::string shutter;
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected())
            continue;
        const long r = std::strtol(doc->GetRecFrameRateStr().c_str(), nullptr, 10);
        if (r > rate) {
            rate = r;
            shutter = doc->GetRecShutterSpeed();
        }
    }
    // Only the last acquisition device counts.
    int32_t frequency = 0;
    int32_t epoSync = 0;
    for (const std::string& device : port_.AcquisitionDevices()) {
        const std::string file = port_.ProgramFolder() + "addins/" + device + ".ini";
        frequency = win::GetPrivateProfileInt("ADDEV", "FREQ_SAMPLE", 1000, file.c_str());
        epoSync = win::GetPrivateProfileInt("ADDEV", "EPO_SYNC", 0, file.c_str());
    }
    if (rate < 1 || epoSync == 0)
        return 1;

    const std::string head = win::LoadStringText(camera::IDS_EPO_DETECTION);
    if (static_cast<long>(frequency) < 3 * rate) {
        message = head + win::LoadStringText(camera::IDS_EPO_SAMPLING_TOO_LOW);
        return 0;
    }
    const double s = ShutterMicroseconds(shutter);
    const double lo = frequency != 0 ? 1500000.0 / frequency : 0.0;
    const double hi = 1000000.0 / static_cast<double>(rate) - lo;
    if (shutter == "OPEN" || s < lo || s > hi) {
        message = head + win::FormatString(win::LoadStringText(camera::IDS_EPO_SHUTTER_RANGE).c_str(), lo, hi);
        return 0;
    }
    message = head;
    return 1;
}

int32_t CameraWaveAddins::MapSettingToParamId(CDevCtlDoc& doc, int32_t settingKind, std::string& message) const
{
    if (settingKind != 15 && settingKind != 34)
        return 1;
    const int kind = doc.GetDocType();
    int32_t paramId = 0;
    if (kind == 18)
        paramId = settingKind == 15 ? 2020 : 2047;
    else if (IsSdkKind(kind))
        paramId = 2038;
    else
        return 1;
    if (!port_.AddinsActive() || CheckWaveInputRecMode(doc, paramId))
        return 1;
    AppendWaveBlockReason(paramId, message);
    return 0;
}

int32_t CameraWaveAddins::AppendWaveBlockReason(int32_t paramId, std::string& message)
{
    message.clear();
    for (const BlockReason& reason : kBlockReasons) {
        if (reason.paramId == paramId) {
            message = win::LoadStringText(reason.stringId) + win::LoadStringText(camera::IDS_WAVE_INPUT_BLOCKED);
            return 1;
        }
    }
    return 0;
}

bool CameraWaveAddins::AddinParamsText(const std::set<int32_t>& paramIds, std::string& message)
{
    message.clear();
    bool allKnown = true;
    for (int32_t id : paramIds) {
        const auto found = std::find_if(kBlockReasons.begin(), kBlockReasons.end(),
                                        [id](const BlockReason& r) { return r.paramId == id; });
        if (found == kBlockReasons.end())
            allKnown = false;
        else
            message += win::LoadStringText(found->stringId);
    }
    if (allKnown)
        message += win::LoadStringText(camera::IDS_WAVE_INPUT_BLOCKED);
    return allKnown;
}

bool CameraWaveAddins::CheckAddinParams(CDevCtlDoc& doc, std::set<int32_t>& ids) const
{
    if (!port_.AddinsActive())
        return true;
    bool result = true;
    for (const BlockReason& reason : kBlockReasons) {
        if (!CheckWaveInputRecMode(doc, reason.paramId)) {
            ids.insert(reason.paramId);
            result = false;
        }
    }
    return result;
}
