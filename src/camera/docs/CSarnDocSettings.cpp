#include "camera/docs/CSarnDoc.h"

#include "camera/docs/SarnDocWords.h"
#include "camparam/RecPlayParam.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <cstdlib>
#include <exception>
#include <functional>

using namespace sarnwords;

namespace {

constexpr int32_t kRecCommentParam = 2003;
constexpr int32_t kPlayCommentParam = 3003;
constexpr int32_t kRecEnhanceParam = 2005;
constexpr int32_t kPlayEnhanceParam = 3007;
constexpr int32_t kRecGainParam = 2010;
constexpr int32_t kPlayGainParam = 3011;
constexpr int32_t kRecGammaParam = 2011;
constexpr int32_t kPlayGammaParam = 3012;
constexpr int32_t kRecKneeParam = 2012;
constexpr int32_t kPlayKneeParam = 3013;
constexpr int32_t kSceneParam = 2017;
constexpr int32_t kRecShutterParam = 2019;
constexpr int32_t kTriggerValueParam = 2021;
constexpr int32_t kRecWhiteBalanceParam = 2022;
constexpr int32_t kPlayWhiteBalanceParam = 3026;
constexpr int32_t kCustomValueParam = 2030;
constexpr int32_t kGateValueParam = 2051;
constexpr int32_t kPlayGateValueParam = 3051;
constexpr int32_t kIIValueParam = 2052;
constexpr int32_t kCustomIIValueParam = 2053;
constexpr int32_t kPlayCustomIIValueParam = 3053;
constexpr int32_t kGateModeParam = 2054;
constexpr int32_t kIIPairParam = 2055;
constexpr int32_t kIIValueParamA = 2058;
constexpr int32_t kIIValueParamB = 2059;
constexpr int32_t kIIFlagParamA = 2060;
constexpr int32_t kIIFlagParamB = 2061;
constexpr int32_t kIIValueParamC = 2062;
constexpr int32_t kAeParam = 2063;

// The code of a word, -1 for a word the list does not have.
int32_t WordCode(const std::string& word, std::initializer_list<std::pair<int32_t, const char*>> words)
{
    for (const auto& [code, text] : words) {
        if (word == text)
            return code;
    }
    return -1;
}

int32_t WhiteBalanceCode(const std::string& word, bool withSet)
{
    const int32_t code =
        WordCode(word, {{0, "AUTO"}, {1, "3100K"}, {2, "5000K"}, {3, "9000K"}, {4, "REG"}, {5, "SET"}});
    return code == 5 && !withSet ? -1 : code;
}

int32_t KneeCode(const std::string& word) { return WordCode(word, {{0, "OFF"}, {1, "ON"}}); }
int32_t GammaCode(const std::string& word) { return WordCode(word, {{0, "OFF"}, {2, "LOW"}, {4, "NORMAL"}}); }
int32_t EnhanceCode(const std::string& word) { return WordCode(word, {{0, "OFF"}, {4, "NORMAL"}, {6, "HIGH"}}); }

std::string GainText(int32_t db)
{
    return win::FormatString(db != 0 ? "%+lddb" : "%lddb", static_cast<long>(db));
}

} // namespace

// ---- recording side ----

int CSarnDoc::SetRecScene(const std::string& text)
{
    return SetParamLong(kSceneParam, static_cast<int32_t>(std::strtol(TrimText(text).c_str(), nullptr, 10)));
}

int CSarnDoc::SetRecShutterSpeed(const std::string& text)
{
    const std::string word = TrimText(text);
    if (word == "OPEN")
        return SetParamLong(kRecShutterParam, 0);
    if (word == "CUSTOM" || word.find("us") != std::string::npos) {
        if (SetRecCustomShutter(word == "CUSTOM" ? GetRecShutterVal() : word) != 1)
            return 0;
        return SetParamLong(kRecShutterParam, -1);
    }
    if (!word.empty() && word.back() == 'k') {
        char* end = nullptr;
        const long thousands = std::strtol(word.c_str(), &end, 10);
        if (end == word.c_str() + word.size() - 1)
            return SetParamLong(kRecShutterParam, static_cast<int32_t>(thousands * 1000));
    }
    return 0;
}

int CSarnDoc::SetRecCustomShutter(const std::string& text)
{
    const std::string word = TrimText(text);
    const size_t unit = word.find("us");
    if (!shutterValue_.Loaded || unit == std::string::npos || unit == 0 || unit + 2 != word.size())
        return 0;
    char* end = nullptr;
    const long long us = std::strtoll(word.c_str(), &end, 10);
    if (end != word.c_str() + unit || us < 0)
        return 0;
    facts_.customShutterUs = static_cast<int32_t>(us);
    const int64_t steps = (us * shutterValue_.Unit + 500000) / 1000000;
    return SetParamLong(kCustomValueParam, static_cast<int32_t>(steps));
}

