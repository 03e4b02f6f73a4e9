#include "camparam/CExFszCheckTrigSync.h"

#include "camparam/BZ8ExParam.h"
#include "camparam/CExFszCheckPIV.h"
#include "camparam/CRoundFszPrm.h"
#include "camparam/CameraDocQuery.h"
#include "strings/StringIds.h"
#include "camparam/FszWarningPresenter.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

using namespace camparam;

namespace {

constexpr int kInternalSyncReason = 7;

void SetNewTexts(CamFszParam& next, int32_t rate, int32_t width, int32_t height)
{
    next.m_rateText = win::FormatString("%d", rate);
    next.m_sizeText = win::FormatString("%dx%d", width, height);
    next.ParseNumbers();
}

} // namespace

CExFszCheckTrigSync::CExFszCheckTrigSync(const CamFszChangeList& cameras, int reason)
    : m_cameras(cameras), m_reason(reason)
{
}

CExFszCheckTrigSync::CExFszCheckTrigSync(const std::vector<CameraDocQuery*>& docs, int reason) : m_reason(reason)
{
    for (CameraDocQuery* doc : docs) {
        CamFszParam current;
        current.ReadFromDoc(doc);
        m_cameras.Add(doc, current, current);
    }
}

int32_t CExFszCheckTrigSync::GetSBKorDataRate() const
{
    return -1;
}

int32_t CExFszCheckTrigSync::BitDepthOf(const CameraDocQuery& doc) const
{
    return CStringToLong(m_bitDepthText.empty() ? doc.GetRecBitDepthText() : m_bitDepthText);
}

bool CExFszCheckTrigSync::TurnsTriggerResetOn(const CameraDocQuery& doc) const
{
    BZ8ExCtrl ctrl(doc);
    if (!m_estSync.empty())
        ctrl.GetCurrent().SetEstSync(m_estSync);
    if (!m_triggerReset.empty())
        ctrl.GetCurrent().SetTriggerReset(m_triggerReset);
    ctrl.Resolve();
    return ctrl.GetEdited().IsTriggerResetOn();
}

int CExFszCheckTrigSync::RoundOne(CameraDocQuery& doc, const CamFszParam& current, CamFszParam& next)
{
    next = current;
    const int32_t bitDepth = BitDepthOf(doc);
    int32_t rate = current.m_rate;
    int32_t width = current.m_width;
    int32_t height = current.m_height;
    const int result = doc.IsCustomFrameSize()
                           ? doc.RoundTriggerSyncCustom(rate, width, height, bitDepth, GetSBKorDataRate())
                           : doc.RoundTriggerSyncToList(rate, width, height, bitDepth, GetSBKorDataRate());
    if (result != 0)
        return result;
    SetNewTexts(next, rate, width, height);
    return 0;
}

int CExFszCheckTrigSync::CheckOne(CameraDocQuery& doc, const CamFszParam& current, CamFszParam& next)
{
    if (!doc.HasTriggerReset()) {
        next.ReadFromDoc(&doc);
        return 1;
    }
    if (TurnsTriggerResetOn(doc))
        return RoundOne(doc, current, next);
    next = current;
    return 1;
}

std::string CExFszCheckTrigSync::CameraLine(int number, const CameraDocQuery& doc, const CamFszParam& current,
                                            const CamFszParam& next, bool changes) const
{
    std::string rateSuffix = "\t";
    std::string sizeSuffix = "\t";
    if (changes) {
        rateSuffix = win::FormatString("->(%s)", doc.ToDisplayRateText(next.m_rateText).c_str());
        sizeSuffix = win::FormatString("->(%s)", next.m_sizeText.c_str());
    }
    const std::string format = win::LoadStringText(IDS_FSZ_TRIGGER_RESET_CAMERA);
    return win::FormatString(format.c_str(), number, doc.GetCameraName().c_str(), doc.GetModelText().c_str(),
                             doc.ToDisplayRateText(current.m_rateText).c_str(), rateSuffix.c_str(),
                             current.m_sizeText.c_str(), sizeSuffix.c_str()) +
           "\n";
}

