#pragma once

// The multi-camera bar as the start-up and the main frame's close ask for it.

#include "app/MultiCameraBarPort.h"

class CSarnBar;

class SarnBarPort : public MultiCameraBarPort {
public:
    explicit SarnBarPort(CSarnBar& bar) : bar_(bar) {}

    std::string GetV5SdkVersion() const override;
    bool IsContinuousSaving() const override;
    // The SDK v5, v6 and v7 controls, then the X9 family's; none while a
    // disconnect is pending.
    void DeleteControls() override;
    // Sets the bar's skip-sync flag.
    void RequestSyncing() override;

private:
    CSarnBar& bar_;
};
