#pragma once

// A graph tab that does nothing: test doubles override only what they watch.

#include "docview/DocPorts.h"

namespace testing_support {

class NullWaveTab : public WaveTabPort {
public:
    void ClearViews() override {}
    void RefreshParts(int) override {}
    void PlayStarted() override {}
    void PlayEnded() override {}
    void ReinitWave() override {}
    void UpdateGraphDoc() override {}
    void SetPositionRedraw(const BlockFrame&) override {}
    void SetPosition(const BlockFrame&) override {}
    void SetPositionUnlessLocked(const BlockFrame&) override {}
    bool GetCursorTime(double&) const override { return false; }
};

} // namespace testing_support
