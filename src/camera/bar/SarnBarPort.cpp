#include "camera/bar/SarnBarPort.h"

#include "camera/bar/CSarnBar.h"

std::string SarnBarPort::GetV5SdkVersion() const
{
    return bar_.GetV5SdkVersionText();
}

bool SarnBarPort::IsContinuousSaving() const
{
    return bar_.IsContSaving() != 0;
}

void SarnBarPort::DeleteControls()
{
    if (bar_.IsDisconnectPending())
        return;
    bar_.DeleteV5Control();
    bar_.DeleteV6Control();
    bar_.DeleteV7Control();
    bar_.DeleteExtraControl();
}

void SarnBarPort::RequestSyncing()
{
    bar_.Connection().SetSkipSync(true);
}
