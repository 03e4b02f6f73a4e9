#include "camparam/BZ8ExParam.h"

#include "camparam/CAESettingParam.h"
#include "camparam/CameraDocQuery.h"
#include "camparam/SettingWords.h"
#include "strings/StringIds.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

using namespace camparam;
using S = BZ8ExParam::Setting;

namespace {

// Warning slot of each setting forced plainly (-1: not forced that way).
constexpr int kSlotOf[BZ8ExParam::SettingCount] = {0, 1, -1, 3, 4, -1, -1, 8, 9, -1, 11, 12, 13, 14, -1, -1, 16};

constexpr win::UINT kSettingText[BZ8ExCtrl::kSlots] = {
    IDS_EX_SETTING_EST,       IDS_EX_SETTING_TRIGGER_RESET, IDS_EX_SETTING_REC_METHOD, IDS_EX_SETTING_VFR,
    IDS_EX_SETTING_STRADDLING, IDS_EX_SETTING_AEST,         IDS_EX_SETTING_Y4,         IDS_EX_SETTING_Y3,
    IDS_EX_SETTING_SYNC_INT,  IDS_EX_SETTING_IRIG,          IDS_EX_SETTING_AE,         IDS_EX_SETTING_IMAGE_TRIGGER,
    IDS_EX_SETTING_DRES,      IDS_EX_SETTING_PHASE,         IDS_EX_SETTING_TIME_STAMP, IDS_EX_SETTING_LINE_NOISE,
    IDS_EX_CAUSE_EST};

constexpr win::UINT kCauseText[17] = {
    IDS_EX_CAUSE_EST,        IDS_EX_CAUSE_AEST,       IDS_EX_CAUSE_TRIGGER_RESET, IDS_EX_CAUSE_BURST,
    IDS_EX_CAUSE_LINEAR,     IDS_EX_CAUSE_DUAL,       IDS_EX_CAUSE_VFR,           IDS_EX_CAUSE_STRADDLING,
    IDS_EX_CAUSE_INTERNAL,   IDS_EX_CAUSE_AEST,       IDS_EX_CAUSE_Y4,            IDS_EX_CAUSE_Y3,
    IDS_EX_CAUSE_SYNC_INT,   IDS_EX_CAUSE_AE,         IDS_EX_CAUSE_SYNC_EXT,      IDS_EX_CAUSE_MULTI1,
    IDS_EX_CAUSE_MULTI3};

constexpr int kMainSlots[] = {1, 3, 4, 6, 7, 14, 15};

} // namespace

bool BZ8ExParam::IsEstOn() const
{
    return Is(EstSync, "ON") || Is(EstSync, "EST1") || Is(EstSync, "EST2");
}

bool BZ8ExParam::ReadFromDoc(const CameraDocQuery& doc)
{
    Set(EstSync, doc.GetEstSyncText());
    Set(TriggerReset, doc.GetTriggerReset());
    Set(RecTriggerMethod, doc.GetRecTriggerMethod());
    Set(VariableFrameRate, doc.GetVariableFrameRate());
    Set(FrameStraddling, doc.GetFrameStraddling());
    Set(SyncClock, doc.GetSyncClock());
    Set(ExposureTiming, doc.GetExposureTiming());
    Set(SyncSignal, doc.GetSyncSignal());
    Set(Irig, doc.GetIrig());
    Set(AutoExposure, CAESettingParam(doc.GetAeSettingText()).GetOnOffText());
    Set(ImageTrigger, doc.GetImageTrigger());
    Set(DresMode, doc.GetDresMode());
    Set(ExposurePhase, doc.GetExposurePhase());
    Set(TimeStamp, doc.GetTimeStamp());
    Set(ShutterLineNoiseCorrect, doc.GetShutterLineNoiseCorrect());
    Set(WindowMode, doc.IsWindowModeOn() ? "ON" : "OFF");
    Set(SensitivityMode, doc.GetSensitivityMode());
    return true;
}

BZ8ExCtrl::BZ8ExCtrl(const CameraDocQuery& doc)
    : m_isPz(doc.IsPzSeries() ? 1 : 0), m_versionText(doc.GetCamParam1032())
{
    m_current.ReadFromDoc(doc);
}

void BZ8ExCtrl::Force(S s, const char* value, int32_t cause)
{
    if (m_edited.Get(s) == value)
        return;
    m_edited.Set(s, value);
    m_causes[static_cast<size_t>(kSlotOf[s])] = cause;
}

void BZ8ExCtrl::ForceExposureTiming(int32_t cause)
{
    if (m_edited.IsLegacy1())
        m_causes[7] = cause;
    else if (m_edited.IsLegacy2())
        m_causes[6] = cause;
    m_edited.SetExposureTiming("STANDARD");
}

void BZ8ExCtrl::ForceAutoExposureOff(int32_t cause)
{
    if (!m_edited.IsAutoExposureOn())
        return;
    m_edited.SetAutoExposure("OFF");
    m_causes[10] = cause;
}

