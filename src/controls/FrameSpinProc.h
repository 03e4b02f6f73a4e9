#pragma once

// The text an edit shows after one step of its spin control: plain numbers
// (frame numbers, or times stepping by a microsecond), or times in seconds
// that step by whole frames of a document. A spin control reports a negative
// step for its up arrow, so the step is subtracted.

#include "common/Range.h"

#include <cstdint>
#include <string>

// The frame and time conversions of a document at a recording rate
// (milliseconds); the root document offers both.
class FrameTimeConverter {
public:
    virtual ~FrameTimeConverter() = default;
    virtual int32_t TimeToFrame(double milliseconds, int32_t rate) const = 0;
    virtual double FrameToTime(int32_t frame, int32_t rate) const = 0;
};

// A converter over any object with those two operations, such as a document.
template <class Document>
class FrameTimeOf : public FrameTimeConverter {
public:
    explicit FrameTimeOf(const Document& doc) : doc_(doc) {}
    int32_t TimeToFrame(double milliseconds, int32_t rate) const override
    {
        return doc_.TimeToFrame(milliseconds, rate);
    }
    double FrameToTime(int32_t frame, int32_t rate) const override { return doc_.FrameToTime(frame, rate); }

private:
    const Document& doc_;
};

class CFrameSpinProc {
public:
    // Time mode steps by 1e-6 and writes a sign and six decimals.
    CFrameSpinProc(const Range<double>& range, int timeMode);
    virtual ~CFrameSpinProc() = default;

    virtual std::string GetSpinText(double value, double delta) const;
    virtual void SetRange(const Range<double>& range);
    virtual std::string GetFormat() const { return m_strFormat; }

protected:
    double m_dMin = 0;
    double m_dMax = 0;
    float m_fStep = 1.0f;
    std::string m_strFormat = "%.0lf";
    int m_bTimeMode = 0;
};

class CFrameSpinProc2 : public CFrameSpinProc {
public:
    // The range in seconds. With a null document the object takes ranges
    // but gives no texts (GetSpinText answers an empty text).
    CFrameSpinProc2(const Range<double>& rangeSeconds, int32_t rate, const FrameTimeConverter* doc);

    std::string GetSpinText(double seconds, double delta) const override;
    void SetRange(const Range<double>& rangeSeconds) override { SetFrameRange(rangeSeconds); }
    std::string GetFormat() const override { return "%+.6lf"; }
    virtual void SetFrameRange(const Range<double>& rangeSeconds);

    int32_t FirstFrame() const { return m_nFirstFrame; }
    int32_t LastFrame() const { return m_nLastFrame; }

protected:
    int32_t m_nRate = 0;
    int32_t m_nFirstFrame = 0;
    int32_t m_nLastFrame = 0;
    const FrameTimeConverter* m_pDoc = nullptr;
};

class CFrameSpinProc2_100ns : public CFrameSpinProc2 {
public:
    CFrameSpinProc2_100ns(const Range<double>& rangeSeconds, int32_t rate, const FrameTimeConverter* doc);
    std::string GetFormat() const override { return "%+.7lf"; }
};