std::string CExFszCheckTrigSync::CollectChanges(bool startFromCurrent, std::vector<CameraDocQuery*>* changed)
{
    m_changes.Clear();
    std::string list;
    int number = 0;
    for (int i = 0; i < m_cameras.GetCount(); ++i) {
        CameraDocQuery* doc = m_cameras.GetDoc(i);
        if (doc == nullptr || !doc->HasTriggerReset())
            continue;
        const CamFszParam current = *m_cameras.GetCurrent(i);
        CamFszParam next = startFromCurrent ? current : CamFszParam();
        const bool changes = CheckOne(*doc, current, next) == 0;
        if (changes) {
            m_changes.Add(doc, current, next);
            if (changed != nullptr)
                changed->push_back(doc);
        }
        list += CameraLine(++number, *doc, current, next, changes);
    }
    return list;
}

bool CExFszCheckTrigSync::CheckAll()
{
    const std::string list = CollectChanges(false, nullptr);
    if (m_changes.GetCount() == 0)
        return true;
    m_message = m_reason == kInternalSyncReason ? win::LoadStringText(IDS_FSZ_TRIGGER_RESET_INTERNAL) : std::string();
    m_message += win::LoadStringText(IDS_FSZ_TRIGGER_RESET_INVALID);
    m_message += "\n";
    m_message += list;
    m_message += win::LoadStringText(IDS_FSZ_TRIGGER_RESET_ASK);
    return false;
}

bool CExFszCheckTrigSync::GetChangeList(CamFszChangeList& out)
{
    CollectChanges(false, nullptr);
    out = m_changes;
    return m_changes.GetCount() == 0;
}

int CExFszCheckTrigSync::ShowWarning(FszWarningPresenter& presenter) const
{
    return ShowFszWarning(presenter, m_message, IDS_FSZ_BUTTON_YES, IDS_FSZ_BUTTON_NO);
}

void CExFszCheckTrigSync::ApplyChanges() const
{
    m_changes.ApplyChanged();
}

CExFszCheckTrigSyncSBKor::CExFszCheckTrigSyncSBKor(const CamFszChangeList& cameras, int ratePriority, int reason)
    : CExFszCheckTrigSync(cameras, reason), m_ratePriority(ratePriority)
{
}

CExFszCheckTrigSyncSBKor::CExFszCheckTrigSyncSBKor(const std::vector<CameraDocQuery*>& docs, int ratePriority,
                                                   int reason)
    : CExFszCheckTrigSync(docs, reason), m_ratePriority(ratePriority)
{
}

int CExFszCheckTrigSyncSBKor::RoundOne(CameraDocQuery& doc, const CamFszParam&, CamFszParam& next)
{
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    ReadRecordingTriple(doc, rate, width, height);
    CRoundFszPrm prm;
    prm.m_overrideBitDepth = BitDepthOf(doc);
    const int result = doc.RoundRecSettingWith(rate, width, height, m_ratePriority, prm);
    if (result == 0)
        SetNewTexts(next, rate, width, height);
    return result;
}

int CExFszCheckTrigSyncSBKor::CheckOne(CameraDocQuery& doc, const CamFszParam& current, CamFszParam& next)
{
    if (!doc.HasTriggerReset()) {
        next.ReadFromDoc(&doc);
        return 1;
    }
    if (TurnsTriggerResetOn(doc))
        return CExFszCheckTrigSync::RoundOne(doc, current, next);
    if (doc.GetSBKorModeText() == "ON")
        return RoundOne(doc, current, next);
    next = current;
    return 1;
}

bool CExFszCheckTrigSyncSBKor::CheckAll()
{
    std::vector<CameraDocQuery*> changed;
    const std::string list = CollectChanges(true, &changed);
    if (changed.empty())
        return true;
    // Which function forces a change is named from each camera's own settings.
    bool trigger = false;
    bool storage = false;
    for (const CameraDocQuery* doc : changed) {
        BZ8ExCtrl ctrl(*doc);
        ctrl.Resolve();
        trigger = trigger || ctrl.GetEdited().IsTriggerResetOn();
        storage = storage || doc->GetSBKorModeText() == "ON";
    }
    std::string names = trigger ? win::LoadStringText(IDS_TIME_TRIGGER_RESET) : std::string();
    if (storage)
        names += names.empty() ? "SB-Kor" : ", SB-Kor";
    m_message = win::FormatString(win::LoadStringText(IDS_FSZ_FUNCTION_INVALID).c_str(), names.c_str());
    m_message += "\n";
    m_message += list;
    m_message += win::FormatString(win::LoadStringText(IDS_FSZ_FUNCTION_ASK).c_str(), names.c_str());
    return false;
}
