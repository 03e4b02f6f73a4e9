#include "camera/sdk/CSarnAx3.h"

namespace camsdk {

const com::CLSID& CSarnAx3::GetControlClsid()
{
    static const com::CLSID clsid = *com::Guid::Parse("{9A9434BF-3D30-4417-ABE0-7A024806F73F}");
    return clsid;
}

bool CSarnAx3::Create(com::HRESULT* error)
{
    return driver_.CreateDispatch(GetControlClsid(), error);
}

} // namespace camsdk
