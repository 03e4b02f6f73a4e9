#include "camera/docs/CDevCtlDoc.h"

#include "camparam/LutParams.h"
#include "camparam/NumberConvert.h"
#include "camparam/SarnParamFile.h"
#include "foundation/StringSplit.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/RegularFile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cerrno>
#include <cmath>

// The camera's record in a camera parameter file ("*.prm"): filled from the
// document, and applied from the application's loaded records; and the
// loading of a recording-parameter file ("*.rec") into the document.

namespace {

// Tenths of the number at the start of a filter text, truncated ("2.75"
// gives "27"; no number gives "0"; a number past 32 bits saturates).
std::string FilterTenths(const std::string& text)
{
    return win::FormatString("%d", static_cast<int>(camparam::TruncToInt32(win::ParseLeadingDouble(text) * 10.0)));
}

std::string Number(int32_t value)
{
    return win::FormatString("%ld", static_cast<long>(value));
}

bool IsWholeNumber(const std::string& text)
{
    size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// What is wrong with a recording-parameter file's text, or empty: the
// section must be there, each of its lines must be a key and a value, and
// the numbers must be numbers.
std::string RecFileFault(const std::string& content, const CRecParam& read)
{
    bool inSection = false;
    bool sawSection = false;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        const std::string line = TrimText(content.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[') {
            inSection = line == "[" + read.GetSectionName() + "]";
            sawSection = sawSection || inSection;
            continue;
        }
        if (inSection && line.find('=') == std::string::npos)
            return "\"" + line + "\"";
    }
    if (!sawSection)
        return "[" + read.GetSectionName() + "]";
    for (int32_t key : {CRecParam::TRIGGER_VAL, CRecParam::CURSEG}) {
        const std::string value = TrimText(read.Value(key));
        if (!value.empty() && !IsWholeNumber(value))
            return std::string(read.GetKeyName(key)) + "=" + value;
    }
    return {};
}

} // namespace

void CDevCtlDoc::GetParamFileRecord(CSarnParam& record)
{
    record.Nickname = tableEntry_.Nickname;
    record.IpAddress = tableEntry_.IpAddress;
    record.DevType = tableEntry_.DevType;
    record.Cid = tableEntry_.Cid;
    record.Id = GetRecIdText();
    record.FrameRateStr = ToDisplayFrameRate(GetRecFrameRateStr());
    record.FrameSizeStr = GetRecFrameSizeStr();
    record.DrpVersion = GetDrpVersion();
    record.RecMethod = GetRecMethod();
    record.RecNumBlk = GetRecBlockCount();
    record.LowLight = GetLowLight();
    record.Enhance = GetRecEnhance();
    record.Gamma = GetRecGamma();
    record.Gain = GetRecGain();
    record.Wb = GetRecWhiteBalance();
    record.Chroma = GetRecChroma();
    record.Knee = GetRecKnee();
    record.Comment = GetRecComment();
    record.Shutter = GetRecShutterSpeed();
    record.ShutterVal = GetRecShutterVal();
    record.Trigger = GetRecTrigger();
    record.TriggerVal = GetRecTriggerFrame();
}

int CDevCtlDoc::ApplyParamFileRecord(const std::string& path)
{
    if (!path.empty() && !host_->LoadParamFile(path)) {
        ui::MessageBox(win::FormatString(win::LoadStringText(camera::IDS_PARAM_FILE_UNREADABLE).c_str(), path.c_str()),
                       ui::MB_OK | ui::MB_ICONWARNING);
        return 0;
    }
    // Every setter runs; the ones the camera refused are listed together.
    std::string failures;
    const auto set = [&failures](const char* name, const std::string& value, int result) {
        if (result == 0)
            failures += win::FormatString("Error: %s(%s)\n", name, value.c_str());
    };
    // An empty text is not a setting: written to the camera it would only
    // ask the camera to report its value again.
    const auto send = [this, &set](const char* name, const std::string& value, int (CDevCtlDoc::*setter)(const std::string&)) {
        if (!value.empty())
            set(name, value, (this->*setter)(value));
    };
    for (const CSarnParam& r : host_->ParamFileRecords()) {
        if (r.Nickname != tableEntry_.Nickname || r.Cid != tableEntry_.Cid || r.IpAddress != tableEntry_.IpAddress)
            continue;
        send("SetRecIdText", r.Id, &CDevCtlDoc::SetRecIdText);
        send("SetRecEnhance", r.Enhance, &CDevCtlDoc::SetRecEnhance);
        send("SetRecGamma", r.Gamma, &CDevCtlDoc::SetRecGamma);
        send("SetRecGain", r.Gain, &CDevCtlDoc::SetRecGain);
        send("SetRecWhiteBalance", r.Wb, &CDevCtlDoc::SetRecWhiteBalance);
        send("SetRecChroma", r.Chroma, &CDevCtlDoc::SetRecChroma);
        send("SetRecKnee", r.Knee, &CDevCtlDoc::SetRecKnee);
        send("SetRecComment", r.Comment, &CDevCtlDoc::SetRecComment);
        send("SetRecShutterVal", r.ShutterVal, &CDevCtlDoc::SetRecShutterVal);
        send("SetRecShutterSpeed", r.Shutter, &CDevCtlDoc::SetRecShutterSpeed);
        send("SetRecTrigger", r.Trigger, &CDevCtlDoc::SetRecTrigger);
        set("SetRecTriggerFrame", Number(r.TriggerVal), SetRecTriggerFrame(Number(r.TriggerVal)));
        if (!r.RecMethod.empty())
            set("SetRecMethod", r.RecNumBlk + " " + r.RecMethod, SetRecMethod(r.RecNumBlk, r.RecMethod));

        // A dual recording runs at twice the rate the file names.
        std::string rate = r.FrameRateStr;
        if (r.RecMethod == "DUAL")
            rate = Number(static_cast<int32_t>(win::ParseLeadingInt(rate) * 2));
        send("SetRecFrameRateStr", rate, &CDevCtlDoc::SetRecFrameRateStr);
        send("SetRecFrameSizeStr", r.FrameSizeStr, &CDevCtlDoc::SetRecFrameSizeStr);

        if (IsLSeries())
            send("SetLiveRateText", r.LowLight, &CDevCtlDoc::SetLiveRateText);
        else if (!GetLowLight().empty())
            send("SetLowLight", r.LowLight, &CDevCtlDoc::SetLowLight);

        send("SelectSegmentText", r.CurSeg, &CDevCtlDoc::SelectSegmentText);
        send("SetRecEstMode", r.EstMode, &CDevCtlDoc::SetRecEstMode);
        send("SetLutSel", r.LutSel, &CDevCtlDoc::SetLutSel);
        if (r.LutCustomMin != -1 && r.LutCustomMax != -1 && r.LutCustomGamma != -1) {
            CCustomLutParam lut(1);
            lut.Value1 = r.LutCustomMin;
            lut.Value2 = r.LutCustomMax;
            lut.Value3 = r.LutCustomGamma;
            send("SetCustomLut", lut.ToString(), &CDevCtlDoc::SetCustomLut);
        }
        send("SetLowLightSwitch", r.LowLightState, &CDevCtlDoc::SetLowLightSwitch);

        if (!IsLSeries())
            continue;
        send("SetImageOrientation",
             FormatOrientationText(r.RotateImage, r.ReverseImageTB != 0, r.ReverseImageLR != 0),
             &CDevCtlDoc::SetImageOrientation);
        send("SetCamParam1553Text", r.SaveRangeMode, &CDevCtlDoc::SetCamParam1553Text);
        send("SetFrameTimeMode", r.FrameTime, &CDevCtlDoc::SetFrameTimeMode);
        send("SetTimeSourceFromDisplay", r.CameraTime, &CDevCtlDoc::SetTimeSourceFromDisplay);
        send("SetRecEstPolarity1", r.Est1Input, &CDevCtlDoc::SetRecEstPolarity1);
        send("SetEstView", r.EstView, &CDevCtlDoc::SetEstView);
        send("SetTrigIFPolarity1", r.Trig1Input, &CDevCtlDoc::SetTrigIFPolarity1);
        send("SetEpoSel", r.EpoSel, &CDevCtlDoc::SetEpoSel);
        send("SetGtrigSel", r.GTrigSel, &CDevCtlDoc::SetGtrigSel);
        send("SetGtrigDelay", Number(r.GTrigDelay), &CDevCtlDoc::SetGtrigDelay);
        send("SetGtrigLevel", Number(r.GTrigLevel), &CDevCtlDoc::SetGtrigLevel);
        send("SetExposureTiming", r.ExposureTiming, &CDevCtlDoc::SetExposureTiming);
        send("SetRecBitDepth", r.PixelBitDepth, &CDevCtlDoc::SetRecBitDepth);
        send("SetRecParam2057Text", r.BbSel, &CDevCtlDoc::SetRecParam2057Text);
        send("SetRecParam2058Text", r.ExposurePhase, &CDevCtlDoc::SetRecParam2058Text);
        send("SetRecParam2061Text", r.RgbMatrix, &CDevCtlDoc::SetRecParam2061Text);
        send("SetFrameRelativeTime", r.FrameRelativeTime, &CDevCtlDoc::SetFrameRelativeTime);
        send("SetRecScene", r.SceneNo, &CDevCtlDoc::SetRecScene);
        send("SetCamParam1096Text", FilterTenths(r.Est1Filter), &CDevCtlDoc::SetCamParam1096Text);
        send("SetCamParam1095Text", FilterTenths(r.Trig1Filter), &CDevCtlDoc::SetCamParam1095Text);
    }
    return ReportSendFailures(failures);
}

bool CDevCtlDoc::LoadRecParamFile(const std::string& path)
{
    // One section of some thirty short keys: a file past this is no
    // recording-parameter file and is not read into memory.
    constexpr uint64_t kRecFileMaxBytes = 64 * 1024;
    std::string content;
    CRecParam read;
    std::string fault;
    if (!win::ReadRegularFile(path, content, kRecFileMaxBytes)) {
        if (errno == EFBIG) {
            ui::MessageBox(win::FormatString(win::LoadStringText(camera::IDS_REC_FILE_TOO_LARGE).c_str(),
                                             path.c_str(), static_cast<int>(kRecFileMaxBytes / 1024)),
                           ui::MB_OK | ui::MB_ICONWARNING);
            return false;
        }
        fault = path;
    } else if (!read.Read(path)) {
        fault = path;
    } else {
        fault = RecFileFault(content, read);
    }
    if (!fault.empty()) {
        ui::MessageBox(win::FormatString(win::LoadStringText(camera::IDS_REC_FILE_DAMAGED).c_str(), path.c_str(),
                                         fault.c_str()),
                       ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    recParam_ = read;
    return true;
}
