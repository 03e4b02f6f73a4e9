#include "camparam/CamIoUserSetting.h"

#include "camparam/IoParam.h"
#include "camparam/ProfileBatch.h"
#include "foundation/IniFile.h"
#include "platform/win/Format.h"

namespace {

enum class Rule { Range, Flag, Phase, Filter, Delay, OnOff };

struct Field {
    const char* key;
    Rule rule;
    int32_t CamIoUserSetting::*number = nullptr;
    std::string CamIoUserSetting::*text = nullptr;
    int32_t highest = 0; // Range: accepted 0..highest
};

using S = CamIoUserSetting;

// In the order the keys are read and written.
const Field kFields[] = {
    {"BZ_SYNC_TIME", Rule::Range, &S::BzSyncTime, nullptr, 3},
    {"BZ_SYNC_SIGNAL", Rule::Range, &S::BzSyncSignal, nullptr, 4},
    {"BZ_SYNC_TIME_EST_VIEW", Rule::Range, &S::BzSyncTimeEstView, nullptr, 1},
    {"BZ_EXP_TIMING", Rule::Range, &S::BzExpTiming, nullptr, 2},
    {"CAM_FRAME_TIME", Rule::Range, &S::CamFrameTime, nullptr, 1},
    {"EXPOSURE_PHASE", Rule::Phase, nullptr, &S::ExposurePhase},
    {"DATE_TIME_MODE", Rule::Range, &S::DateTimeMode, nullptr, 1},
    {"IN_SIGNAL_TRIG_SEL", Rule::Range, &S::TrigSel, nullptr, 3},
    {"IN_SIGNAL_TRIG_J1", Rule::Range, &S::TrigJ1, nullptr, 1},
    {"IN_SIGNAL_TRIG_J3", Rule::Range, &S::TrigJ3, nullptr, 1},
    {"TRIGGER_FILTER", Rule::Filter, nullptr, &S::TriggerFilter},
    {"TRIGGER2_FILTER", Rule::Filter, nullptr, &S::Trigger2Filter},
    {"TRIGGER_SAME", Rule::Flag, &S::TriggerSame},
    {"IN_SIGNAL_EST_SEL", Rule::Range, &S::EstSel, nullptr, 1},
    {"IN_SIGNAL_EST_J1", Rule::Range, &S::EstJ1, nullptr, 1},
    {"IN_SIGNAL_EST_J3", Rule::Range, &S::EstJ3, nullptr, 1},
    {"EST_FILTER", Rule::Filter, nullptr, &S::EstFilter},
    {"EST2_FILTER", Rule::Filter, nullptr, &S::Est2Filter},
    {"EST_SAME", Rule::Flag, &S::EstSame},
    {"KT_SYNC_TIME", Rule::Range, &S::KtSyncTime, nullptr, 1},
    {"KT_SYNC_SIGNAL", Rule::Range, &S::KtSyncSignal, nullptr, 1},
    {"KT_EXP_TIMING", Rule::Range, &S::KtExpTiming, nullptr, 1},
    {"JCAM_TRIG1_INPUT", Rule::Range, &S::JcamTrig1Input, nullptr, 1},
    {"JCAM_TRIG_DELAY", Rule::Delay, nullptr, &S::JcamTrigDelay},
    {"DAZE_OUTPUT_SYNC_SIGNAL", Rule::Range, &S::DazeOutputSyncSignal, nullptr, 4},
    {"TRIGOUT_MODE", Rule::OnOff, nullptr, &S::TrigOutMode},
    {"TRIGOUT_INPUT", Rule::Range, &S::TrigOutInput, nullptr, 1},
};

} // namespace

bool CamIoUserSetting::ReadFromIni(const RIniFile& reader, const std::string& sectionSuffix,
                                   const std::string& keySuffix)
{
    const std::string section = "USER_SETTING" + sectionSuffix;
    for (const Field& f : kFields) {
        const std::string key = f.key + keySuffix;
        if (f.number) {
            int32_t& field = this->*f.number;
            const int32_t value = reader.GetInt(section, key, field);
            if (f.rule == Rule::Flag)
                field = value != 0 ? 1 : 0;
            else if (value >= 0 && value <= f.highest)
                field = value;
            continue;
        }
        std::string& field = this->*f.text;
        const std::string value = reader.GetString(section, key, field.c_str());
        std::string accepted;
        switch (f.rule) {
        case Rule::Phase: {
            const long long phase = win::ParseLeadingInt(value);
            if (!value.empty() && phase >= 0 && phase <= 359)
                field = value;
            break;
        }
        case Rule::Filter:
            if (AcceptDecimalSetting(value, 6553.5, true, accepted))
                field = accepted;
            break;
        case Rule::Delay:
            if (AcceptDecimalSetting(value, 15999999.9, false, accepted))
                field = accepted;
            break;
        default:
            field = value == "ON" || value == "OFF" ? value : "OFF";
            break;
        }
    }
    return true;
}

bool CamIoUserSetting::WriteToIni(const std::string& iniPath, const std::string& sectionSuffix,
                                  const std::string& keySuffix) const
{
    const std::string section = "USER_SETTING" + sectionSuffix;
    ProfileBatch batch;
    for (const Field& f : kFields) {
        if (f.number)
            batch.SetInt(section, f.key + keySuffix, this->*f.number);
        else
            batch.Set(section, f.key + keySuffix, this->*f.text);
    }
    return batch.Commit(iniPath);
}
