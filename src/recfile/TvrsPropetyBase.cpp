#include "recfile/TvrsPropetyBase.h"

#include "foundation/CameraModelNames.h"
#include "obrLib/utility/obrException.h"
#include "platform/com/ComException.h"
#include "platform/win/Format.h"
#include "recfile/ConverterMode.h"
#include "recfile/PropertyValueTexts.h"
#include "recfile/RecordFileSet.h"
#include "recfile/TrigTimeList.h"
#include "recfile/TvrsConverter.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

std::string Num(long v) { return win::FormatString("%ld", v); }

} // namespace

CTvrsPropetyBase::CTvrsPropetyBase(PropertyDocument& document, int option)
    : doc_(document), files_(document.PropertyFiles()), option_(option)
{
    BuildItemList();
}

void CTvrsPropetyBase::BuildItemList()
{
    const std::pair<const char*, PropertyEntry*> items[] = {
        {"Frame_Rate: ", &frameRate_},
        {"Frame_Size: ", &frameSize_},
        {"Type: ", &type_},
        {"Version: ", &version_},
        {"ID: ", &id_},
        {"CID: ", &cid_},
        {"TVRS_Version: ", &fileVersion_},
        {"TVRS_Length: ", &fileLength_},
        {"Media_Type: ", &mediaType_},
        {"FrameTime: ", &frameTime_},
        {"TriggerSelect: ", &triggerSelect_},
        {"CustomTriggerValue: ", &customTriggerValue_},
        {"TopFrame: ", &topFrame_},
        {"BottomFrame: ", &bottomFrame_},
        {"Frames: ", &frames_},
        {"Rec_Time: ", &recTime_},
        {"Scene_No.: ", &sceneNo_},
        {"Comment: ", &comment_},
        {"EventFrameList: ", &eventFrameList_},
        {"EventTimeList: ", &eventTimeList_},
        {"Event AbsTime List:", &eventAbsTimeList_},
        {"RecBeginFrame: ", &recBeginFrame_},
        {"RecEndFrame: ", &recEndFrame_},
        {"ShutterSpeed: ", &shutterSpeed_},
        {"CustomShutterValueNumerator: ", &customShutterNum_},
        {"CustomShutterValueDenominator: ", &customShutterDen_},
        {"SensorTemp: ", &sensorTemp_},
        {"CameraSN: ", &cameraSN_},
        {"Blocks : ", &blocks_},
        {"BlockInfo:", &blockInfo_},
        {"ESTMode: ", &estMode_},
        {"TriggerTimeList : ", &triggerTimeList_},
        {"TriggerFrameList: ", &triggerFrameList_},
        {"SyncStatus: ", &syncStatus_},
        {"VideoFormat: ", &videoFormat_},
        {"ExposureTiming: ", &exposureTiming_},
        {"Pixel Bit Depth: ", &pixelBitDepth_},
        {"Sensor Filter: ", &sensorFilter_},
        {"Rec Trigger Mode: ", &recTriggerMode_},
        {"RGB Matrix: ", &rgbMatrix_},
        {"Luminance encoding: ", &luminanceEncoding_},
        {"AOI: ", &aoi_},
        {"ImageTrigger:  ", &imageTrigger_},
        {"AEC: ", &aec_},
        {"BINNING: ", &binning_},
        {kRecordingInfoHeading, &headingEntry_},
        {"Recording Mode: ", &recordingMode_},
        {"Field,", &recordingHeader_},
        {"", &recordingBody_},
        {"IIGate: ", &iiGate_},
        {"IIExposure: ", &iiExposure_},
        {"IIExposureInterval: ", &iiExposureInterval_},
        {"IIExposureCount: ", &iiExposureCount_},
        {"IIAutoShutdown: ", &iiAutoShutdown_},
        {"IIWarningLevel: ", &iiWarningLevel_},
        {"IIProtectLevel: ", &iiProtectLevel_},
        {"IITimeoutProtect: ", &iiTimeoutProtect_},
    };
    for (const auto& [label, entry] : items)
        AddItem(label, *entry);
}