int CSarnDoc::SetRecWhiteBalance(const std::string& text)
{
    const int32_t code = WhiteBalanceCode(TrimText(text), true);
    if (code < 0 || GetCameraColorType() == "BW")
        return 0;
    return SetParamShort(kRecWhiteBalanceParam, code);
}

int CSarnDoc::SetRecKnee(const std::string& text)
{
    const int32_t code = KneeCode(TrimText(text));
    return code < 0 ? 0 : SetParamShort(kRecKneeParam, code);
}

namespace {

// "%ddb"; a text without "db" changes nothing.
int WriteGain(CSarnDoc& doc, int32_t param, const std::string& text)
{
    const std::string word = TrimText(text);
    const size_t db = word.find("db");
    if (db == std::string::npos)
        return 1;
    return doc.SetParamShort(param, static_cast<int32_t>(std::strtol(TrimText(word.substr(0, db)).c_str(), nullptr, 10)));
}

} // namespace

int CSarnDoc::SetRecGain(const std::string& text)
{
    return WriteGain(*this, kRecGainParam, text);
}

int CSarnDoc::SetRecGamma(const std::string& text)
{
    const int32_t code = GammaCode(TrimText(text));
    return code < 0 ? 0 : SetParamShort(kRecGammaParam, code);
}

int CSarnDoc::SetRecComment(const std::string& text)
{
    return SetParamText(kRecCommentParam, TrimText(text));
}

int CSarnDoc::SetRecEnhance(const std::string& text)
{
    const int32_t code = EnhanceCode(TrimText(text));
    return code < 0 ? 0 : SetParamShort(kRecEnhanceParam, code);
}

int CSarnDoc::SetRecParam2021(int32_t value)
{
    return access_.WriteLong(kTriggerValueParam, value);
}

int32_t CSarnDoc::GetRecParam2021() const
{
    return IsConnected() ? GetParamLong(kTriggerValueParam) : 0;
}

int CSarnDoc::SetEstText(const std::string& text)
{
    return SetEstOnOff(TrimText(text));
}

std::string CSarnDoc::GetRecScene()
{
    if (!IsConnected())
        return CDevCtlDoc::GetRecScene();
    return win::FormatString("%ld", static_cast<long>(GetParamLong(kSceneParam)));
}

std::string CSarnDoc::GetRecGain()
{
    return IsConnected() ? GainText(GetParamShort(kRecGainParam)) : CDevCtlDoc::GetRecGain();
}

std::string CSarnDoc::GetPlayGain()
{
    return IsConnected() ? GainText(GetParamShort(kPlayGainParam)) : CDevCtlDoc::GetPlayGain();
}

std::string CSarnDoc::GetRecComment()
{
    return IsConnected() ? GetParamText(kRecCommentParam) : CDevCtlDoc::GetRecComment();
}

std::string CSarnDoc::GetPlayComment()
{
    return IsConnected() ? GetParamText(kPlayCommentParam) : CDevCtlDoc::GetPlayComment();
}

// ---- playback side ----

int CSarnDoc::SetWhiteBalance(const std::string& text)
{
    const int32_t code = WhiteBalanceCode(TrimText(text), false);
    if (code < 0 || IsPlayDataUnavailable() || GetColorType() == "BW")
        return 0;
    return SetParamShort(kPlayWhiteBalanceParam, code);
}

int CSarnDoc::SetKnee(const std::string& text)
{
    const int32_t code = KneeCode(TrimText(text));
    return code < 0 || IsPlayDataUnavailable() ? 0 : SetParamShort(kPlayKneeParam, code);
}

int CSarnDoc::SetGain(const std::string& text)
{
    return IsPlayDataUnavailable() ? 0 : WriteGain(*this, kPlayGainParam, text);
}

int CSarnDoc::SetGamma(const std::string& text)
{
    const int32_t code = GammaCode(TrimText(text));
    return code < 0 || IsPlayDataUnavailable() ? 0 : SetParamShort(kPlayGammaParam, code);
}

int CSarnDoc::SetComment(const std::string& text)
{
    return IsPlayDataUnavailable() ? 0 : SetParamText(kPlayCommentParam, TrimText(text));
}

int CSarnDoc::SetEnhance(const std::string& text)
{
    const int32_t code = EnhanceCode(TrimText(text));
    return code < 0 || IsPlayDataUnavailable() ? 0 : SetParamShort(kPlayEnhanceParam, code);
}

// ---- image intensifier: the values are the camera's, passed as they are ----

