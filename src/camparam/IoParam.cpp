#include "camparam/IoParam.h"

#include "camparam/ProfileBatch.h"
#include "camparam/SettingWords.h"
#include "strings/StringIds.h"
#include "foundation/IniFile.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

namespace {

const char* const kOption = "OPTION";
const char* const kSarn = "SARN";

bool IsPolarity(int32_t v)
{
    return v == 1 || v == 2;
}

// Reads an integer key with the field as default and keeps the field unless the value is accepted.
template <typename Accept>
void LoadInt(const RIniFile& reader, const char* section, const std::string& key, int32_t& field, Accept accept)
{
    const int32_t value = reader.GetInt(section, key.c_str(), field);
    if (accept(value))
        field = value;
}

void LoadPolarity(const RIniFile& reader, const std::string& key, int32_t& field)
{
    LoadInt(reader, kOption, key, field, IsPolarity);
}

void LoadDecimal(const RIniFile& reader, const char* section, const std::string& key, double limit,
                 bool singlePrecision, std::string& field)
{
    std::string accepted;
    if (AcceptDecimalSetting(reader.GetString(section, key.c_str(), ""), limit, singlePrecision, accepted))
        field = accepted;
}

bool IsText(const std::string& text, win::UINT id)
{
    std::string stringText;
    return win::LoadStringText(id, stringText) && text == stringText;
}

bool SameBase(const CIoParam& a, const CIoParam& b, bool withEstSel)
{
    return a.Epo == b.Epo && a.TrigSel == b.TrigSel && a.TrigJ1 == b.TrigJ1 && a.TrigJ3 == b.TrigJ3 &&
           (!withEstSel || a.EstSel == b.EstSel) && a.EstJ1 == b.EstJ1 && a.EstJ3 == b.EstJ3 &&
           a.ArmCommand == b.ArmCommand && a.ArmStatus == b.ArmStatus && a.FaultStatus == b.FaultStatus &&
           a.TriggerFilter == b.TriggerFilter && a.EstFilter == b.EstFilter && a.Trigger2Filter == b.Trigger2Filter &&
           a.Est2Filter == b.Est2Filter && a.TrigFilterSame == b.TrigFilterSame && a.EstFilterSame == b.EstFilterSame &&
           a.TrigDetect == b.TrigDetect && a.TrigOutMode == b.TrigOutMode && a.TrigOutPol == b.TrigOutPol;
}

// `other` read as a record of the caller's class: the record itself when it
// is one, else its base part with the added fields at their defaults.
template <typename T>
T AsClass(const CIoParam& other)
{
    if (const T* same = dynamic_cast<const T*>(&other))
        return *same;
    return T(other);
}

bool SameJcam(const CIoParamVer2& a, const CIoParamVer2& b)
{
    return a.JcamTrig1 == b.JcamTrig1 && a.JcamTrigDelay == b.JcamTrigDelay;
}

} // namespace

bool AcceptDecimalSetting(const std::string& text, double limit, bool singlePrecision, std::string& accepted)
{
    if (text.empty())
        return false;
    double value = win::ParseLeadingDouble(text);
    if (singlePrecision)
        value = static_cast<float>(value);
    if (!(value >= 0.0 && value <= limit))
        return false;
    accepted = text;
    if (accepted.find('.') == std::string::npos)
        accepted += ".0";
    return true;
}

// ---- CIoParam

bool CIoParam::IsEqual(const CIoParam& other) const
{
    return SameBase(*this, other, true);
}

bool CIoParam::IsEqualExceptEstSel(const CIoParam& other) const
{
    return SameBase(*this, other, false);
}

bool CIoParam::Compare(const CIoParam& other, bool exceptEstSel, uint32_t) const
{
    return exceptEstSel ? IsEqualExceptEstSel(other) : IsEqualAs(other);
}

bool CIoParam::IsEqualAs(const CIoParam& other) const
{
    return IsEqual(other);
}

