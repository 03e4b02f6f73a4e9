#pragma once

// Checks before a setting change makes frame straddling (or shutter-line
// noise correction) effective: for each camera, whether its recording rate
// and size stay valid under the settings the change produces, the nearest
// valid values when not, one warning text listing the cameras that must
// change, the user's confirmation and the writing of the new values.

#include "camparam/BZ8ExParam.h"
#include "camparam/CamFszParam.h"

#include <cstdint>
#include <string>
#include <vector>

class CameraDocQuery;
class FszWarningPresenter;

// A camera's new rate and size, with the camera it belongs to.
class WarningPIVFsz : public CamFszParam {
public:
    void SetDoc(CameraDocQuery* doc) { m_doc = doc; }
    CameraDocQuery* GetDoc() const { return m_doc; }

private:
    CameraDocQuery* m_doc = nullptr; // not owned
};

class CExFszCheckPIV {
public:
    // reason 1 to 6 names why frame straddling becomes effective; ratePriority
    // non-zero keeps the rate and moves the size.
    CExFszCheckPIV(const std::vector<CameraDocQuery*>& docs, int reason, int ratePriority);
    virtual ~CExFszCheckPIV() = default;

    // Texts that replace the camera's settings while it is evaluated (empty: the camera's).
    std::string m_estSync;
    std::string m_triggerReset;
    std::string m_recTriggerMethod;
    std::string m_variableFrameRate;
    std::string m_frameStraddling;
    std::string m_syncClock;

    // True when no camera must change; otherwise the warnings and the message are filled.
    bool CheckFrameStraddling();
    // -1 without a box when there is nothing to warn about; 6 to go on, 7 to stop.
    int ShowWarning(FszWarningPresenter& presenter) const;
    // Writes each warning's rate and size to its camera; the answers are not looked at.
    void ApplyWarningList() const;
    int CollectWarnings(std::vector<WarningPIVFsz>& out);
    std::vector<WarningPIVFsz>& GetWarningList(std::vector<WarningPIVFsz>& out);
    const std::string& GetMessage() const { return m_message; }

protected:
    // 1 when the camera's present setting is valid, 0 with the new values in rate, width and height.
    virtual int CheckOne(CameraDocQuery& doc, int32_t& rate, int32_t& width, int32_t& height);
    virtual int Evaluate(CameraDocQuery& doc, WarningPIVFsz& warning);
    virtual BZ8ExCtrl MakeExtCtrl(const CameraDocQuery& doc) const;
    void SetOverrides(BZ8ExParam& settings) const;
    // Checks the camera's present setting; a camera that must change gets its new values in warning.
    int CheckAndNote(CameraDocQuery& doc, WarningPIVFsz& warning);

    int m_ratePriority;

private:
    std::vector<CameraDocQuery*> m_docs; // not owned
    std::vector<WarningPIVFsz> m_warnings;
    std::string m_message;
    int m_reason;
};

// The same for shutter-line noise correction.
class CExFszCheckShutLine : public CExFszCheckPIV {
public:
    using CExFszCheckPIV::CExFszCheckPIV;

    std::string m_shutterLineNoiseCorrect;

protected:
    int CheckOne(CameraDocQuery& doc, int32_t& rate, int32_t& width, int32_t& height) override;
    int Evaluate(CameraDocQuery& doc, WarningPIVFsz& warning) override;
    BZ8ExCtrl MakeExtCtrl(const CameraDocQuery& doc) const override;
};

// The camera's recording rate and size as numbers (0 for what does not read).
void ReadRecordingTriple(const CameraDocQuery& doc, int32_t& rate, int32_t& width, int32_t& height);