namespace {

int WriteIIShort(CSarnDoc& doc, int32_t param, int32_t value)
{
    return doc.IsIIProtectable() && doc.Control()
               ? doc.Control()->SetShort(static_cast<int16_t>(doc.GetNodeNumber()), param, static_cast<int16_t>(value))
               : 0;
}

int WriteIIFlag(CSarnDoc& doc, int32_t param, bool on)
{
    return doc.IsIIProtectable() && doc.Control()
               ? doc.Control()->SetBoolean(static_cast<int16_t>(doc.GetNodeNumber()), param, on ? 1 : 0)
               : 0;
}

} // namespace

int CSarnDoc::SetIIGateTimeValue(int32_t ns)
{
    return IsIIProtectable() ? access_.WriteLong(kGateValueParam, ns) : 0;
}

int32_t CSarnDoc::GetPlayIIGateTimeValue() const
{
    return IsIIProtectablePlay() ? GetParamLong(kPlayGateValueParam) : 0;
}

int CSarnDoc::SetRecIIValue2052Text(const std::string& text)
{
    const std::string word = TrimText(text);
    return WriteIIShort(*this, kIIValueParam, word == "CUSTOM" ? 0xFFFF : static_cast<int32_t>(std::strtol(word.c_str(), nullptr, 10)));
}

int CSarnDoc::SetIIValue2053(int32_t value) { return WriteIIShort(*this, kCustomIIValueParam, value); }

int32_t CSarnDoc::GetPlayIIValue3053() const
{
    return IsIIProtectablePlay() ? GetParamShort(kPlayCustomIIValueParam) : 0;
}

int CSarnDoc::SetRecIIGateModeText(const std::string& text)
{
    return WriteIIShort(*this, kGateModeParam, TrimText(text) == "MULTI" ? 1 : 0);
}

int CSarnDoc::SetRecIIParam2055Text(const std::string& text)
{
    return IsIIProtectable() ? access_.WriteText(kIIPairParam, text) : 0;
}

int CSarnDoc::SetIIValue2058(int32_t value) { return WriteIIShort(*this, kIIValueParamA, value); }
int CSarnDoc::SetIIValue2059(int32_t value) { return WriteIIShort(*this, kIIValueParamB, value); }
int CSarnDoc::SetIIFlag2060(bool on) { return WriteIIFlag(*this, kIIFlagParamA, on); }
int CSarnDoc::SetIIFlag2061(bool on) { return WriteIIFlag(*this, kIIFlagParamB, on); }
bool CSarnDoc::GetIIFlag2060() const { return IsIIProtectable() && GetParamBool(kIIFlagParamA); }
bool CSarnDoc::GetIIFlag2061() const { return IsIIProtectable() && GetParamBool(kIIFlagParamB); }

int CSarnDoc::SetIIValue2062(int32_t value)
{
    return IsIIProtectable() ? access_.Control()->SetLong(access_.Node(), kIIValueParamC, value) : 0;
}

// ---- auto exposure ----

int CSarnDoc::SetAeSetting(const std::string& text)
{
    if (!IsConnected())
        return 0;
    if (text == GetRecAESettingText() || GetDevType() == "wkr6")
        return 1;
    facts_.aeSetting.Parse(text);
    return SetParamText(kAeParam, text);
}

// ---- recording-parameter files ----

bool CSarnDoc::MatchesCameraTableEntry(const CRecParam& file) const
{
    const std::pair<int32_t, const std::string*> keys[] = {{CRecParam::NICKNAME, &tableEntry_.Nickname},
                                                           {CRecParam::CID, &tableEntry_.Cid},
                                                           {CRecParam::DEV_TYPE, &tableEntry_.DevType},
                                                           {CRecParam::IPADDRESS, &tableEntry_.IpAddress}};
    for (const auto& [key, value] : keys) {
        std::string text;
        if (!file.GetValue(key, text) || text != *value)
            return false;
    }
    return true;
}