void CIoParam::SetUnknown()
{
    Epo = TrigSel = TrigJ1 = TrigJ3 = EstSel = EstJ1 = EstJ3 = -1;
    ArmCommand = ArmStatus = FaultStatus = TrigOutMode = TrigOutPol = -1;
    TriggerFilter = EstFilter = Trigger2Filter = Est2Filter = TrigDetect = "---";
    TrigFilterSame = EstFilterSame = 0;
}

void CIoParam::Clear()
{
    Epo = TrigSel = TrigJ1 = TrigJ3 = EstSel = EstJ1 = EstJ3 = -2;
    ArmCommand = ArmStatus = FaultStatus = TrigOutMode = TrigOutPol = -2;
    TriggerFilter.clear();
    EstFilter.clear();
    Trigger2Filter.clear();
    Est2Filter.clear();
    TrigDetect.clear();
    TrigFilterSame = EstFilterSame = 0;
}

void CIoParam::Load(const RIniFile& reader, const std::string& s)
{
    LoadPolarity(reader, "IN_SIGNAL_EPO" + s, Epo);
    LoadInt(reader, kOption, "IN_SIGNAL_TRIG_SEL" + s, TrigSel, [](int32_t v) { return v >= 1 && v <= 4; });
    LoadPolarity(reader, "IN_SIGNAL_TRIG_J1" + s, TrigJ1);
    LoadPolarity(reader, "IN_SIGNAL_TRIG_J3" + s, TrigJ3);

    // Settings files older than the EST selection keep it as the BZ sync signal.
    int32_t estSel = reader.GetInt(kOption, ("IN_SIGNAL_EST_SEL" + s).c_str(), -1);
    if (estSel == -1 && s.empty())
        estSel = reader.GetInt(kSarn, "BZ_SYNC_SIGNAL", -1);
    if (estSel == 2 || estSel == 3)
        EstSel = estSel;

    LoadPolarity(reader, "IN_SIGNAL_EST_J1" + s, EstJ1);
    LoadPolarity(reader, "IN_SIGNAL_EST_J3" + s, EstJ3);
    LoadPolarity(reader, "IN_SIGNAL_ARM_COMMAND" + s, ArmCommand);
    LoadPolarity(reader, "IN_SIGNAL_ARM_STATUS" + s, ArmStatus);
    LoadPolarity(reader, "IN_SIGNAL_FAULT_STATUS" + s, FaultStatus);

    std::string detect = reader.GetString(kOption, ("IN_SIGNAL_TRIGDETECT" + s).c_str(), "LEVEL");
    if (detect != "LEVEL" && detect != "EDGE")
        detect = "LEVEL";
    TrigDetect = EdgeWordToDisplayText(detect);

    LoadInt(reader, kOption, "IN_SIGNAL_TRIG_OUT_MODE" + s, TrigOutMode, [](int32_t v) { return v == 0 || v == 1; });
    LoadPolarity(reader, "IN_SIGNAL_TRIG_OUT_POL" + s, TrigOutPol);

    LoadDecimal(reader, kSarn, "TRIGGER_FILTER" + s, 6553.5, true, TriggerFilter);
    LoadDecimal(reader, kSarn, "EST_FILTER" + s, 6553.5, true, EstFilter);
    LoadDecimal(reader, kSarn, "TRIGGER2_FILTER" + s, 6553.5, true, Trigger2Filter);
    LoadDecimal(reader, kSarn, "EST2_FILTER" + s, 6553.5, true, Est2Filter);
    LoadInt(reader, kSarn, "TRIG_FILTER_SAME" + s, TrigFilterSame, [](int32_t v) { return v == 0 || v == 1; });
    LoadInt(reader, kSarn, "EST_FILTER_SAME" + s, EstFilterSame, [](int32_t v) { return v == 0 || v == 1; });
}

