#include "camparam/SarnParamFile.h"

#include "camparam/ProfileBatch.h"
#include "strings/StringIds.h"
#include "foundation/IniFile.h"
#include "foundation/StringSplit.h"
#include "platform/win/AsciiText.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"
#include "platform/win/StringTable.h"

#include <new>

namespace {

using P = CSarnParam;

struct TextKey {
    const char* key;
    std::string P::*field;
};
struct IntKey {
    const char* key;
    int32_t P::*field;
};

// Read in this order before LOWLIGHT.
const TextKey kFirstTexts[] = {
    {"NICKNAME", &P::Nickname}, {"IPADDRESS", &P::IpAddress}, {"DEV_TYPE", &P::DevType},
    {"DRP_VERSION", &P::DrpVersion}, {"CID", &P::Cid}, {"ID", &P::Id}, {"FRAME_RATE_STR", &P::FrameRateStr},
    {"FRAME_SIZE_STR", &P::FrameSizeStr}, {"TRIGGER", &P::Trigger}, {"SHUTTER", &P::Shutter},
    {"SHUTTER_VAL", &P::ShutterVal}, {"COMMENT", &P::Comment}, {"WB", &P::Wb}, {"GAIN", &P::Gain},
    {"GAMMA", &P::Gamma}, {"ENHANCE", &P::Enhance}, {"CHROMA", &P::Chroma}, {"KNEE", &P::Knee},
};

struct TimeText {
    const char* fileText;
    win::UINT displayId;
};
const TimeText kCameraTimes[] = {
    {"IRIG/T-HUB Time", camparam::IDS_TIME_IRIG},
    {"BZ-HUB Time", camparam::IDS_TIME_HUB},
    {"Internal Time", camparam::IDS_TIME_INTERNAL},
};

struct TimingText {
    const char* cameraText;
    const char* word;
};
const TimingText kExposureTimings[] = {
    {"BZ NATIVE", "STANDARD"},
    {"Y3 COMPATI", "LEGACY1"},
    {"Y4 COMPATI", "LEGACY2"},
};

// A loaded record holds the display text of either language; the file keeps the camera's text.
std::string CameraTimeFileText(const std::string& text)
{
    for (const TimeText& t : kCameraTimes) {
        for (win::WORD language : {win::LANG_ENGLISH_US, win::LANG_JAPANESE}) {
            std::string display;
            if (win::LoadStringText(language, t.displayId, display) && display == text)
                return t.fileText;
        }
    }
    return text;
}

std::string ExposureTimingFileText(const std::string& text)
{
    for (const TimingText& t : kExposureTimings) {
        if (text == t.word)
            return t.cameraText;
    }
    return text;
}

void AddRecord(ProfileBatch& batch, const std::string& section, const CSarnParam& p)
{
    auto text = [&](const char* key, const std::string& value) { batch.Set(section, key, value); };
    auto number = [&](const char* key, int32_t value) { batch.SetInt(section, key, value); };
    text("NICKNAME", p.Nickname);
    text("IPADDRESS", p.IpAddress);
    text("DEV_TYPE", p.DevType);
    text("DRP_VERSION", p.DrpVersion);
    text("CID", p.Cid);
    text("ID", p.Id);
    text("FRAME_RATE_STR", p.FrameRateStr);
    text("FRAME_SIZE_STR", p.FrameSizeStr);
    text("TRIGGER", p.Trigger);
    number("TRIGGER_VAL", p.TriggerVal);
    text("SHUTTER", p.Shutter);
    text("SHUTTER_VAL", p.ShutterVal);
    text("COMMENT", p.Comment);
    text("WB", p.Wb);
    text("GAIN", p.Gain);
    text("GAMMA", p.Gamma);
    text("ENHANCE", p.Enhance);
    text("CHROMA", p.Chroma);
    text("KNEE", p.Knee);
    text("LOWLIGHT", p.LowLightState == "OFF" ? std::string("OFF") : p.LowLight);
    text("CURSEG", p.CurSeg);
    text("ESTMODE", p.EstMode);
    batch.Remove(section, "EVTFRM_ENB");
    text("REC_METHOD", p.RecMethod);
    text("REC_NUMBLK", p.RecNumBlk);
    text("LUT_SEL", p.LutSel);
    number("LUT_CUSTOM_MIN", p.LutCustomMin);
    number("LUT_CUSTOM_MAX", p.LutCustomMax);
    number("LUT_CUSTOM_GAMMA", p.LutCustomGamma);
    text("SENSORGAIN", p.SensorGain);
    if (!p.IsLSeries())
        return;
    text("LOWLIGHTEXP", p.LowLight);
    number("ROTATE_IMAGE", p.RotateImage);
    number("REVERSE_IMAGE_TB", p.ReverseImageTB);
    number("REVERSE_IMAGE_LR", p.ReverseImageLR);
    text("SAVE_RANGE_MODE", p.SaveRangeMode);
    text("FRAME_TIME", p.FrameTime);
    text("CAMERA_TIME", CameraTimeFileText(p.CameraTime));
    text("EST1_INPUT", p.Est1Input);
    text("EST1_FILTER", p.Est1Filter);
    text("EST_VIEW", p.EstView);
    text("TRIG1_INPUT", p.Trig1Input);
    text("TRIG1_FILTER", p.Trig1Filter);
    text("EPO_SEL", p.EpoSel);
    text("GTRIG_SEL", p.GTrigSel);
    number("GTRIG_DELAY", p.GTrigDelay);
    number("GTRIG_LEVEL", p.GTrigLevel);
    text("EXPOSURE_TIMING", ExposureTimingFileText(p.ExposureTiming));
    text("PIXEL_BIT_DEPTH", p.PixelBitDepth);
    text("BB_SEL", p.BbSel);
    text("EXPOSURE_PHASE", p.ExposurePhase);
    text("RGB_MATRIX", p.RgbMatrix);
    text("FRAME_RELATIVE_TIME", p.FrameRelativeTime);
    text("SCENE_NO", p.SceneNo);
}

CSarnParam ReadRecord(const RIniFile& reader, const std::string& section)
{
    CSarnParam p;
    auto text = [&](const char* key) { return reader.GetString(section, key, ""); };
    auto number = [&](const char* key) { return reader.GetInt(section, key, 0); };
    for (const TextKey& k : kFirstTexts)
        p.*k.field = text(k.key);
    p.TriggerVal = number("TRIGGER_VAL");
    p.EvtFrmEnb = text("EVTFRM_ENB");
    p.LowLight = text("LOWLIGHT");
    p.LowLightState = p.LowLight == "OFF" ? "OFF" : "ON";
    p.CurSeg = text("CURSEG");
    p.EstMode = text("ESTMODE");
    p.RecMethod = text("REC_METHOD");
    p.RecNumBlk = text("REC_NUMBLK");
    // Files of the former event-frame switch become event recordings of one block.
    if (p.EvtFrmEnb == "TRUE" && p.RecMethod.empty()) {
        p.RecMethod = "EVENT";
        p.RecNumBlk = "1";
    }
    p.EvtFrmEnb.clear();
    if (p.RecNumBlk.empty())
        p.RecNumBlk = p.RecMethod.find("MULTI") != std::string::npos ? "1" : "2";
    p.LutSel = text("LUT_SEL");
    p.LutCustomMin = number("LUT_CUSTOM_MIN");
    p.LutCustomMax = number("LUT_CUSTOM_MAX");
    p.LutCustomGamma = number("LUT_CUSTOM_GAMMA");
    p.SensorGain = text("SENSORGAIN");
    if (!p.IsLSeries())
        return p;
    p.LowLight = text("LOWLIGHTEXP");
    p.RotateImage = static_cast<int16_t>(static_cast<uint16_t>(number("ROTATE_IMAGE") & 0xffff));
    p.ReverseImageTB = number("REVERSE_IMAGE_TB");
    p.ReverseImageLR = number("REVERSE_IMAGE_LR");
    p.SaveRangeMode = text("SAVE_RANGE_MODE");
    p.FrameTime = text("FRAME_TIME");
    p.SetCameraTimeText(text("CAMERA_TIME"));
    p.Est1Input = text("EST1_INPUT");
    p.Est1Filter = text("EST1_FILTER");
    p.EstView = text("EST_VIEW");
    p.Trig1Input = text("TRIG1_INPUT");
    p.Trig1Filter = text("TRIG1_FILTER");
    p.EpoSel = text("EPO_SEL");
    p.GTrigSel = text("GTRIG_SEL");
    p.GTrigDelay = number("GTRIG_DELAY");
    p.GTrigLevel = number("GTRIG_LEVEL");
    p.SetExposureTimingText(text("EXPOSURE_TIMING"));
    p.PixelBitDepth = text("PIXEL_BIT_DEPTH");
    p.BbSel = text("BB_SEL");
    p.ExposurePhase = text("EXPOSURE_PHASE");
    p.RgbMatrix = text("RGB_MATRIX");
    p.FrameRelativeTime = text("FRAME_RELATIVE_TIME");
    p.SceneNo = text("SCENE_NO");
    return p;
}

} // namespace

