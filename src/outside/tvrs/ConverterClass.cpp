#include "outside/tvrs/ConverterClass.h"

#include "outside/tvrs/ConverterObject.h"
#include "platform/com/ClassRegistry.h"

namespace tvrs {

const com::CLSID& ConverterClsid()
{
    static const com::CLSID clsid = *com::Guid::Parse(kConverterClsidText);
    return clsid;
}

int32_t RegisterConverterClass()
{
    return com::RegisterClassFactory(ConverterClsid(), kConverterProgId, [] {
        return std::static_pointer_cast<com::IUnknown>(std::make_shared<ConverterObject>());
    });
}

int32_t UnregisterConverterClass()
{
    return com::UnregisterClassFactory(ConverterClsid());
}

} // namespace tvrs