void CIoParam::Save(ProfileBatch& w, const std::string& s) const
{
    w.SetInt(kOption, "IN_SIGNAL_EPO" + s, Epo);
    w.SetInt(kOption, "IN_SIGNAL_TRIG_SEL" + s, TrigSel);
    w.SetInt(kOption, "IN_SIGNAL_TRIG_J1" + s, TrigJ1);
    w.SetInt(kOption, "IN_SIGNAL_TRIG_J3" + s, TrigJ3);
    w.SetInt(kOption, "IN_SIGNAL_EST_SEL" + s, EstSel);
    w.SetInt(kOption, "IN_SIGNAL_EST_J1" + s, EstJ1);
    w.SetInt(kOption, "IN_SIGNAL_EST_J3" + s, EstJ3);
    w.SetInt(kOption, "IN_SIGNAL_ARM_COMMAND" + s, ArmCommand);
    w.SetInt(kOption, "IN_SIGNAL_ARM_STATUS" + s, ArmStatus);
    w.SetInt(kOption, "IN_SIGNAL_FAULT_STATUS" + s, FaultStatus);
    w.Set(kSarn, "TRIGGER_FILTER" + s, TriggerFilter);
    w.Set(kSarn, "EST_FILTER" + s, EstFilter);
    w.Set(kSarn, "TRIGGER2_FILTER" + s, Trigger2Filter);
    w.Set(kSarn, "EST2_FILTER" + s, Est2Filter);
    w.SetInt(kSarn, "TRIG_FILTER_SAME" + s, TrigFilterSame != 0 ? 1 : 0);
    w.SetInt(kSarn, "EST_FILTER_SAME" + s, EstFilterSame != 0 ? 1 : 0);
    w.Set(kOption, "IN_SIGNAL_TRIGDETECT" + s, EdgeDisplayTextToWord(TrigDetect));
    w.SetInt(kOption, "IN_SIGNAL_TRIG_OUT_MODE" + s, TrigOutMode);
    w.SetInt(kOption, "IN_SIGNAL_TRIG_OUT_POL" + s, TrigOutPol);
}

void CIoParam::Assign(const CIoParam& other)
{
    const CIoParam copy = other;
    *this = copy;
}

void CIoParam::SetTrigInputFromText(const std::string& text)
{
    TrigSel = text == "TRIG1" ? 1 : text == "TRIG2" ? 2 : text == "ANY" ? 3 : text == "BOTH" ? 4 : text == "---" ? -1 : -2;
}

void CIoParam::SetTrigOutModeFromText(const std::string& text)
{
    TrigOutMode = text == "TRIGOUT" ? 1 : text == "STATUS" ? 0 : text == "---" ? -1 : -2;
}

void CIoParam::SetOnOffFromText(const std::string& text)
{
    TrigOutMode = text == "ON" ? 1 : text == "OFF" ? 0 : text == "---" ? -1 : -2;
}

void CIoParam::SetEstSelFromText(const std::string& text)
{
    EstSel = text == "EST" ? 3 : text == "EST1" ? 2 : text == "EST2" ? 3 : -1;
}

// ---- CIoParamVer2

bool CIoParamVer2::IsEqualExceptEstSel(const CIoParam& other) const
{
    return CIoParam::IsEqualExceptEstSel(other) && SameJcam(*this, AsClass<CIoParamVer2>(other));
}

bool CIoParamVer2::Compare(const CIoParam& other, bool exceptEstSel, uint32_t flags) const
{
    bool same = true;
    if (flags & 1u)
        same = CIoParam::Compare(other, exceptEstSel, flags);
    if (same && (flags & 2u))
        same = SameJcam(*this, AsClass<CIoParamVer2>(other));
    return same;
}

bool CIoParamVer2::IsEqualAs(const CIoParam& other) const
{
    return IsEqualVer2(AsClass<CIoParamVer2>(other));
}