void CTvrsPropetyBase::ReadAllProperties()
{
    ReadFrameRate();
    ReadFrameSize();
    ReadVersion();
    ReadId();
    ReadCid();
    ReadFrameTime();
    ReadTriggerSelect();
    ReadCustomTriggerValue();
    ReadSceneNo();
    ReadComment();
    ReadEventLists();
    ReadEventAbsTimeList();
    ReadRecBeginFrame();
    ReadRecEndFrame();
    ReadShutterSpeed();
    ReadCustomShutterNumerator();
    ReadCustomShutterDenominator();
    ReadSensorTemp();
    ReadCameraSN();
    ReadBlocks();
    ReadBlockInfo();
    ReadEstMode();
    ReadTriggerTimeList();
    ReadTriggerFrameList();
    ReadExposureTiming();
    ReadRecTriggerMode();
    ReadAec();
    ReadPixelBitDepth();
    ReadType();
    ReadFileVersion();
    ReadFileLength();
    ReadMediaType();
    ReadTopFrame();
    ReadBottomFrame();
    ReadFrames();
    ReadRecTime();
    ReadSyncStatus();
    ReadSensorFilter();
    ReadRgbMatrix();
    ReadLuminanceEncoding();
    ReadImageTrigger();
    ReadVideoFormat();
    ReadAoi();
    ReadRecordingTable();
    ReadIIGate();
    ReadIIExposure();
    ReadIIExposureInterval();
    ReadIIExposureCount();
    ReadIIValue125();
    ReadIIAutoShutdown();
    ReadIIValue127();
    ReadIIWarningLevel();
    ReadIIProtectLevel();
    ReadIITimeoutProtect();
    ReadBinning();
}

CTvrsConverter& CTvrsPropetyBase::Converter()
{
    CTvrsConverter* c = files_.GetCurrentConverter();
    if (!c)
        throw std::runtime_error("no recorded-data file is open");
    return *c;
}

std::string CTvrsPropetyBase::CameraType() { return Converter().GetCameraTypeText(); }

bool CTvrsPropetyBase::IntensifierOn() { return files_.GetValue120() == 1; }
bool CTvrsPropetyBase::IntensifierAny() { return files_.GetValue120() != 0; }

int32_t CTvrsPropetyBase::GetRecordRateValue() { return files_.GetRecordRateInt(); }

void CTvrsPropetyBase::ReadFrameRate()
{
    frameRate_.Set(Num(GetRecordRateValue()));
    fileFrameRate_ = frameRate_;
}

void CTvrsPropetyBase::ReadFrameSize()
{
    int32_t w = 0, h = 0;
    doc_.PropertyImageSize(w, h);
    frameSize_.Set(win::FormatString("%ldx%ld", static_cast<long>(w), static_cast<long>(h)));
}

void CTvrsPropetyBase::ReadVersion() { version_.Set(Converter().GetText6()); }
void CTvrsPropetyBase::ReadId() { id_.Set(Converter().GetText3()); }
void CTvrsPropetyBase::ReadCid() { cid_.Set(Converter().GetText5()); }
void CTvrsPropetyBase::ReadFrameTime() { frameTime_.Set(files_.GetValue119() != 0 ? "EXPOSURE" : "TRIGGER"); }

void CTvrsPropetyBase::ReadTriggerSelect()
{
    static const char* const names[] = {"START", "CENTER", "END", "CUSTOM", "BURST", "LINEAR"};
    const int16_t mode = files_.GetRecMode();
    triggerSelect_.Set(mode >= 0 && mode <= 5 ? names[mode] : "???");
}

void CTvrsPropetyBase::ReadCustomTriggerValue() { customTriggerValue_.Set(Num(files_.GetValue17())); }
void CTvrsPropetyBase::ReadSceneNo() { sceneNo_.Set(Num(files_.GetValue14())); }
void CTvrsPropetyBase::ReadComment() { comment_.Set(Converter().GetText15()); }
void CTvrsPropetyBase::ReadEventLists() { MakeEventLists(eventFrameList_, eventTimeList_); }

void CTvrsPropetyBase::ReadEventAbsTimeList()
{
    std::string text;
    try {
        text = files_.GetText113();
    } catch (const com::Exception&) {
        return; // the entry stays as it was
    }
    CEventTimeList list;
    eventAbsTimeList_.Set(list.Parse(text, doc_.PropertyListTimeFormat()) && list.size() > 0 ? text : "");
}

void CTvrsPropetyBase::ReadRecBeginFrame()
{
    BlockFrame first, last;
    const SBILIST list = doc_.PropertyOriginalBlockList();
    list.GetFirstLastPosition(first, last);
    recBeginFrame_.Set(Num(list.IsValid() ? first.frame : -1));
}

