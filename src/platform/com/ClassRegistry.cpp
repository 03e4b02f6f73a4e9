#include "platform/com/ClassRegistry.h"

#include "platform/com/ComException.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace com {

namespace {

struct ClassEntry {
    std::string progIdKey;
    ClassFactory factory;
};

struct ClassTable {
    std::mutex mutex;
    std::map<CLSID, ClassEntry> classes;
    std::map<std::string, CLSID> progIds;
};

ClassTable& Table()
{
    static ClassTable table;
    return table;
}

std::string ProgIdKey(std::string_view progId)
{
    std::string key(progId);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return key;
}

} // namespace

HRESULT RegisterClassFactory(const CLSID& clsid, std::string_view progId, ClassFactory factory)
{
    if (clsid.IsNull() || !factory)
        return E_INVALIDARG;
    ClassTable& table = Table();
    std::lock_guard lock(table.mutex);
    std::string key = ProgIdKey(progId);
    if (table.classes.count(clsid) != 0 || (!key.empty() && table.progIds.count(key) != 0))
        return CO_E_OBJISREG;
    if (!key.empty())
        table.progIds.emplace(key, clsid);
    table.classes.emplace(clsid, ClassEntry{std::move(key), std::move(factory)});
    return S_OK;
}

HRESULT UnregisterClassFactory(const CLSID& clsid)
{
    ClassTable& table = Table();
    std::lock_guard lock(table.mutex);
    const auto it = table.classes.find(clsid);
    if (it == table.classes.end())
        return REGDB_E_CLASSNOTREG;
    if (!it->second.progIdKey.empty())
        table.progIds.erase(it->second.progIdKey);
    table.classes.erase(it);
    return S_OK;
}

HRESULT CLSIDFromProgID(std::string_view progId, CLSID* clsid)
{
    if (clsid == nullptr)
        return E_POINTER;
    ClassTable& table = Table();
    std::lock_guard lock(table.mutex);
    const auto it = progId.empty() ? table.progIds.end() : table.progIds.find(ProgIdKey(progId));
    if (it == table.progIds.end()) {
        *clsid = GUID_NULL;
        return CO_E_CLASSSTRING;
    }
    *clsid = it->second;
    return S_OK;
}

HRESULT CLSIDFromString(std::string_view text, CLSID* clsid)
{
    if (clsid == nullptr)
        return E_POINTER;
    if (!text.empty() && text.front() == '{') {
        const auto parsed = Guid::Parse(text);
        *clsid = parsed.value_or(GUID_NULL);
        return parsed ? S_OK : CO_E_CLASSSTRING;
    }
    return CLSIDFromProgID(text, clsid);
}

HRESULT CoCreateInstance(const CLSID& clsid, std::shared_ptr<IUnknown>* object)
{
    if (object == nullptr)
        return E_POINTER;
    object->reset();
    ClassFactory factory;
    {
        ClassTable& table = Table();
        std::lock_guard lock(table.mutex);
        const auto it = table.classes.find(clsid);
        if (it == table.classes.end())
            return REGDB_E_CLASSNOTREG;
        factory = it->second.factory;
    }
    try {
        *object = factory();
    } catch (const OleException& e) {
        return e.Code();
    }
    return *object ? S_OK : E_FAIL;
}

ClassRegistration::ClassRegistration(const CLSID& clsid, std::string_view progId, ClassFactory factory)
    : clsid_(clsid)
{
    const HRESULT hr = RegisterClassFactory(clsid, progId, std::move(factory));
    if (FAILED(hr))
        throw OleException(hr);
}

ClassRegistration::~ClassRegistration()
{
    UnregisterClassFactory(clsid_);
}

} // namespace com
