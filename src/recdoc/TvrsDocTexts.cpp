// The recorded-data document's texts and trigger frames: each reads the
// converter under the document's converter lock and drops the converter's
// failures as its caller expects (an empty text, false or 0).

#include "recdoc/TvrsDoc.h"

#include "camparam/TimeConversions.h"
#include "foundation/CameraModelNames.h"
#include "foundation/DebugTrace.h"
#include "foundation/ProcessMemory.h"
#include "recdoc/RecordingTexts.h"
#include "recfile/TvrsConverter.h"

#include <algorithm>
#include <cctype>

namespace {

// The debug-trace category of the trigger-frame failures.
constexpr unsigned kTrigTrace = 0;

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The part files that store frames of a block: the trigger frames of a
// split recording live with the block's frames.
std::vector<CTvrsConverter*> PartsHolding(const RecordFileSet& files, int16_t block)
{
    std::vector<CTvrsConverter*> parts;
    for (const TvrsFileData& part : files.Files()) {
        SbiBlock b;
        if (part.converter && (files.Files().size() == 1 || (part.ownBlocks.FindBlock(block, b) && b.IsValid())))
            parts.push_back(part.converter.get());
    }
    return parts;
}

} // namespace

int CTvrsDoc::GetEffectiveRecordRate()
{
    int32_t rate = 0;
    {
        std::lock_guard lock(converterLock_);
        if (!filesOpen_)
            return 0;
        rate = fileSet_.GetRecordRateInt();
    }
    return rateCap_ != 0 && rateCap_ != rate ? std::min(rateCap_, rate) : rate;
}

std::string CTvrsDoc::GetExposureText()
{
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return {};
    std::string text;
    GuardConverterCall(ConverterCatch::E5, "GetExposureText", [&] {
        text = ExposureText(fileSet_.GetValue64(), fileSet_.GetValue69(), fileSet_.GetValue120() != 0, family_.ko);
    });
    return text;
}

std::string CTvrsDoc::GetShutterText()
{
    ShutterInput in;
    {
        std::lock_guard lock(converterLock_);
        if (!filesOpen_)
            return {};
        if (!GuardConverterCall(ConverterCatch::E5, "GetShutterText", [&] {
                in.shutter = fileSet_.GetValue24();
                in.recordRate = fileSet_.GetRecordRate();
            }))
            return {};
    }
    in.rateCap = rateCap_;
    in.estOn = IsEstSyncOn(GetEstMode());
    if (in.shutter == -1)
        in.exposureText = GetExposureText();
    return ShutterText(in);
}

std::string CTvrsDoc::GetShutterUsText(const std::string& shutterText, int rate)
{
    ShutterUsInput in;
    in.shutterText = shutterText;
    in.rate = rate;
    {
        std::lock_guard lock(converterLock_);
        in.frameTimeModel = family_.FrameTimeModel();
        if (!filesOpen_)
            return {};
        GuardConverterCall(ConverterCatch::E5, "GetShutterUsText", [&] {
            in.denominator = fileSet_.GetValue69();
            in.exposure68 = fileSet_.GetValue68();
        });
    }
    if (shutterText == "CUSTOM")
        in.exposureText = GetExposureText();
    return ShutterToUsText(in);
}

std::string CTvrsDoc::GetRecModeText()
{
    std::lock_guard lock(converterLock_);
    return filesOpen_ ? TvrsFileData::GetModeText(fileSet_.GetCurrentConverter()) : std::string("NORMAL");
}

bool CTvrsDoc::IsBurstRecording()
{
    std::string mode = GetRecModeText();
    for (char& c : mode)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return mode == "BURST";
}

bool CTvrsDoc::IsLinearRecording()
{
    return Contains(GetRecModeText(), "LINEAR");
}

bool CTvrsDoc::IsMultiRecording()
{
    return Contains(GetRecModeText(), "MULTI");
}

bool CTvrsDoc::GetLuminanceEncodingText(std::string& text)
{
    text.clear();
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return false;
    // The accessor answers 0xFFFF for a failed read, which names no encoding.
    static const char* const kNames[] = {"NORMAL", "LINEAR", "CUSTOM", "TABLE"};
    const uint16_t code = fileSet_.GetLuminanceEncoding();
    if (code > 3)
        return false;
    text = kNames[code];
    return true;
}