void CTvrsPropetyBase::ReadRecEndFrame()
{
    BlockFrame first, last;
    const SBILIST list = doc_.PropertyOriginalBlockList();
    list.GetFirstLastPosition(first, last);
    recEndFrame_.Set(Num(list.IsValid() ? last.frame : -1));
}

void CTvrsPropetyBase::ReadShutterSpeed()
{
    const int32_t s = files_.GetValue24();
    if (s == -999 && IntensifierAny()) {
        shutterSpeed_.Set("---(---)");
        return;
    }
    const std::string text = s == 0 ? "OPEN" : s == -1 ? "CUSTOM" : FormatMillisRate(s);
    shutterSpeed_.Set(text + "(" + doc_.PropertyShutterUsText(text, GetRecordRateValue()) + "us)");
}

void CTvrsPropetyBase::ReadCustomShutterNumerator()
{
    const bool none = files_.GetValue24() == -999 && IntensifierAny();
    customShutterNum_.Set(none ? "---" : Num(files_.GetValue64()));
}

void CTvrsPropetyBase::ReadCustomShutterDenominator()
{
    const bool none = files_.GetValue24() == -999 && IntensifierAny();
    customShutterDen_.Set(none ? "---" : Num(files_.GetValue68()));
}

void CTvrsPropetyBase::ReadSensorTemp() { sensorTemp_.Set(Num(files_.GetValue25())); }
void CTvrsPropetyBase::ReadCameraSN() { cameraSN_.Set(win::FormatString("%04d", files_.GetValue27())); }
void CTvrsPropetyBase::ReadBlocks() { blocks_ = MakeBlocksEntry(); }
void CTvrsPropetyBase::ReadBlockInfo() { blockInfo_ = GetBlockInfoText(); }
void CTvrsPropetyBase::ReadEstMode() { estMode_.Set(EstModeName(files_.GetEstMode())); }
void CTvrsPropetyBase::ReadTriggerTimeList() { triggerTimeList_.Set(files_.GetText117()); }

void CTvrsPropetyBase::ReadTriggerFrameList()
{
    if (!doc_.PropertyHasTrigFrameList()) {
        triggerFrameList_.Hide();
        return;
    }
    const SBILIST list = doc_.PropertyBlockList();
    std::string text;
    for (int i = 0; i < list.GetBlockCount(); ++i) {
        if (list.blocks[static_cast<size_t>(i)].IsRangeValid()) {
            int32_t frame = 0;
            if (doc_.PropertyTrigFrame(static_cast<int16_t>(i), frame))
                text += Num(frame) + " ";
            else
                text += "??? ";
        } else {
            text += "--- ";
        }
        if (list.IsBurstMode())
            break;
    }
    triggerFrameList_.Set(text);
}

void CTvrsPropetyBase::ReadExposureTiming()
{
    std::string text;
    try {
        text = files_.GetText144();
    } catch (const com::Exception&) {
    }
    exposureTiming_.Set(text.empty() ? "LEGACY" : text);
}

void CTvrsPropetyBase::ReadRecTriggerMode() { recTriggerMode_.Set(files_.GetRecModeText()); }
void CTvrsPropetyBase::ReadAoi() { aoi_.Set(files_.GetText148()); }

void CTvrsPropetyBase::ReadAec()
{
    const std::string on = files_.GetText145();
    if (on.empty()) {
        aec_.Hide();
        return;
    }
    aec_.Set(on == "OFF" ? "OFF" : files_.GetText147());
}

void CTvrsPropetyBase::ReadPixelBitDepth() { pixelBitDepth_.Set("10bit"); }
void CTvrsPropetyBase::ReadVideoFormat() { videoFormat_.Set("VGA"); }

void CTvrsPropetyBase::ReadIIGate()
{
    if (IntensifierOn())
        iiGate_.Set(files_.GetText121() + "ns");
    else
        iiGate_.Hide();
}

void CTvrsPropetyBase::ReadIIExposure()
{
    if (!IntensifierOn()) {
        iiExposure_.Hide();
        return;
    }
    const int16_t v = files_.GetValue122();
    iiExposure_.Set(v == 0 ? "Single" : v == 1 ? "Multi" : "");
}

