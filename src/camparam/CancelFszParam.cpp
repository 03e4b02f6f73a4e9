#include "camparam/CancelFszParam.h"

#include "camparam/CSameDataCheck.h"
#include "camparam/CameraDocQuery.h"

BZTRecParam::BZTRecParam(CameraDocQuery* doc) : m_doc(doc)
{
    Read(doc);
}

bool BZTRecParam::Read(const CameraDocQuery* doc)
{
    if (doc == nullptr)
        return false;
    m_variableFrameRate = doc->GetVariableFrameRate();
    m_recParam2078 = doc->GetRecParam2078();
    return true;
}

bool BZTRecParam::IsEqual(const BZTRecParam& other) const
{
    return m_variableFrameRate == other.m_variableFrameRate && m_recParam2078 == other.m_recParam2078;
}

bool BZTRecParam::IsChanged() const
{
    if (m_doc == nullptr)
        return false;
    return m_doc->GetRecParam2078() != m_recParam2078 || m_doc->GetVariableFrameRate() != m_variableFrameRate;
}

bool BZTRecParam::Restore() const
{
    if (m_doc == nullptr)
        return false;
    m_doc->SetRecParam2078(m_recParam2078);
    m_doc->SetVariableFrameRate(m_variableFrameRate);
    return true;
}

CancelFszParam::CancelFszParam(const std::vector<CameraDocQuery*>& docs, int fratePriority)
{
    for (CameraDocQuery* doc : docs) {
        if (doc == nullptr || !(doc->IsBzSeries() || doc->IsPzSeries() || doc->IsLSeries()))
            continue;
        if (doc->IsWindowMoveDoc())
            m_snapshots.push_back(std::make_unique<OneCamFszParam_Pz>(doc, fratePriority));
        else
            m_snapshots.push_back(std::make_unique<OneCamFszParam_Bz>(doc, fratePriority));
        m_recParams.push_back(std::make_unique<BZTRecParam>(doc));
    }
}

bool CancelFszParam::SaveAll()
{
    for (const auto& snapshot : m_snapshots)
        snapshot->Save();
    return true;
}

bool CancelFszParam::RoundAll()
{
    bool any = false;
    for (const auto& snapshot : m_snapshots)
        any = snapshot->RoundCustomSize() != 0 || any;
    return any;
}

bool CancelFszParam::IsUnchanged(int i) const
{
    const auto k = static_cast<size_t>(i);
    return !m_snapshots.at(k)->IsChanged() && !m_recParams.at(k)->IsChanged();
}

bool CancelFszParam::IsSpecialSizeOk(int i) const
{
    return !m_snapshots.at(static_cast<size_t>(i))->IsSpecialSizeChanged();
}

void CancelFszParam::RestoreAll()
{
    CSameDataCheckStr handled;
    for (int i = 0; i < GetCount(); ++i) {
        OneCamFszParam& snapshot = *m_snapshots[static_cast<size_t>(i)];
        if (!IsSpecialSizeOk(i)) {
            snapshot.Restore();
            continue;
        }
        CameraDocQuery* doc = snapshot.GetDoc();
        // Documents of one head and type drive one camera: put it back once.
        if (!doc->IsStoreCamType() && !handled.Add(doc->GetCameraHead(), doc->GetDevType()))
            continue;
        if (IsUnchanged(i))
            continue;
        if (doc->GetFrameStraddling() == "ON")
            doc->SetVariableFrameRate("ON");
        snapshot.Restore();
        m_recParams[static_cast<size_t>(i)]->Restore();
    }
}