void CTvrsDoc::SetLuminanceEncodingText(const std::string& text)
{
    static const char* const kNames[] = {"NORMAL", "LINEAR", "CUSTOM", "TABLE"};
    for (int16_t code = 0; code < 4; ++code) {
        if (text != kNames[code])
            continue;
        {
            std::lock_guard lock(converterLock_);
            if (!filesOpen_)
                return;
            fileSet_.SetLuminanceEncoding(code);
        }
        SettingsChanged();
        return;
    }
}

std::string CTvrsDoc::GetExposureTimesText()
{
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return {};
    std::string text;
    GuardConverterCall(ConverterCatch::E5, "GetExposureTimesText", [&] {
        const int16_t flag = fileSet_.GetValue139();
        text = flag < 0 ? std::string() : flag != 0 ? std::string("ON") : std::string("OFF");
    });
    return text;
}

std::string CTvrsDoc::GetIIGateText()
{
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return {};
    std::string text;
    GuardConverterCall(ConverterCatch::E5, "GetIIGateText", [&] { text = IIGateText(fileSet_.GetText121()); });
    return text;
}

std::string CTvrsDoc::GetTrigTimeListText()
{
    std::lock_guard lock(converterLock_);
    return filesOpen_ ? fileSet_.GetText117() : std::string();
}

std::string CTvrsDoc::GetEventTimeListText()
{
    std::lock_guard lock(converterLock_);
    return filesOpen_ ? fileSet_.GetText113() : std::string();
}

std::string CTvrsDoc::GetTrigTimeListTextAlt()
{
    std::lock_guard lock(converterLock_);
    return filesOpen_ ? fileSet_.GetText200() : std::string();
}

std::string CTvrsDoc::GetEventTimeListTextAlt()
{
    std::lock_guard lock(converterLock_);
    return filesOpen_ ? fileSet_.GetText197() : std::string();
}

bool CTvrsDoc::IsRateSwitchOn()
{
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return false;
    std::string text;
    GuardConverterCall(ConverterCatch::E5, "IsRateSwitchOn", [&] { text = fileSet_.GetText152(); });
    return !text.empty() && text != "OFF";
}

bool CTvrsDoc::GetLastConverterError(int32_t& code, int32_t& systemError, int32_t& number, std::string& text)
{
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return false;
    code = -1;
    GuardConverterCall(ConverterCatch::E5, "Operation219",
                       [&] { fileSet_.Operation219(&code, &systemError, &number, &text); });
    return code != -1;
}

bool CTvrsDoc::GetFrameTimeText(int16_t block, int32_t frame, std::string& text, int32_t& numerator,
                                int32_t& denominator)
{
    numerator = denominator = 0;
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return false;
    return GuardConverterCall(ConverterCatch::E5, "GetFrameTimeText", [&] {
        if (family_.pz)
            fileSet_.QueryFrame196(block, frame, &text, &numerator, &denominator);
        else
            fileSet_.QueryFrame151(block, frame, &text, &numerator, &denominator);
    });
}

bool CTvrsDoc::GetValidFrameTimeText(int16_t block, int32_t frame, std::string& text, int32_t& numerator,
                                     int32_t& denominator)
{
    return GetFrameTimeText(block, frame, text, numerator, denominator) && !text.empty() && !Contains(text, "--") &&
           !Contains(text, "__");
}

std::string CTvrsDoc::GetTrigFramesText()
{
    std::vector<std::pair<int16_t, int32_t>> triggers;
    for (const SbiBlock& b : GetBlockList().blocks) {
        if (b.IsValid())
            triggers.emplace_back(b.number, GetTrigFrameValue(b.number));
    }
    return TrigFramesText(triggers);
}

std::string CTvrsDoc::GetWarningText() const
{
    std::lock_guard lock(textLock_);
    return warningText_;
}

void CTvrsDoc::SetWarningText(const std::string& text)
{
    std::lock_guard lock(textLock_);
    warningText_ = text;
}

void CTvrsDoc::UpdateWarningText(const std::string& text)
{
    if (text != GetWarningText())
        SetWarningText(text);
}

win::BOOL CTvrsDoc::GetTrigFrame(int16_t block, int32_t& frame) const
{
    const bool held = ReadTrigFrame(block, frame);
    frame = 0;
    return held ? win::TRUE : win::FALSE;
}

