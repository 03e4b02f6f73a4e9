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
    // While a disconnect is pending the controls stay: the main frame's
    // close leaves them for the deferred disconnect.
    if (bar_.Connection().IsDisconnectPending())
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
