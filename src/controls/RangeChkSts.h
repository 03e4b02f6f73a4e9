#pragma once

// Results of checking a save range against the recording blocks of a
// recording: one position, one block, and all blocks of one recording.

#include <cstdint>
#include <string>
#include <vector>

class PosChkSts {
public:
    PosChkSts() = default;
    virtual ~PosChkSts() = default;
    PosChkSts(const PosChkSts&) = default;
    PosChkSts& operator=(const PosChkSts&) = default;

    void Set(double pos, int status)
    {
        m_dPos = pos;
        m_nStatus = status;
    }
    int Get(double& pos) const
    {
        pos = m_dPos;
        return m_nStatus;
    }

    double m_dPos = 0.0;
    int m_nStatus = 0;
};

class RangeChkSts {
public:
    RangeChkSts() = default;
    virtual ~RangeChkSts() = default;
    RangeChkSts(const RangeChkSts&) = default;
    RangeChkSts& operator=(const RangeChkSts&) = default;

    void InitStart(double pos, int status) { m_StartCheck.Set(pos, status); }
    void InitEnd(double pos, int status) { m_EndCheck.Set(pos, status); }
    int GetStart(double& pos) const { return m_StartCheck.Get(pos); }
    int GetEnd(double& pos) const { return m_EndCheck.Get(pos); }

    int16_t m_nBlock = 0;
    double m_dBlockStart = 0.0;
    double m_dBlockEnd = 0.0;
    PosChkSts m_StartCheck;
    PosChkSts m_EndCheck;
};

// One result per block tested, in block order, and the recording's name.
class SceneRangeSts : public std::vector<RangeChkSts> {
public:
    SceneRangeSts() = default;
    virtual ~SceneRangeSts() = default;
    SceneRangeSts(const SceneRangeSts&) = default;
    SceneRangeSts& operator=(const SceneRangeSts&) = default;

    std::string m_strName;
};
