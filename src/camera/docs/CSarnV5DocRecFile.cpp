#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/FcDisplayRecord.h"

#include "camparam/CAESettingParam.h"
#include "camparam/CameraTypeTables.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cctype>
#include <functional>

// The recording-parameter file ("*.rec") of this camera, the camera's own
// save of a recording to a file, and the recording-mode tests the save and
// download paths ask.

namespace {

constexpr int32_t kDevType = 1017;
constexpr int32_t kRecMode = 2038;
constexpr int32_t kPlayRecMode = 3038;
constexpr int32_t kPlayTriggerMode = 3005;
constexpr int32_t kRecFrameBytes = 2508;

bool IsBurstWord(const std::string& mode)
{
    return mode == "BURST" || mode == "BURST(A)" || mode == "BURST(L)";
}

bool IsLinearWord(std::string mode)
{
    std::transform(mode.begin(), mode.end(), mode.begin(), [](unsigned char c) { return std::toupper(c); });
    return mode == "LINEAR";
}

std::string TrimmedRight(std::string text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

} // namespace

// Connected the camera's type (1017) without trailing blanks, else the
// camera-table entry's ("---" without one).
std::string CSarnV5Doc::GetDevType()
{
    if (Connected())
        return TrimmedRight(GetParamText(kDevType));
    return tableEntry_.DevType.empty() ? "---" : tableEntry_.DevType;
}

// Nickname, CID, device type and IP address all equal the table entry's.
bool CSarnV5Doc::IsRecParamFileForCamera(const CRecParam& record)
{
    using R = CRecParam;
    const std::pair<int32_t, std::string> identity[] = {{R::NICKNAME, tableEntry_.Nickname},
                                                        {R::CID, tableEntry_.Cid},
                                                        {R::DEV_TYPE, tableEntry_.DevType},
                                                        {R::IPADDRESS, tableEntry_.IpAddress}};
    return std::all_of(std::begin(identity), std::end(identity), [&](const auto& key) {
        std::string value;
        return record.GetValue(key.first, value) && value == key.second;
    });
}

// Loads the file (unless the path is empty: the loaded one) and sends
// its settings to this camera, the rate before the size; a file of
// another camera and any setter that failed are reported, and answer 0.
int CSarnV5Doc::LoadRecFileToCamera(const std::string& path)
{
    if (!path.empty() && !LoadRecParamFile(path))
        return 0;
    const CRecParam& record = recParam_;
    // A file of another camera is not sent, and the user hears why;
    // neither answers success.
    if (!IsRecParamFileForCamera(record)) {
        ReportOtherCamera(record);
        return 0;
    }
    using R = CRecParam;
    using Send = std::function<int(CSarnV5Doc&, const std::string&)>;
    // The rate before the size; both shutter keys to one setter, the value first.
    const std::pair<R::Key, Send> rows[] = {
        {R::EVTFRM_ENB, [](CSarnV5Doc& d, const std::string& v) { return d.SetEventFrame(v == "TRUE"); }},
        {R::LOWLIGHT, [](CSarnV5Doc& d, const std::string& v) { return d.SetLowLight(v); }},
        {R::CHROMA, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecChroma(v); }},
        {R::COMMENT, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecComment(v); }},
        {R::ENHANCE, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecEnhance(v); }},
        {R::FRAME_RATE_STR, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecFrameRateStr(v); }},
        {R::FRAME_SIZE_STR, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecFrameSizeStr(v); }},
        {R::GAIN, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecGain(v); }},
        {R::GAMMA, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecGamma(v); }},
        {R::KNEE, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecKnee(v); }},
        {R::SHUTTER_VAL, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecShutterSpeed(v); }},
        {R::SHUTTER, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecShutterSpeed(v); }},
        {R::TRIGGER, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecTrigger(v); }},
        {R::TRIGGER_VAL,
         [](CSarnV5Doc& d, const std::string& v) {
             return d.SetRecTriggerFrame(win::FormatString("%lld", win::ParseLeadingInt(v)));
         }},
        {R::WB, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecWhiteBalance(v); }},
        {R::CURSEG, [](CSarnV5Doc& d, const std::string& v) { return d.SelectSegmentText(v); }},
        {R::ESTMODE, [](CSarnV5Doc& d, const std::string& v) { return d.SetRecEstMode(v); }},
    };
    std::string failures;
    for (const auto& [key, send] : rows) {
        std::string value;
        if (record.GetValue(key, value) && send(*this, value) == 0)
            failures += win::FormatString("%s=%s\n", record.GetKeyName(key), value.c_str());
    }
    return ReportSendFailures(failures);
}

