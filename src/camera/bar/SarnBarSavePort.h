#pragma once

// The multi-camera bar as a registered camera document's save asks for it:
// whether one-shot control runs, and the save-space check before the save
// of an automatic recording and download.

#include "camera/docs/CameraSavePorts.h"

class CSarnBar;

class SarnBarSavePort : public SaveBarPort {
public:
    explicit SarnBarSavePort(CSarnBar& bar) : bar_(bar) {}
    bool IsOneShotControl() const override;
    bool CheckSaveSpaceForDoc(CDevCtlDoc& doc) override;

private:
    CSarnBar& bar_;
};
