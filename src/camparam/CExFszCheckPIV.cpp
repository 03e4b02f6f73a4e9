#include "camparam/CExFszCheckPIV.h"

#include "camparam/CRoundFszPrm.h"
#include "camparam/CameraDocQuery.h"
#include "strings/StringIds.h"
#include "camparam/FszWarningPresenter.h"
#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

using namespace camparam;

namespace {

constexpr int kFirstReason = 1;
constexpr int kLastReason = 6;

void SetIfGiven(BZ8ExParam& settings, BZ8ExParam::Setting setting, const std::string& text)
{
    if (!text.empty())
        settings.Set(setting, text);
}

} // namespace

void ReadRecordingTriple(const CameraDocQuery& doc, int32_t& rate, int32_t& width, int32_t& height)
{
    rate = CStringToLong(doc.GetRecFrameRateStr());
    width = 0;
    height = 0;
    ParseSizeText(doc.GetRecFrameSizeStr(), width, height);
}

CExFszCheckPIV::CExFszCheckPIV(const std::vector<CameraDocQuery*>& docs, int reason, int ratePriority)
    : m_ratePriority(ratePriority), m_docs(docs), m_reason(reason)
{
}

void CExFszCheckPIV::SetOverrides(BZ8ExParam& settings) const
{
    SetIfGiven(settings, BZ8ExParam::EstSync, m_estSync);
    SetIfGiven(settings, BZ8ExParam::TriggerReset, m_triggerReset);
    SetIfGiven(settings, BZ8ExParam::RecTriggerMethod, m_recTriggerMethod);
    SetIfGiven(settings, BZ8ExParam::VariableFrameRate, m_variableFrameRate);
    SetIfGiven(settings, BZ8ExParam::FrameStraddling, m_frameStraddling);
    SetIfGiven(settings, BZ8ExParam::SyncClock, m_syncClock);
}

BZ8ExCtrl CExFszCheckPIV::MakeExtCtrl(const CameraDocQuery& doc) const
{
    BZ8ExCtrl ctrl(doc);
    SetOverrides(ctrl.GetCurrent());
    ctrl.Resolve();
    return ctrl;
}

int CExFszCheckPIV::CheckOne(CameraDocQuery& doc, int32_t& rate, int32_t& width, int32_t& height)
{
    if (!doc.HasFrameStraddling())
        return 1;
    ReadRecordingTriple(doc, rate, width, height);
    return doc.RoundRecSetting(rate, width, height, m_ratePriority, 1);
}

int CExFszCheckPIV::Evaluate(CameraDocQuery& doc, WarningPIVFsz& warning)
{
    const BZ8ExCtrl ctrl = MakeExtCtrl(doc);
    warning.SetDoc(&doc);
    if (!doc.HasFrameStraddling() || !ctrl.GetEdited().IsFrameStraddlingOn())
        return 1;
    return CheckAndNote(doc, warning);
}

int CExFszCheckPIV::CheckAndNote(CameraDocQuery& doc, WarningPIVFsz& warning)
{
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    ReadRecordingTriple(doc, rate, width, height);
    const int result = CheckOne(doc, rate, width, height);
    if (result == 0)
        warning.SetNumbers(1, rate, width, height, doc.GetRecShutterSpeed());
    return result;
}

int CExFszCheckPIV::CollectWarnings(std::vector<WarningPIVFsz>& out)
{
    for (CameraDocQuery* doc : m_docs) {
        if (doc == nullptr)
            continue;
        WarningPIVFsz warning;
        if (Evaluate(*doc, warning) == 0)
            out.push_back(warning);
    }
    return static_cast<int>(out.size());
}

std::vector<WarningPIVFsz>& CExFszCheckPIV::GetWarningList(std::vector<WarningPIVFsz>& out)
{
    m_warnings.clear();
    CollectWarnings(m_warnings);
    out = m_warnings;
    return out;
}

bool CExFszCheckPIV::CheckFrameStraddling()
{
    m_warnings.clear();
    const int count = CollectWarnings(m_warnings);
    m_message.clear();
    if (count == 0)
        return true;
    if (m_reason >= kFirstReason && m_reason <= kLastReason)
        m_message = win::LoadStringText(IDS_FSZ_STRADDLING_REASON_FIRST + static_cast<win::UINT>(m_reason - 1));
    m_message += win::LoadStringText(IDS_FSZ_STRADDLING_INVALID);
    const std::string line = win::LoadStringText(IDS_FSZ_STRADDLING_CAMERA);
    for (const WarningPIVFsz& warning : m_warnings) {
        const CameraDocQuery* doc = warning.GetDoc();
        m_message += win::FormatString(line.c_str(), doc->GetCameraName().c_str(),
                                       static_cast<long>(doc->ToDisplayRate(warning.m_rate)),
                                       static_cast<long>(warning.m_width), static_cast<long>(warning.m_height));
    }
    return false;
}

int CExFszCheckPIV::ShowWarning(FszWarningPresenter& presenter) const
{
    return ShowFszWarning(presenter, m_message, IDS_FSZ_BUTTON_OK, IDS_FSZ_BUTTON_CANCEL);
}

void CExFszCheckPIV::ApplyWarningList() const
{
    const std::vector<WarningPIVFsz> warnings = m_warnings;
    for (const WarningPIVFsz& warning : warnings) {
        CameraDocQuery* doc = warning.GetDoc();
        std::string rateText = win::FormatString("%d", warning.m_rate);
        std::string sizeText = win::FormatString("%dx%d", warning.m_width, warning.m_height);
        if (doc->IsCustomFrameSize()) {
            rateText += "*";
            sizeText += "*";
        }
        doc->SetRecFrameRateSize(rateText, sizeText);
    }
}

BZ8ExCtrl CExFszCheckShutLine::MakeExtCtrl(const CameraDocQuery& doc) const
{
    BZ8ExCtrl ctrl(doc);
    SetOverrides(ctrl.GetCurrent());
    SetIfGiven(ctrl.GetCurrent(), BZ8ExParam::ShutterLineNoiseCorrect, m_shutterLineNoiseCorrect);
    ctrl.Resolve();
    return ctrl;
}

int CExFszCheckShutLine::CheckOne(CameraDocQuery& doc, int32_t& rate, int32_t& width, int32_t& height)
{
    if (!doc.HasShutterLineNoiseCorrect())
        return 1;
    ReadRecordingTriple(doc, rate, width, height);
    return doc.RoundRecSettingWith(rate, width, height, m_ratePriority, CRoundFszPrm(0, 1, -1, -1));
}

int CExFszCheckShutLine::Evaluate(CameraDocQuery& doc, WarningPIVFsz& warning)
{
    // The correction is checked whatever the other settings resolve to.
    warning.SetDoc(&doc);
    if (!doc.HasShutterLineNoiseCorrect())
        return 1;
    return CheckAndNote(doc, warning);
}
