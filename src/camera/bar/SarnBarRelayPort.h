#pragma once

// The multi-camera bar as the busy dialog calls it back: the retried
// segment changes of its modes 6 (331, the current segment), 11 (332, the
// playback segment) and 12 (333, the live segment) go to the bar's setters
// for the document behind the dialog's camera.

#include "controls/BusyOperation.h"

class CSarnBar;

class SarnBarRelayPort final : public CameraRelayPort {
public:
    explicit SarnBarRelayPort(CSarnBar& bar) : bar_(bar) {}
    // 0 for another code or a camera the bar does not list.
    int RetryDocCall(int which, int value, CameraDocPort* doc) override;
    // The bar's frame-counter questions.
    void AskFrameCounterForDualRecording() override;
    void AskFrameCounterForEstRecording() override;

private:
    CSarnBar& bar_;
};