void CTvrsPropetyBase::ReadIIExposureInterval()
{
    if (IntensifierOn())
        iiExposureInterval_.Set(files_.GetText123() + "ns");
    else
        iiExposureInterval_.Hide();
}

namespace {

template <typename Get>
void IntensifierNumber(bool on, PropertyEntry& entry, Get&& get)
{
    if (on)
        entry.Set(win::FormatString("%d", static_cast<int>(get())));
    else
        entry.Hide();
}

} // namespace

void CTvrsPropetyBase::ReadIIExposureCount()
{
    IntensifierNumber(IntensifierOn(), iiExposureCount_, [&] { return files_.GetValue124(); });
}
void CTvrsPropetyBase::ReadIIValue125()
{
    IntensifierNumber(IntensifierOn(), iiValue125_, [&] { return files_.GetValue125(); });
}
void CTvrsPropetyBase::ReadIIAutoShutdown()
{
    IntensifierNumber(IntensifierOn(), iiAutoShutdown_, [&] { return files_.GetValue126(); });
}
void CTvrsPropetyBase::ReadIIValue127()
{
    IntensifierNumber(IntensifierOn(), iiValue127_, [&] { return files_.GetValue127(); });
}
void CTvrsPropetyBase::ReadIIWarningLevel()
{
    IntensifierNumber(IntensifierOn(), iiWarningLevel_, [&] { return files_.GetValue128(); });
}
void CTvrsPropetyBase::ReadIIProtectLevel()
{
    IntensifierNumber(IntensifierOn(), iiProtectLevel_, [&] { return files_.GetValue129(); });
}
void CTvrsPropetyBase::ReadIITimeoutProtect()
{
    IntensifierNumber(IntensifierOn(), iiTimeoutProtect_, [&] { return files_.GetValue130(); });
}

void CTvrsPropetyBase::ReadBinning() { binning_.Set(win::FormatString("%d", files_.GetCutoutEnable())); }

void CTvrsPropetyBase::ReadType()
{
    std::string name;
    GetCameraModelDisplayName(CameraType(), name);
    type_.Set(IntensifierAny() ? name + "(I.I.)" : name);
}

void CTvrsPropetyBase::ReadFileVersion() { fileVersion_.Set(win::FormatString("%x", files_.GetValue8())); }
void CTvrsPropetyBase::ReadFileLength() { fileLength_.Set(files_.GetTotalFileSizeText() + " Bytes"); }
void CTvrsPropetyBase::ReadMediaType() { mediaType_.Set(Converter().GetText10()); }

void CTvrsPropetyBase::ReadTopFrame()
{
    BlockFrame first, last;
    const SBILIST list = doc_.PropertyBlockList();
    list.GetFirstLastPosition(first, last);
    topFrame_.Set(Num(list.IsValid() ? first.frame : -1));
}

void CTvrsPropetyBase::ReadBottomFrame()
{
    BlockFrame first, last;
    const SBILIST list = doc_.PropertyBlockList();
    list.GetFirstLastPosition(first, last);
    bottomFrame_.Set(Num(list.IsValid() ? last.frame : -1));
}

void CTvrsPropetyBase::ReadFrames() { frames_.Set(Num(files_.GetTotalValue23())); }
void CTvrsPropetyBase::ReadRecTime() { recTime_.Set(doc_.PropertyRecTimeText()); }
void CTvrsPropetyBase::ReadSyncStatus() { syncStatus_.Set(Converter().GetText26()); }
void CTvrsPropetyBase::ReadSensorFilter() { sensorFilter_.Set(files_.GetText92()); }

void CTvrsPropetyBase::ReadRgbMatrix()
{
    try {
        rgbMatrix_.Set(files_.GetRgbMatrix() == 1 ? "ON" : "OFF");
    } catch (const com::Exception&) {
    }
}

void CTvrsPropetyBase::ReadLuminanceEncoding()
{
    std::string text;
    if (doc_.PropertyLuminanceEncodingText(text) && !text.empty())
        luminanceEncoding_.Set(text);
    else
        luminanceEncoding_.Hide();
}

void CTvrsPropetyBase::ReadImageTrigger()
{
    const std::string on = files_.GetText145();
    const std::string trigger = files_.GetText180();
    if (on.empty() || trigger.empty()) {
        imageTrigger_.Hide();
        return;
    }
    imageTrigger_.Set(trigger == "OFF" ? "OFF" : files_.GetText181());
}

