#pragma once

// Snapshots of several cameras' frame-size settings and variable-frame-rate
// parameters, taken before an operation changes them, and the walk that puts
// every camera back as it was, once per camera head. The documents must
// outlive the set.

#include "camparam/OneCamFszParam.h"

#include <memory>
#include <string>
#include <vector>

class CameraDocQuery;

// A camera's variable frame rate (parameter 2079) with parameter 2078, kept together.
class BZTRecParam {
public:
    // Reads both texts now.
    explicit BZTRecParam(CameraDocQuery* doc);
    virtual ~BZTRecParam() = default;

    bool Read(const CameraDocQuery* doc);
    bool IsEqual(const BZTRecParam& other) const;
    std::string GetVariableFrameRate() const { return m_variableFrameRate; }
    std::string GetRecParam2078() const { return m_recParam2078; }
    // Whether the camera's present texts differ from the kept ones.
    bool IsChanged() const;
    // Writes 2078, then the variable frame rate; the camera's answers are not looked at.
    bool Restore() const;

private:
    CameraDocQuery* m_doc; // not owned
    std::string m_variableFrameRate;
    std::string m_recParam2078;
};

class CancelFszParam {
public:
    // Takes the BZ, PZ and L-series cameras of the list; fratePriority is the
    // program's frame-rate priority option.
    explicit CancelFszParam(const std::vector<CameraDocQuery*>& docs, int fratePriority = 0);
    virtual ~CancelFszParam() = default;

    bool SaveAll();
    // Fits the saved custom sizes to frame straddling; true when any snapshot answered nonzero.
    bool RoundAll();
    bool IsUnchanged(int i) const;
    bool IsSpecialSizeOk(int i) const;
    void RestoreAll();
    int GetCount() const { return static_cast<int>(m_snapshots.size()); }

private:
    std::vector<std::unique_ptr<OneCamFszParam>> m_snapshots;
    std::vector<std::unique_ptr<BZTRecParam>> m_recParams; // index for index with m_snapshots
};
