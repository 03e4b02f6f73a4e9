#pragma once

// Camera documents are made by run-time class name, as the families' class
// factories make them ("CSarnV5Doc", ...). A family registers its factory
// under its class name; the base registers none, as it cannot be made.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CDevCtlDoc;

using CameraDocFactory = std::function<std::shared_ptr<CDevCtlDoc>()>;

// False when the name is empty, taken, or the factory is empty.
bool RegisterCameraDocClass(std::string_view className, CameraDocFactory factory);
bool UnregisterCameraDocClass(std::string_view className);
// A new document of the class; null for a name nobody registered or a
// factory that made none.
std::shared_ptr<CDevCtlDoc> CreateCameraDoc(std::string_view className);

// Registers a class for its own lifetime.
class CameraDocClassRegistration {
public:
    CameraDocClassRegistration(std::string className, CameraDocFactory factory);
    ~CameraDocClassRegistration();
    CameraDocClassRegistration(const CameraDocClassRegistration&) = delete;
    CameraDocClassRegistration& operator=(const CameraDocClassRegistration&) = delete;
    bool Registered() const { return registered_; }

private:
    std::string className_;
    bool registered_;
};
