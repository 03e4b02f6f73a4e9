#include "camera/download/SceneParam.h"

#include "camparam/CameraTypeTables.h"

#include <algorithm>
#include <cmath>

namespace {

// A pair is valid when it is ordered or exactly the not-set pair.
template <typename T>
bool IsValidPair(T start, T end)
{
    return start <= end || (start == T(0) && end == T(-1));
}

template <typename T>
bool IsNotSetPair(T start, T end)
{
    return start == T(0) && end == T(-1);
}

template <typename T>
bool CombinePair(T& lo, T& hi, T start, T end)
{
    if (IsNotSetPair(lo, hi)) {
        lo = start;
        hi = end;
        return true;
    }
    const bool rangeValid = IsValidPair(start, end);
    if (IsValidPair(lo, hi)) {
        if (rangeValid) {
            lo = std::min(lo, start);
            hi = std::max(hi, end);
        }
        return true;
    }
    if (!rangeValid)
        return false;
    lo = start;
    hi = end;
    return true;
}

} // namespace

void SceneParam::SetStartTime(double seconds, int32_t clipped)
{
    m_dSaveStart = seconds;
    m_bStartClipped = clipped;
    m_bRangeSet = true;
    if (seconds == kSceneFromStart)
        MarkOpenEnds(1, 0);
    if (m_iRecRate > 0)
        m_iSaveStartFrame = m_BlockList.TimeToFrame(m_iRecRate, seconds);
}

void SceneParam::SetEndTime(double seconds, int32_t clipped)
{
    m_dSaveEnd = seconds;
    m_bEndClipped = clipped;
    m_bRangeSet = true;
    if (seconds == kSceneToEnd)
        MarkOpenEnds(0, 1);
    if (m_iRecRate > 0)
        m_iSaveEndFrame = m_BlockList.TimeToFrame(m_iRecRate, seconds);
}

void SceneParam::MarkOpenEnds(int32_t fromStart, int32_t toEnd)
{
    if (m_bFromStart == 0)
        m_bFromStart = fromStart;
    if (m_bToEnd == 0)
        m_bToEnd = toEnd;
}

void SceneParam::GetOpenEnds(int32_t& fromStart, int32_t& toEnd) const
{
    fromStart = m_bFromStart;
    toEnd = m_bToEnd;
}

void SceneParam::ApplySaveRange(bool timeMode, double a, double b)
{
    double lo = m_dRecTop;
    double hi = m_dRecBottom;
    if (!timeMode) {
        lo = m_dRecTop == kSceneFromStart ? kSceneFromStart : m_iRecStartFrame;
        hi = m_dRecBottom == kSceneToEnd ? kSceneToEnd : m_iRecEndFrame;
    }
    int32_t s = 0;
    int32_t e = 0;
    double start = 0;
    double end = 0;
    const double x = std::max(lo, a);
    const double y = std::min(hi, b);
    if (IsValidPair(lo, hi) && IsValidPair(a, b) && x <= y) {
        start = x;
        end = y;
        s = x > a ? 1 : 0;
        e = b > y ? 1 : 0;
    } else {
        // Nothing of the request was recorded: the save shrinks onto the
        // recording's nearer edge.
        start = lo;
        end = hi;
        if (a < lo)
            end = lo;
        if (b > end)
            start = end;
    }
    if (a == kSceneFromStart) {
        start = kSceneFromStart;
        s = 0;
    } else if (!timeMode) {
        start = m_BlockList.FrameToTime(m_iRecRate, 0, static_cast<int32_t>(start));
    }
    if (b == kSceneToEnd) {
        end = kSceneToEnd;
        e = 0;
    } else if (!timeMode) {
        end = m_BlockList.FrameToTime(m_iRecRate, 0, static_cast<int32_t>(end));
    }
    SetStartTime(start, s);
    SetEndTime(end, e);
}

bool SceneParam::CombineRecordingRange(int32_t start, int32_t end)
{
    return CombinePair(m_iRecStartFrame, m_iRecEndFrame, start, end);
}

bool SceneParam::CombineRange(int32_t start, int32_t end)
{
    return CombinePair(m_iSaveStartFrame, m_iSaveEndFrame, start, end);
}

bool SceneParam::AddRange(double start, double end)
{
    if (m_vecRecRange.empty()) {
        m_dRecTop = start;
        m_dRecBottom = end;
    }
    CombinePair(m_dRecTop, m_dRecBottom, start, end);
    m_vecRecRange.emplace_back(start, end);
    return true;
}