// The camera's recording settings into a file; false when it could not
// be written.
bool CSarnV5Doc::SaveCameraToRecFile(const std::string& path)
{
    using R = CRecParam;
    CRecParam record = recParam_;
    record.SetValue(R::NICKNAME, tableEntry_.Nickname);
    record.SetValue(R::IPADDRESS, tableEntry_.IpAddress);
    record.SetValue(R::CID, tableEntry_.Cid);
    record.SetValue(R::ID, GetRecIdText());
    record.SetValue(R::DEV_TYPE, tableEntry_.DevType);
    record.SetValue(R::DRP_VERSION, GetDrpVersion());
    record.SetValue(R::EVTFRM_ENB, IsEventFrameOn() ? "TRUE" : "FALSE");
    record.SetValue(R::LOWLIGHT, GetLowLight());
    record.SetValue(R::CHROMA, GetRecChroma());
    record.SetValue(R::COMMENT, GetRecComment());
    record.SetValue(R::ENHANCE, GetRecEnhance());
    record.SetValue(R::FRAME_RATE_STR, GetRecFrameRateStr());
    record.SetValue(R::FRAME_SIZE_STR, GetRecFrameSizeStr());
    record.SetValue(R::GAIN, GetRecGain());
    record.SetValue(R::GAMMA, GetRecGamma());
    record.SetValue(R::KNEE, GetRecKnee());
    record.SetValue(R::SHUTTER, GetRecShutterSpeed());
    record.SetValue(R::SHUTTER_VAL, GetRecShutterVal());
    record.SetValue(R::TRIGGER, GetRecTrigger());
    record.SetValue(R::TRIGGER_VAL, win::FormatString("%ld", static_cast<long>(GetRecTriggerFrame())));
    record.SetValue(R::WB, GetRecWhiteBalance());
    record.SetValue(R::CURSEG, win::FormatString("%ld", static_cast<long>(GetCurrentSegment())));
    record.SetValue(R::ESTMODE, GetRecEstModeText());
    return record.Write(path);
}

// The camera saves the play segment's recording into the save folder
// and name; 1 once it confirmed the start (7000).
int CSarnV5Doc::FCSaveStart()
{
    win::OutputDebugString(win::FormatString("CSarnV5Doc::FCSaveStart()--->>Camera[%s]CID[%s]Time[%d]\n",
                                             GetDevType().c_str(), GetCameraHead().c_str(),
                                             static_cast<int>(GetWaitContext().now())));
    if (!Connected())
        return 0;
    return control_->StartFcSave(static_cast<int16_t>(node_), GetSaveFolder(), GetSaveFileName()) ? 1 : 0;
}

int CSarnV5Doc::ApplyDisplayRecord(const CFcParams& record)
{
    if (!Connected())
        return 0;
    return control_->ApplyDisplayRecord(static_cast<int16_t>(node_), MakeDisplayRecord(record)) ? 1 : 0;
}

bool CSarnV5Doc::HasAeSetting()
{
    return Connected() && !GetAeSettingText().empty() && GetAeSettingText() != "---";
}

// The next recording (2038) is a burst one.
bool CSarnV5Doc::IsBurstRecording()
{
    return Connected() && IsBurstWord(GetParamText(kRecMode));
}

// The recorded images (3038) are a burst or linear recording.
bool CSarnV5Doc::IsBurstOrLinearMode()
{
    if (!Connected())
        return false;
    const std::string mode = GetParamText(kPlayRecMode);
    return IsBurstWord(mode) || IsLinearWord(mode);
}

// The trigger-mode code of the recorded images (3005, 3038).
int CSarnV5Doc::ApplyRecordModeText()
{
    if (!Connected())
        return 0;
    trigMode = TriggerModeFromText(GetParamText(kPlayTriggerMode));
    const std::string mode = GetParamText(kPlayRecMode);
    if (mode.find("BURST") != std::string::npos)
        trigMode = 4;
    else if (IsLinearWord(mode))
        trigMode = 5;
    return 1;
}

// Every recorded frame (all) or those of the save ranges; 0 without
// play data.
int32_t CSarnV5Doc::GetTransferFrameCount(int32_t all)
{
    if (!Connected() || IsPlayDataUnavailable())
        return 0;
    return all != 0 ? GetRecFrameCount() : GetSaveFrameCount();
}

int64_t CSarnV5Doc::EstimateTransferBytes(int32_t all)
{
    if (!Connected() || IsPlayDataUnavailable())
        return 0;
    return static_cast<int64_t>(GetParamLong(kRecFrameBytes)) * GetTransferFrameCount(all) +
           DeviceTypeToSizeFactor(GetDevType(), IsMultiChipSelection());
}
