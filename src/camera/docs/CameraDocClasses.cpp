#include "camera/docs/CameraDocClasses.h"

#include <map>

namespace {

// User-interface thread only, like the documents themselves.
std::map<std::string, CameraDocFactory, std::less<>>& Classes()
{
    static std::map<std::string, CameraDocFactory, std::less<>> classes;
    return classes;
}

} // namespace

bool RegisterCameraDocClass(std::string_view className, CameraDocFactory factory)
{
    if (className.empty() || !factory)
        return false;
    return Classes().emplace(std::string(className), std::move(factory)).second;
}

bool UnregisterCameraDocClass(std::string_view className)
{
    const auto it = Classes().find(className);
    if (it == Classes().end())
        return false;
    Classes().erase(it);
    return true;
}

std::shared_ptr<CDevCtlDoc> CreateCameraDoc(std::string_view className)
{
    const auto it = Classes().find(className);
    if (it == Classes().end())
        return nullptr;
    // Copied: a factory may register or unregister classes.
    const CameraDocFactory factory = it->second;
    return factory();
}

CameraDocClassRegistration::CameraDocClassRegistration(std::string className, CameraDocFactory factory)
    : className_(std::move(className)), registered_(RegisterCameraDocClass(className_, std::move(factory)))
{
}

CameraDocClassRegistration::~CameraDocClassRegistration()
{
    if (registered_)
        UnregisterCameraDocClass(className_);
}
