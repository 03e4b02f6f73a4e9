#pragma once

// The process's table of creatable classes (the registry's CLSID and ProgID
// keys plus the class factories). Stand-ins for outside components register
// here; a class nobody registered fails creation exactly as an uninstalled
// component does. The table is locked; factories run outside the lock, so
// they may create other objects.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/com/Dispatch.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"

namespace com {

// Makes one new object. It may throw OleException to fail creation with
// that code; a null result fails it with E_FAIL.
using ClassFactory = std::function<std::shared_ptr<IUnknown>()>;

// progId may be empty for a class known by CLSID only; ProgIDs ignore
// letter case. CO_E_OBJISREG when the CLSID or the ProgID is taken,
// E_INVALIDARG for GUID_NULL or an empty factory.
HRESULT RegisterClassFactory(const CLSID& clsid, std::string_view progId, ClassFactory factory);
// REGDB_E_CLASSNOTREG when the class is not registered.
HRESULT UnregisterClassFactory(const CLSID& clsid);

// CO_E_CLASSSTRING for a ProgID nobody registered.
HRESULT CLSIDFromProgID(std::string_view progId, CLSID* clsid);
// A braced GUID text (registered or not) or a registered ProgID;
// CO_E_CLASSSTRING for anything else, malformed GUID texts included.
HRESULT CLSIDFromString(std::string_view text, CLSID* clsid);

// REGDB_E_CLASSNOTREG for an unregistered class; *object stays null on
// every failure.
HRESULT CoCreateInstance(const CLSID& clsid, std::shared_ptr<IUnknown>* object);

// Registers a class for its own lifetime (a stand-in installed for a test
// or for a run). Throws OleException when registration fails.
class ClassRegistration {
public:
    ClassRegistration(const CLSID& clsid, std::string_view progId, ClassFactory factory);
    ~ClassRegistration();
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    CLSID clsid_;
};

} // namespace com
