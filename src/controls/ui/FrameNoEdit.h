#pragma once

// The edit in which a frame number or a signed time is typed. With
// m_bAllowDash the no-frame texts "--" and "---" may be typed too. There is
// no range check and no switch that turns the key rules off.

#include "controls/ui/NumericEdits.h"

class CFrameNoEdit : public NumericEditBase {
    Q_OBJECT
public:
    explicit CFrameNoEdit(QWidget* parent = nullptr) : NumericEditBase(parent) {}

    win::BOOL m_bAllowDash = win::FALSE;

    // The width that shows `text` whole in the edit's font, frame and
    // margins.
    int WidthToShow(const QString& text) const;

protected:
    NumericKeyOptions KeyOptions() const override { return {NumericKind::FrameNo, 0, m_bAllowDash != 0}; }
};
