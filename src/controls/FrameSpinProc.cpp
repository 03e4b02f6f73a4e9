#include "controls/FrameSpinProc.h"

#include "platform/win/Format.h"

#include <algorithm>

CFrameSpinProc::CFrameSpinProc(const Range<double>& range, int timeMode)
    : m_dMin(range.Min()), m_dMax(range.Max()), m_bTimeMode(timeMode)
{
    if (timeMode) {
        m_fStep = 1e-6f;
        m_strFormat = "%+.6lf";
    }
}

void CFrameSpinProc::SetRange(const Range<double>& range)
{
    m_dMin = range.Min();
    m_dMax = range.Max();
}

std::string CFrameSpinProc::GetSpinText(double value, double delta) const
{
    double v = value - static_cast<double>(m_fStep) * delta;
    if (v > m_dMax)
        v = m_dMax;
    if (v < m_dMin)
        v = m_dMin;
    return win::FormatString(m_strFormat.c_str(), v);
}

CFrameSpinProc2::CFrameSpinProc2(const Range<double>& rangeSeconds, int32_t rate, const FrameTimeConverter* doc)
    : CFrameSpinProc(rangeSeconds, 0), m_nRate(rate), m_pDoc(doc)
{
    SetFrameRange(rangeSeconds);
}

void CFrameSpinProc2::SetFrameRange(const Range<double>& rangeSeconds)
{
    if (!m_pDoc)
        return;
    m_nFirstFrame = m_pDoc->TimeToFrame(rangeSeconds.Min() * 1000, m_nRate);
    m_nLastFrame = m_pDoc->TimeToFrame(rangeSeconds.Max() * 1000, m_nRate);
}

std::string CFrameSpinProc2::GetSpinText(double seconds, double delta) const
{
    if (!m_pDoc)
        return {};
    int32_t frame = m_pDoc->TimeToFrame(seconds * 1000, m_nRate) - static_cast<int32_t>(delta);
    frame = std::max(m_nFirstFrame, std::min(frame, m_nLastFrame));
    const double ms = m_pDoc->FrameToTime(frame, m_nRate);
    return win::FormatString(GetFormat().c_str(), ms / 1000);
}

CFrameSpinProc2_100ns::CFrameSpinProc2_100ns(const Range<double>& rangeSeconds, int32_t rate,
                                             const FrameTimeConverter* doc)
    : CFrameSpinProc2(rangeSeconds, rate, doc)
{
    SetFrameRange(rangeSeconds);
}