void BZ8ExCtrl::ForceSyncClockWord(const char* value, int32_t cause)
{
    const std::string& now = m_edited.Get(S::SyncClock);
    const std::string target = value;
    if ((now == "LINE" && target == "CLK") || (now == "CLK" && target == "LINE")) {
        m_edited.SetSyncClock(target);
        m_causes[5] = cause;
    }
}

void BZ8ExCtrl::ForceSyncClock(const char* value, int32_t cause)
{
    if (m_edited.IsEstOn()) {
        ForceSyncClockWord(value, cause);
        return;
    }
    const std::string& now = m_edited.Get(S::ShutterLineNoiseCorrect);
    const std::string target = value;
    if ((now == "ON" && target == "CLK") || (now == "OFF" && target == "LINE")) {
        m_edited.SetShutterLineNoiseCorrect(target);
        m_causes[15] = cause;
    }
}

void BZ8ExCtrl::Resolve()
{
    m_causes.fill(0);
    m_edited = m_current;
    if (m_isPz != 0)
        ResolvePz();
    else
        ResolveBz();
}

void BZ8ExCtrl::ResolveBz()
{
    BZ8ExParam& e = m_edited;
    if (e.IsEstOn())
        Force(S::TriggerReset, "OFF", e.IsSyncClockClk() ? 2 : 1);
    if (e.IsTriggerResetOn()) {
        Force(S::FrameStraddling, "OFF", 3);
        ForceSyncClockWord("LINE", 4);
        ForceExposureTiming(5);
        Force(S::ExposurePhase, "0", 6);
        Force(S::SyncSignal, "INT", 7);
        Force(S::TimeStamp, "OFF", 8);
    }
    if (e.IsBurst())
        Force(S::VariableFrameRate, "OFF", 9);
    else if (e.IsLinear())
        Force(S::VariableFrameRate, "OFF", 10);
    if (e.IsVariableFrameRateOn())
        Force(S::FrameStraddling, "OFF", 12);
    if (e.IsFrameStraddlingOn()) {
        ForceExposureTiming(13);
        ForceSyncClockWord("CLK", 14);
        ForceAutoExposureOff(15);
        Force(S::DresMode, "OFF", 16);
        Force(S::ExposurePhase, "0", 17);
    }
    if (!e.IsEstOn() && !e.IsFrameStraddlingOn())
        ForceSyncClockWord("LINE", 18);
    if (e.IsEstOn() && e.IsSyncClockClk())
        ForceExposureTiming(19);
    ForceLegacyAndIrigRules();
    if (e.IsAutoExposureOn())
        Force(S::ImageTrigger, "OFF", 23);
}

void BZ8ExCtrl::ResolvePz()
{
    BZ8ExParam& e = m_edited;
    if (e.IsWindowModeOn())
        Force(S::SensitivityMode, "QUALITY", 42);
    // Firmware up to 1.08 runs EST on the clock whatever is set.
    if (CompareVersionText(m_versionText, "1.08") != 1 && e.IsEstOn())
        e.SetSyncClock("CLK");
    if (e.IsMulti1()) {
        Force(S::TriggerReset, "OFF", 35);
        Force(S::EstSync, "OFF", 36);
        Force(S::SyncSignal, "INT", 37);
        Force(S::FrameStraddling, "OFF", 38);
        ForceExposureTiming(39);
        Force(S::ExposurePhase, "0", 40);
    }
    if (e.IsEstOn())
        Force(S::TriggerReset, "OFF", e.IsSyncClockClk() ? 2 : 1);
    if (e.Get(S::SyncSignal) == "EXT")
        Force(S::TriggerReset, "OFF", 26);
    if (e.IsMulti1())
        Force(S::TriggerReset, "OFF", 27);
    else if (e.IsMulti3())
        Force(S::TriggerReset, "OFF", 28);
    else if (e.IsBurst())
        Force(S::TriggerReset, "OFF", 29);
    else if (e.IsLinear())
        Force(S::TriggerReset, "OFF", 30);
    else if (e.IsDual())
        Force(S::TriggerReset, "OFF", 31);
    if (e.IsTriggerResetOn()) {
        Force(S::FrameStraddling, "OFF", 3);
        ForceExposureTiming(4);
        Force(S::SyncSignal, "INT", 5);
    }
    if (e.IsBurst())
        Force(S::VariableFrameRate, "OFF", 9);
    else if (e.IsLinear())
        Force(S::VariableFrameRate, "OFF", 10);
    else if (e.IsDual())
        Force(S::VariableFrameRate, "OFF", 11);
    if (e.IsVariableFrameRateOn())
        Force(S::FrameStraddling, "OFF", 12);
    if (e.IsDual())
        Force(S::FrameStraddling, "OFF", 32);
    if (e.IsFrameStraddlingOn()) {
        ForceSyncClock("CLK", 13);
        ForceAutoExposureOff(14);
        Force(S::DresMode, "OFF", 15);
        ForceExposureTiming(16);
        Force(S::ExposurePhase, "0", 17);
    }
    if (e.IsEstOn() && !e.IsSyncClockClk())
        ForceSyncClock("LINE", 41);
    if (e.IsEstOn() && e.IsSyncClockClk())
        ForceAutoExposureOff(25);
    ForceLegacyAndIrigRules();
    if (e.IsAutoExposureOn()) {
        Force(S::ImageTrigger, "OFF", 23);
        Force(S::DresMode, "OFF", 24);
    }
    if (!e.IsEstOn() && e.IsShutterLineNoiseCorrectOn())
        ForceSyncClock("LINE", 34);
    if (e.IsSensitive())
        Force(S::DresMode, "OFF", 42);
}

