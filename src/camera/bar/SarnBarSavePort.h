#pragma once

// The multi-camera bar as a registered camera document's save asks for it:
// whether one-shot control runs, the save-space check before the save of an
// automatic recording and download, and the application's error log.

#include "camera/docs/CameraSavePorts.h"

class CSarnBar;

class SarnBarSavePort : public SaveBarPort {
public:
    explicit SarnBarSavePort(CSarnBar& bar) : bar_(bar) {}
    bool IsOneShotControl() const override;
    bool CheckSaveSpaceForDoc(CDevCtlDoc& doc) override;
    void WriteErrorLog(const std::string& line) override;

private:
    CSarnBar& bar_;
};