bool SceneParam::CombineTimeRange(double start, double end)
{
    if (m_vecSaveRange.empty()) {
        m_dSaveStart = start;
        m_dSaveEnd = end;
    }
    CombinePair(m_dSaveStart, m_dSaveEnd, start, end);
    m_vecSaveRange.emplace_back(start, end);
    return true;
}

bool GetTimeRangePair(const TimeRangePairs& pairs, int index, std::pair<double, double>& pair)
{
    if (index < 0 || static_cast<size_t>(index) >= pairs.size())
        return false;
    pair = pairs[static_cast<size_t>(index)];
    return true;
}

bool SceneParam::GetRecTimeRange(int index, std::pair<double, double>& pair) const
{
    return GetTimeRangePair(m_vecRecRange, index, pair);
}

int64_t SceneParam::GetSaveFrameCount(int32_t recRate, int32_t outRate) const
{
    double scale = 1.0;
    const bool scaled = outRate != 0 && recRate >= outRate && recRate != outRate;
    if (scaled)
        scale = static_cast<double>(outRate) / recRate;
    const int blocks = m_BlockList.mode == 2 ? m_BlockList.GetBlockCount() : 1;
    int64_t total = 0;
    for (int i = 0; i < blocks; ++i) {
        int32_t p = 0;
        int32_t q = 0;
        if (!m_BlockList.ClipRange(static_cast<int16_t>(i), m_iSaveStartFrame, m_iSaveEndFrame, p, q))
            continue;
        if (scaled) {
            p = static_cast<int32_t>(p * scale);
            q = static_cast<int32_t>(q * scale);
        }
        total += static_cast<int64_t>(q) - p + 1;
    }
    return total;
}

int64_t SceneParam::GetSaveByteSize() const
{
    if (m_iSaveStartFrame > m_iSaveEndFrame)
        return 0;
    const int64_t frames = static_cast<int64_t>(m_iSaveEndFrame) - m_iSaveStartFrame + 1;
    const int64_t blocks = m_BlockList.mode == 2 ? m_BlockList.GetBlockCount() : 1;
    int64_t extra = 0;
    if (m_pDoc)
        extra = DeviceTypeToSizeFactor(m_pDoc->GetDevType(), m_pDoc->IsKind4Model());
    return extra + blocks * frames * static_cast<int64_t>(m_nFrameBytes);
}

double FrameToSceneTime(const SBILIST& blocks, int32_t sourceRate, int32_t sceneRate, int32_t n)
{
    if (!blocks.IsBurstMode())
        return FrameToTime(sourceRate, n);
    // Without a source rate no frame of the scene's rate can be found.
    if (sourceRate <= 0)
        return 0.0;
    const int32_t f = static_cast<int32_t>(static_cast<double>(n) * sceneRate / sourceRate + 0.5);
    SbiBlock first;
    SbiBlock last;
    if (!blocks.FindBlock(0, first) ||
        !blocks.FindBlock(static_cast<int16_t>(blocks.GetBlockCount() - 1), last))
        return 0.0;
    if (f < first.first)
        return 0.0;
    if (f > last.last)
        return RelTimeSeconds(last.relTime) + FrameToTime(sceneRate, f - last.last);
    for (const SbiBlock& block : blocks.blocks) {
        if (f >= block.first && f <= block.last)
            return RelTimeSeconds(block.relTime) + FrameToTime(sceneRate, f - block.first);
    }
    return 0.0;
}

int64_t GetSelectedFrameCount(const SBILIST& blocks)
{
    if (blocks.mode == 2) {
        int64_t total = 0;
        for (const SbiBlock& block : blocks.blocks) {
            if (block.IsRangeValid())
                total += static_cast<int64_t>(block.rangeEnd) - block.rangeStart + 1;
        }
        return total;
    }
    if (blocks.blocks.empty())
        return 0;
    const SbiBlock& first = blocks.blocks.front();
    const SbiBlock& last = blocks.blocks.back();
    int32_t startIndex = 0;
    int32_t endIndex = 0;
    if (!blocks.BlockFrameToIndex(first.number, first.rangeStart, startIndex) ||
        !blocks.BlockFrameToIndex(last.number, last.rangeEnd, endIndex))
        return 0;
    return endIndex < startIndex ? 0 : static_cast<int64_t>(endIndex) - startIndex + 1;
}