bool CIoParamVer2::IsEqualVer2(const CIoParamVer2& other) const
{
    return IsEqual(other) && SameJcam(*this, other);
}

void CIoParamVer2::SetUnknown()
{
    CIoParam::SetUnknown();
    JcamTrig1 = -1;
    JcamTrigDelay = "---";
}

void CIoParamVer2::Clear()
{
    CIoParam::Clear();
    JcamTrig1 = -2;
    JcamTrigDelay.clear();
}

void CIoParamVer2::Load(const RIniFile& reader, const std::string& s)
{
    CIoParam::Load(reader, s);
    LoadPolarity(reader, "IN_SIGNAL_JCAM_TRIG1" + s, JcamTrig1);
    LoadDecimal(reader, kOption, "IN_SIGNAL_JCAM_TRIG_DELAY" + s, 15999999.9, false, JcamTrigDelay);
}

void CIoParamVer2::Save(ProfileBatch& w, const std::string& s) const
{
    CIoParam::Save(w, s);
    w.SetInt(kOption, "IN_SIGNAL_JCAM_TRIG1" + s, GetJcamTrig1());
    w.Set(kOption, "IN_SIGNAL_JCAM_TRIG_DELAY" + s, GetJcamTrigDelay());
}

void CIoParamVer2::Assign(const CIoParam& other)
{
    const CIoParamVer2 copy = AsClass<CIoParamVer2>(other);
    *this = copy;
}

void CIoParamVer2::SetJcamTrig1FromDisplayText(const std::string& text)
{
    JcamTrig1 = PolarityFromDisplayText(text);
}

std::string CIoParamVer2::GetJcamTrig1DisplayText() const
{
    return PolarityDisplayText(JcamTrig1);
}

// ---- CIoParamVer3

bool CIoParamVer3::Compare(const CIoParam& other, bool exceptEstSel, uint32_t flags) const
{
    bool same = CIoParamVer2::Compare(other, exceptEstSel, flags);
    if (same && (flags & 4u)) {
        const CIoParamVer3 o = AsClass<CIoParamVer3>(other);
        same = GTrigger == o.GTrigger && GTriggerFilter == o.GTriggerFilter && GTriggerLevel == o.GTriggerLevel &&
               TrigJ1 == o.TrigJ1 && EstJ1 == o.EstJ1 && TriggerFilter == o.TriggerFilter && EstFilter == o.EstFilter;
    }
    return same;
}

bool CIoParamVer3::IsEqualAs(const CIoParam& other) const
{
    return IsEqualVer3(AsClass<CIoParamVer3>(other));
}

bool CIoParamVer3::IsEqualVer3(const CIoParamVer3& other) const
{
    return IsEqualVer2(other) && GTrigger == other.GTrigger && GTriggerFilter == other.GTriggerFilter &&
           GTriggerLevel == other.GTriggerLevel;
}

void CIoParamVer3::SetUnknown()
{
    CIoParamVer2::SetUnknown();
    GTrigger = "---";
    GTriggerFilter = GTriggerLevel = -1;
}

void CIoParamVer3::Clear()
{
    CIoParamVer2::Clear();
    GTrigger.clear();
    GTriggerFilter = GTriggerLevel = -2;
}

void CIoParamVer3::Load(const RIniFile& reader, const std::string& s)
{
    CIoParamVer2::Load(reader, s);
    GTrigger = reader.GetString(kOption, ("IN_SIGNAL_GTRIGGER" + s).c_str(), "");
    if (GTrigger != "ON" && GTrigger != "OFF")
        GTrigger = "OFF";
    GTriggerFilter = reader.GetInt(kOption, ("IN_SIGNAL_GTRIGGER_FILTER" + s).c_str(), 0);
    if (GTriggerFilter < 0 || GTriggerFilter > 65535)
        GTriggerFilter = 0;
    GTriggerLevel = reader.GetInt(kOption, ("IN_SIGNAL_GTRIGGER_LEVEL" + s).c_str(), 4095);
    if (GTriggerLevel < 0 || GTriggerLevel > 4095)
        GTriggerLevel = 4095;
}

