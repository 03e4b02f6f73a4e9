#include "camera/docs/CSarnV5Doc.h"

#include "camera/sdk/CStoreCamCtl.h"

// The convert type the device applies to the live images it sends.

int CSarnV5Doc::SetConvertType(int32_t type)
{
    if (!IsConnected() || control_ == nullptr)
        return 0;
    return control_->SetConvertType(static_cast<int16_t>(node_), static_cast<int16_t>(type)) ? 1 : 0;
}