bool CSarnParam::IsLSeries() const
{
    if (DevType.size() < 3)
        return false;
    const std::string head = TrimText(DevType.substr(0, 3));
    for (const char* type : {"l1m", "l1v", "l5", "l5_"}) {
        if (win::EqualsNoCase(head, type))
            return true;
    }
    return false;
}

bool CSarnParam::IsBzSeries() const
{
    return DevType.size() >= 2 && win::EqualsNoCase(DevType.substr(0, 2), "bz");
}

bool CSarnParam::IsPzSeries() const
{
    return DevType.size() >= 2 && win::EqualsNoCase(DevType.substr(0, 2), "pz");
}

void CSarnParam::SetExposureTimingText(const std::string& text)
{
    ExposureTiming.clear();
    for (const TimingText& t : kExposureTimings) {
        if (text == t.cameraText)
            ExposureTiming = t.word;
    }
}

void CSarnParam::SetCameraTimeText(const std::string& text)
{
    CameraTime.clear();
    for (const TimeText& t : kCameraTimes) {
        if (text == t.fileText)
            CameraTime = win::LoadStringText(t.displayId);
    }
}

bool CSarnParamFile::Save(const std::string& path)
{
    if (path.empty())
        return false;
    path_ = path;
    ProfileBatch batch;
    batch.SetInt("PARAM", "CAMCOUNT", static_cast<int>(size()));
    for (size_t n = 0; n < size(); ++n)
        AddRecord(batch, win::FormatString("REC_PARAM%d", static_cast<int>(n)), (*this)[n]);
    return batch.Commit(path);
}

bool CSarnParamFile::Load(const std::string& path)
{
    if (path.empty())
        return false;
    path_ = path;
    const RIniFile reader(path);
    const int count = reader.GetInt("PARAM", "CAMCOUNT", 0);
    // A count beyond the sections the file holds is damage, not cameras: it
    // would build millions of empty records.
    if (count < 1 || CountBackedBy(count, reader.CountSections()) < count)
        return false;
    clear();
    try {
        for (int n = 0; n < count; ++n)
            push_back(ReadRecord(reader, win::FormatString("REC_PARAM%d", n)));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}