std::string CTvrsPropetyBase::FrameNumberTimes(const std::string& numbers)
{
    std::istringstream in(numbers);
    std::string piece, out;
    const int32_t rate = GetRecordRateValue();
    while (in >> piece)
        out += RelTimeText(rate, std::strtol(piece.c_str(), nullptr, 10), eventRelativeLayout_) + " ";
    return out;
}

std::string CTvrsPropetyBase::BlockTimeOffsets(const SBILIST& list)
{
    std::string out;
    for (int i = 1; i < list.GetBlockCount(); ++i) {
        RelTime offset = RelTime::Difference(list.blocks[static_cast<size_t>(i)].time, list.blocks[0].time);
        out += offset.Format(eventRelativeLayout_) + " ";
    }
    return out;
}

void CTvrsPropetyBase::MakeEventLists(PropertyEntry& frames, PropertyEntry& times)
{
    try {
        const SBILIST docList = doc_.PropertyBlockList();
        if (docList.mode == 2) {
            frames.Hide();
            times.Hide();
            return;
        }
        if (docList.mode == 0) {
            const std::string numbers = Converter().GetText73();
            frames.Set(numbers);
            times.Set(FrameNumberTimes(numbers));
            return;
        }
        std::string text = files_.GetBlockInfoTextAlt();
        if (text.empty())
            text = files_.GetBlockInfoText();
        SBILIST burst(1, text, doc_.PropertyListTimeFormat());
        std::string boundaries;
        for (int i = 1; i < burst.GetBlockCount(); ++i)
            boundaries += (boundaries.empty() ? "" : " ") + Num(burst.blocks[static_cast<size_t>(i)].first);
        frames.Set(boundaries);
        times.Set(BlockTimeOffsets(burst));
    } catch (const com::Exception&) {
    } catch (const obrException&) {
    } catch (const std::exception&) {
    }
}

void CTvrsPropetyBase::MakeRangeEventLists(const SBILIST& blocks, const std::string& outputFrames,
                                           const std::string& sourceFrames, PropertyEntry& frames,
                                           PropertyEntry& times)
{
    try {
        const int32_t mode = doc_.PropertyBlockList().mode;
        if (mode == 2) {
            frames.Hide();
            times.Hide();
            return;
        }
        if (mode == 0) {
            frames.Set(outputFrames);
            times.Set(FrameNumberTimes(sourceFrames));
            return;
        }
        std::string boundaries;
        for (int i = 1; i < blocks.GetBlockCount(); ++i)
            boundaries += (boundaries.empty() ? "" : " ") + Num(blocks.blocks[static_cast<size_t>(i)].first);
        frames.Set(boundaries);
        times.Set(BlockTimeOffsets(blocks));
    } catch (const com::Exception&) {
    } catch (const obrException&) {
    } catch (const std::exception&) {
    }
}

PropertyEntry CTvrsPropetyBase::MakeBlocksEntry()
{
    const SBILIST list = doc_.PropertyBlockList();
    PropertyEntry e;
    e.Set(Num(list.mode != 0 ? list.GetBlockCount() : 1));
    return e;
}

PropertyEntry CTvrsPropetyBase::GetBlockInfoText()
{
    PropertyEntry e;
    int mode = 0;
    if (::GetConverterMode(files_, mode) && doc_.PropertyKtSeries()) {
        files_.SetConverterMode(0);
        e.Set(files_.GetBlockInfoText());
        files_.SetConverterMode(1);
        return e;
    }
    files_.SetValue203(doc_.PropertyBlockInfoMode());
    e.Set(files_.GetBlockInfoText());
    files_.SetValue203(8);
    return e;
}

PropertyEntry CTvrsPropetyBase::GetBlockInfoTextNs()
{
    PropertyEntry e;
    int mode = 0;
    const auto text = [this] {
        std::string t = files_.GetBlockInfoTextAlt();
        return t.empty() ? files_.GetBlockInfoText() : t;
    };
    if (::GetConverterMode(files_, mode) && doc_.PropertyKtSeries()) {
        files_.SetConverterMode(0);
        e.Set(text());
        files_.SetConverterMode(1);
        return e;
    }
    files_.SetValue203(doc_.PropertyBlockInfoMode());
    e.Set(text());
    files_.SetValue203(8);
    return e;
}