bool CTvrsDoc::ReadTrigFrame(int16_t block, int32_t& frame) const
{
    frame = 0;
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return false;
    const std::vector<CTvrsConverter*> parts = PartsHolding(fileSet_, block);
    if (parts.empty())
        return false;
    CTvrsConverter& c = *parts.front();
    int16_t before = 0;
    try {
        before = c.GetCurrentBlock();
        c.SetCurrentBlock(block);
        frame = c.GetTrigFrame2();
    } catch (const obrException& e) {
        DebugTraceFormat(kTrigTrace, "GetTrigFrame2 Error [%d][%ld] Code:[%d]\n", block, static_cast<long>(frame),
                         e.nErr_);
        return false;
    } catch (...) {
        return false;
    }
    // The converter's current block goes back to what it was.
    try {
        c.SetCurrentBlock(before);
    } catch (const obrException& e) {
        DebugTraceFormat(kTrigTrace, "GetTrigFrame2\xE2\x86\x92SetCurrentBlock Error [%d][%ld] Code:[%d]\n", block,
                         static_cast<long>(frame), e.nErr_);
    } catch (...) {
    }
    return true;
}

int32_t CTvrsDoc::GetTrigFrameValue(int16_t block) const
{
    int32_t frame = 0;
    ReadTrigFrame(block, frame);
    return frame;
}

bool CTvrsDoc::SetTrigFrame(int16_t block, int32_t frame)
{
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return false;
    const std::vector<CTvrsConverter*> parts = PartsHolding(fileSet_, block);
    if (parts.empty())
        return false;
    try {
        for (CTvrsConverter* part : parts) {
            part->SetCurrentBlock(block);
            part->SetTrigFrame2(frame);
        }
    } catch (const obrException& e) {
        DebugTraceFormat(kTrigTrace, "SetTrigFrame2 Error [%d][%ld] Code:[%d]\n", block, static_cast<long>(frame),
                         e.nErr_);
        return false;
    } catch (...) {
        return false;
    }
    return true;
}

bool CTvrsDoc::HasTrigFrameList()
{
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return false;
    int32_t value = 0;
    GuardConverterCall(ConverterCatch::E5, "HasTrigFrameList", [&] { value = fileSet_.GetValue135(); });
    return (value & 1) != 0;
}

int CTvrsDoc::GetFirstFramePosition()
{
    std::lock_guard lock(converterLock_);
    return filesOpen_ ? fileSet_.GetStartFrame() : 0;
}

int CTvrsDoc::GetLastFramePosition()
{
    std::lock_guard lock(converterLock_);
    return filesOpen_ ? fileSet_.GetEndFrame() : 0;
}

double CTvrsDoc::GetTrigToFrameZeroSeconds()
{
    std::string frameText;
    int32_t numerator = 0, denominator = 0;
    if (!GetValidFrameTimeText(0, 0, frameText, numerator, denominator))
        return -10.0;
    const std::string shutter = GetShutterText();
    const std::string rate = std::to_string(GetRecordRate());
    std::string frameTime, triggerTime;
    if (shutter.empty() || !FrameZeroAndTriggerTimes(frameText, GetTrigTimeListText(), frameTime, triggerTime))
        return -10.0;
    return TimeOffsetInFrame(triggerTime, frameTime, shutter, rate);
}

std::string CTvrsDoc::GetCameraName()
{
    std::string type;
    bool intensifier = false;
    {
        std::lock_guard lock(converterLock_);
        if (!filesOpen_)
            return {};
        GuardConverterCall(ConverterCatch::E5, "GetCameraName", [&] {
            if (CTvrsConverter* c = fileSet_.GetCurrentConverter())
                type = c->GetCameraTypeText();
            intensifier = fileSet_.GetValue120() != 0;
        });
    }
    std::string name;
    GetCameraModelDisplayName(type, name);
    return intensifier ? name + "(I.I.)" : name;
}

bool CTvrsDoc::GetTrigPositionPercent(int& percent)
{
    percent = 0;
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return false;
    int32_t frames = 0, trigger = 0;
    GuardConverterCall(ConverterCatch::E5, "GetValue143", [&] { frames = fileSet_.GetValue143(); });
    if (frames == 0)
        return false;
    GuardConverterCall(ConverterCatch::E5, "GetValue17", [&] { trigger = fileSet_.GetValue17(); });
    percent = static_cast<int>(RatioPercent(trigger, frames - 1));
    return true;
}

int CTvrsDoc::EstimateConversionMemory(const std::string& extension)
{
    int32_t value143 = 0;
    {
        std::lock_guard lock(converterLock_);
        if (filesOpen_)
            GuardConverterCall(ConverterCatch::E5, "GetValue143", [&] { value143 = fileSet_.GetValue143(); });
    }
    return ::EstimateConversionMemory(static_cast<int64_t>(GetProcessPagefileUsage()),
                                      static_cast<int64_t>(openMemoryUse_), value143, extension);
}