void CIoParamVer3::Save(ProfileBatch& w, const std::string& s) const
{
    CIoParamVer2::Save(w, s);
    w.Set(kOption, "IN_SIGNAL_GTRIGGER" + s, GTrigger);
    w.SetInt(kOption, "IN_SIGNAL_GTRIGGER_FILTER" + s, GTriggerFilter);
    w.SetInt(kOption, "IN_SIGNAL_GTRIGGER_LEVEL" + s, GTriggerLevel);
}

void CIoParamVer3::Assign(const CIoParam& other)
{
    const CIoParamVer3 copy = AsClass<CIoParamVer3>(other);
    *this = copy;
}

std::string CIoParamVer3::GetPolarityText() const
{
    return Epo == 2 ? "POSITIVE" : Epo == 1 ? "NEGATIVE" : Epo == -1 ? "---" : "";
}

std::string CIoParamVer3::GetPolarityLabel() const { return PolarityDisplayText(Epo); }

std::string CIoParamVer3::GetTrigInputText() const
{
    return TrigInputText(*this);
}

std::string CIoParamVer3::GetOnOffText() const
{
    return TrigOutMode == 0 ? "OFF" : TrigOutMode == 1 ? "ON" : TrigOutMode == -1 ? "---" : "";
}

std::string CIoParamVer3::GetEstText() const
{
    switch (EstSel) {
    case 1: return "EST";
    case 2: return "EST1";
    case 3: return "EST2";
    case -1: return "---";
    default: return {};
    }
}

std::string CIoParamVer3::GetEstModeText() const
{
    switch (EstSel) {
    case 0: return "OFF";
    case 1: return "EST2";
    case 2: return "EST1";
    case 3: return "EST2";
    case 4: return "SYNC1K";
    case 5: return "PERIOD";
    case -1: return "---";
    default: return {};
    }
}

// ---- free text forms

std::string TrigOutModeText(const CIoParam& param)
{
    const int32_t m = param.TrigOutMode;
    return m == 0 ? "STATUS" : m == 1 ? "TRIGOUT" : m == -1 ? "---" : "";
}

std::string TrigInputText(const CIoParam& param)
{
    switch (param.TrigSel) {
    case 1: return "TRIG1";
    case 2: return "TRIG2";
    case 3: return "ANY";
    case 4: return "BOTH";
    case -1: return "---";
    default: return {};
    }
}

std::string PolarityText(int32_t code)
{
    return code == 2 ? "POSI" : code == 1 ? "NEGA" : "";
}

std::string PolarityDisplayText(int32_t code)
{
    using namespace camparam;
    return code == 2 ? win::LoadStringText(IDS_EDGE_POSI) : code == 1 ? win::LoadStringText(IDS_EDGE_NEGA) : "";
}

std::string CurrentDisplayText(int32_t code)
{
    using namespace camparam;
    return code == 2 ? win::LoadStringText(IDS_CURRENT_POSI) : code == 1 ? win::LoadStringText(IDS_CURRENT_NEGA) : "";
}

int32_t PolarityFromText(const std::string& text)
{
    if (text == "POSI" || text == "POSITIVE")
        return 2;
    if (text == "NEGA" || text == "NEGATIVE")
        return 1;
    return -2;
}

int32_t PolarityFromDisplayText(const std::string& text)
{
    using namespace camparam;
    return IsText(text, IDS_EDGE_POSI) ? 2 : IsText(text, IDS_EDGE_NEGA) ? 1 : -2;
}

int32_t CurrentFromDisplayText(const std::string& text)
{
    using namespace camparam;
    return IsText(text, IDS_CURRENT_POSI) ? 2 : IsText(text, IDS_CURRENT_NEGA) ? 1 : -2;
}
