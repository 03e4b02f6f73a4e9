#pragma once

// Checks before a setting change turns the camera-time trigger reset on (and,
// in the SB-Kor variant, for cameras recording to the SB-Kor unit): which
// cameras' recording rate and size stay valid, the nearest valid values of
// the others, one warning text listing every camera that has the function,
// the user's confirmation and the writing of the new values.

#include "camparam/CamFszParam.h"

#include <cstdint>
#include <string>
#include <vector>

class CameraDocQuery;
class FszWarningPresenter;

class CExFszCheckTrigSync {
public:
    // reason 7: internal synchronisation was chosen (a first line says so).
    CExFszCheckTrigSync(const CamFszChangeList& cameras, int reason);
    // The cameras' present settings are read from them now.
    CExFszCheckTrigSync(const std::vector<CameraDocQuery*>& docs, int reason);
    virtual ~CExFszCheckTrigSync() = default;

    // Texts that replace the camera's settings while it is checked (empty: the camera's).
    std::string m_estSync;
    std::string m_triggerReset;
    // A bit depth (its leading number) that replaces the camera's recording bit depth.
    std::string m_bitDepthText;

    // -1: the camera's own SB-Kor data rate.
    virtual int32_t GetSBKorDataRate() const;
    // True when no camera must change (the message is then left as it was).
    virtual bool CheckAll();
    // The cameras that must change, without a message; true when there is none.
    bool GetChangeList(CamFszChangeList& out);
    // -1 without a box when there is nothing to warn about; 6 to go on, 7 to stop.
    int ShowWarning(FszWarningPresenter& presenter) const;
    void ApplyChanges() const;
    const std::string& GetMessage() const { return m_message; }

protected:
    // 1 when the camera keeps its setting, else 0 with the new values in next.
    virtual int RoundOne(CameraDocQuery& doc, const CamFszParam& current, CamFszParam& next);
    virtual int CheckOne(CameraDocQuery& doc, const CamFszParam& current, CamFszParam& next);
    // Whether the camera's settings, with the overrides, turn the trigger reset on.
    bool TurnsTriggerResetOn(const CameraDocQuery& doc) const;
    int32_t BitDepthOf(const CameraDocQuery& doc) const;
    // The camera's line of the warning; next is used only when it must change.
    // Checks every camera with the trigger-reset function into m_changes (the
    // new setting starting empty, or as the present one) and returns their lines.
    std::string CollectChanges(bool startFromCurrent, std::vector<CameraDocQuery*>* changed);
    std::string CameraLine(int number, const CameraDocQuery& doc, const CamFszParam& current,
                           const CamFszParam& next, bool changes) const;

    CamFszChangeList m_cameras;
    CamFszChangeList m_changes;
    std::string m_message;
    int m_reason;
};

class CExFszCheckTrigSyncSBKor : public CExFszCheckTrigSync {
public:
    CExFszCheckTrigSyncSBKor(const CamFszChangeList& cameras, int ratePriority, int reason);
    CExFszCheckTrigSyncSBKor(const std::vector<CameraDocQuery*>& docs, int ratePriority, int reason);

    bool CheckAll() override;

protected:
    int RoundOne(CameraDocQuery& doc, const CamFszParam& current, CamFszParam& next) override;
    int CheckOne(CameraDocQuery& doc, const CamFszParam& current, CamFszParam& next) override;

private:
    int m_ratePriority;
};