int CSarnDoc::LoadRecParams(const CRecParam& file)
{
    if (!MatchesCameraTableEntry(file)) {
        // Nothing is applied, and the user hears why.
        ReportOtherCamera(file);
        return 1;
    }
    const auto apply = [&file](int32_t key, const std::function<void(const std::string&)>& write) {
        std::string text;
        if (file.GetValue(key, text))
            write(text);
    };
    // One refused setting does not stop the others.
    apply(CRecParam::EVTFRM_ENB, [this](const std::string& t) { SetEventFrame(t == "TRUE"); });
    apply(CRecParam::LOWLIGHT, [this](const std::string& t) { SetLowLight(t); });
    apply(CRecParam::CHROMA, [this](const std::string& t) { SetRecChroma(t); });
    apply(CRecParam::COMMENT, [this](const std::string& t) { SetRecComment(t); });
    apply(CRecParam::ENHANCE, [this](const std::string& t) { SetRecEnhance(t); });
    apply(CRecParam::FRAME_RATE_STR, [this](const std::string& t) { SetRecFrameRateStr(t); });
    apply(CRecParam::FRAME_SIZE_STR, [this](const std::string& t) { SetRecFrameSizeStr(t); });
    apply(CRecParam::GAIN, [this](const std::string& t) { SetRecGain(t); });
    apply(CRecParam::GAMMA, [this](const std::string& t) { SetRecGamma(t); });
    apply(CRecParam::KNEE, [this](const std::string& t) { SetRecKnee(t); });
    apply(CRecParam::SHUTTER_VAL, [this](const std::string& t) { SetRecShutterSpeed(t); });
    apply(CRecParam::SHUTTER, [this](const std::string& t) { SetRecShutterSpeed(t); });
    apply(CRecParam::TRIGGER, [this](const std::string& t) { SetRecTrigger(t); });
    apply(CRecParam::TRIGGER_VAL, [this](const std::string& t) {
        SetRecParam2021(static_cast<int32_t>(std::strtol(t.c_str(), nullptr, 10)));
    });
    apply(CRecParam::WB, [this](const std::string& t) { SetRecWhiteBalance(t); });
    if (facts_.Has(SarnV3CameraFacts::kCapSegments))
        apply(CRecParam::CURSEG, [this](const std::string& t) { SelectSegment(static_cast<int32_t>(std::strtol(t.c_str(), nullptr, 10))); });
    if (facts_.Has(SarnV3CameraFacts::kCapExternalSync))
        apply(CRecParam::ESTMODE, [this](const std::string& t) { SetEstOnOff(t); });
    return 1;
}

namespace {

// The control's version text (property 8); empty when it cannot say.
std::string ControlVersionText(camsdk::CSarnCtl* control)
{
    if (!control)
        return {};
    try {
        return control->GetPropString8();
    } catch (const std::exception&) {
        return {};
    }
}

// Every setting of the file from the camera, under the camera-table entry
// that names the camera.
void FillRecParams(CSarnDoc& doc, CRecParam& file)
{
    file.Clear();
    file.SetValue(CRecParam::NICKNAME, doc.TableEntry().Nickname);
    file.SetValue(CRecParam::IPADDRESS, doc.TableEntry().IpAddress);
    file.SetValue(CRecParam::CID, doc.TableEntry().Cid);
    file.SetValue(CRecParam::DEV_TYPE, doc.TableEntry().DevType);
    file.SetValue(CRecParam::ID, doc.GetRecIdText());
    file.SetValue(CRecParam::DRP_VERSION, ControlVersionText(doc.Control()));
    file.SetValue(CRecParam::EVTFRM_ENB, doc.IsEventFrameOn() ? "TRUE" : "FALSE");
    file.SetValue(CRecParam::LOWLIGHT, doc.GetLowLight());
    file.SetValue(CRecParam::CHROMA, doc.GetRecChroma());
    file.SetValue(CRecParam::COMMENT, doc.GetRecComment());
    file.SetValue(CRecParam::ENHANCE, doc.GetRecEnhance());
    file.SetValue(CRecParam::FRAME_RATE_STR, doc.GetRecFrameRateStr());
    file.SetValue(CRecParam::FRAME_SIZE_STR, doc.GetRecFrameSizeStr());
    file.SetValue(CRecParam::GAIN, doc.GetRecGain());
    file.SetValue(CRecParam::GAMMA, doc.GetRecGamma());
    file.SetValue(CRecParam::KNEE, doc.GetRecKnee());
    file.SetValue(CRecParam::SHUTTER, doc.GetRecShutterSpeed());
    file.SetValue(CRecParam::SHUTTER_VAL, doc.GetRecShutterVal());
    file.SetValue(CRecParam::TRIGGER, doc.GetRecTrigger());
    file.SetValue(CRecParam::TRIGGER_VAL, win::FormatString("%ld", static_cast<long>(doc.GetRecParam2021())));
    file.SetValue(CRecParam::WB, doc.GetRecWhiteBalance());
    if (doc.Facts().Has(SarnV3CameraFacts::kCapSegments))
        file.SetValue(CRecParam::CURSEG, win::FormatString("%ld", static_cast<long>(doc.GetCurrentSegment())));
    if (doc.Facts().Has(SarnV3CameraFacts::kCapExternalSync))
        file.SetValue(CRecParam::ESTMODE, doc.GetRecEstText());
}

} // namespace

bool CSarnDoc::SaveRecParams(const std::string& path)
{
    CRecParam file;
    FillRecParams(*this, file);
    return file.Write(path);
}