// Rules 20 to 22, the same in both rule sets.
void BZ8ExCtrl::ForceLegacyAndIrigRules()
{
    if (m_edited.IsLegacy2())
        Force(S::ExposurePhase, "0", 20);
    if (m_edited.IsLegacy1())
        Force(S::ExposurePhase, "0", 21);
    if (m_edited.IsSyncSignalInt())
        Force(S::Irig, "OFF", 22);
}

bool BZ8ExCtrl::IsStandardSync() const
{
    const BZ8ExParam& e = m_edited;
    if (e.IsEstOn())
        return !(e.IsSyncClockClk() || e.IsFrameStraddlingOn());
    if (e.IsFrameStraddlingOn())
        return false;
    if (e.IsAutoExposureOff() && !e.IsShutterLineNoiseCorrectOn())
        return false;
    return true;
}

std::string BZ8ExCtrl::GetWarningText(int slot, int32_t cause)
{
    if (cause < 1 || slot < 0 || slot >= kSlots)
        return {};
    const std::string setting = win::LoadStringText(kSettingText[slot]);
    // The later rules have no reason text: the line still names the setting
    // instead of being empty.
    if (cause > 17)
        return setting + "\n";
    std::string text = win::FormatString(win::LoadStringText(IDS_EX_INVALID_BECAUSE).c_str(), setting.c_str(),
                                         win::LoadStringText(kCauseText[cause - 1]).c_str());
    if (slot == 6 || slot == 7)
        text += " " + win::LoadStringText(IDS_EX_BZ_NATIVE);
    return text + "\n";
}

std::string BZ8ExCtrl::GetSettingWithWarning(int slot, int32_t cause, std::string& message) const
{
    switch (slot) {
    case 0: message = GetWarningText(slot, cause); return m_edited.Get(S::EstSync);
    case 1: message = GetWarningText(slot, cause); return m_edited.Get(S::TriggerReset);
    case 2: message = GetWarningText(slot, cause); return m_edited.Get(S::RecTriggerMethod);
    case 3: message = GetWarningText(slot, cause); return m_edited.Get(S::VariableFrameRate);
    case 4: message = GetWarningText(slot, cause); return m_edited.Get(S::FrameStraddling);
    case 5: message = GetWarningText(slot, cause); return m_edited.Get(S::SyncClock);
    case 6:
    case 7:
        if (m_edited.IsLegacy1())
            message = GetWarningText(7, cause);
        else if (m_edited.IsLegacy2())
            message = GetWarningText(6, cause);
        return m_edited.Get(S::ExposureTiming);
    case 8: message = GetWarningText(slot, cause); return m_edited.Get(S::SyncSignal);
    case 9: message = GetWarningText(slot, cause); return m_edited.Get(S::Irig);
    case 10: message = GetWarningText(slot, cause); return m_edited.Get(S::AutoExposure);
    case 11: message = GetWarningText(slot, cause); return m_edited.Get(S::ImageTrigger);
    case 12: message = GetWarningText(slot, cause); return m_edited.Get(S::DresMode);
    case 13: message = GetWarningText(slot, cause); return m_edited.Get(S::ExposurePhase);
    case 14: message = GetWarningText(slot, cause); return m_edited.Get(S::TimeStamp);
    case 16: message = GetWarningText(slot, cause); return m_edited.Get(S::SensitivityMode);
    default: return {};
    }
}

int BZ8ExCtrl::GetWarnings(std::vector<std::string>& out) const
{
    for (int k = 0; k < kSlots; ++k)
        if (m_causes[static_cast<size_t>(k)] != 0)
            out.push_back(GetWarningText(k, m_causes[static_cast<size_t>(k)]));
    return static_cast<int>(out.size());
}

int BZ8ExCtrl::GetMainWarnings(std::vector<std::string>& out) const
{
    for (int k : kMainSlots)
        if (m_causes[static_cast<size_t>(k)] != 0)
            out.push_back(GetWarningText(k, m_causes[static_cast<size_t>(k)]));
    return static_cast<int>(out.size());
}

bool IsFrameStraddlingResolved(const CameraDocQuery& doc)
{
    BZ8ExCtrl ctrl(doc);
    ctrl.Resolve();
    return ctrl.GetEdited().IsFrameStraddlingOn();
}

bool IsTriggerResetResolved(const CameraDocQuery& doc)
{
    BZ8ExCtrl ctrl(doc);
    ctrl.Resolve();
    return ctrl.GetEdited().IsTriggerResetOn();
}

bool IsBz8StandardSync(const CameraDocQuery& doc)
{
    BZ8ExCtrl ctrl(doc);
    ctrl.Resolve();
    return ctrl.IsStandardSync();
}
