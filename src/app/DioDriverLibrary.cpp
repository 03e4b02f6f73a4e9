#include "app/DioDriver.h"

#include <initializer_list>


namespace {

// The 98/PC interface's port record: 20 bytes on 4-byte boundaries.
#pragma pack(push, 4)
struct PortRecord {
    int16_t* ports;
    int16_t count;
    uint8_t* data;
};
#pragma pack(pop)
static_assert(sizeof(void*) != 8 || sizeof(PortRecord) == 20, "the 98/PC port record is 20 bytes");

// The API-DIO(98/PC) entry points: a device handle and a port record.
struct Api98 {
    static constexpr uint8_t kKind = 0;
    using Transfer = long (*)(intptr_t, PortRecord*);
    long (*openEx)(const char*, intptr_t*);
    long (*close)(intptr_t);
    Transfer out;
    Transfer echo;

    long Open(const std::string& name, intptr_t& handle) const { return openEx(name.c_str(), &handle); }
    long Close(intptr_t handle) const { return close(handle); }
    static long Ports(Transfer fn, intptr_t handle, uint8_t* data)
    {
        int16_t ports[2] = {0, 1};
        PortRecord record{ports, 2, data};
        return fn(handle, &record);
    }
};

// The API-DIO(WDM) entry points: a 16-bit device id and port arrays.
struct ApiWdm {
    static constexpr uint8_t kKind = 1;
    using Transfer = long (*)(int16_t, int16_t*, int16_t, uint8_t*);
    long (*init)(const char*, int16_t*);
    long (*exit)(int16_t);
    Transfer out;
    Transfer echo;

    long Open(const std::string& name, intptr_t& handle) const
    {
        int16_t id = 0;
        const long result = init(name.c_str(), &id);
        handle = id;
        return result;
    }
    long Close(intptr_t handle) const { return exit(static_cast<int16_t>(handle)); }
    static long Ports(Transfer fn, intptr_t handle, uint8_t* data)
    {
        int16_t ports[2] = {0, 1};
        return fn(static_cast<int16_t>(handle), ports, 2, data);
    }
};

// A driver over a loaded library of either generation; every transfer moves
// ports 0 and 1 together.
template <class Api>
class LibraryDriver : public DioDriver {
public:
    explicit LibraryDriver(Api api) : api_(api) {}
    uint8_t InterfaceKind() const override { return Api::kKind; }
    long Open(const std::string& name, intptr_t& handle) override { return api_.Open(name, handle); }
    long Close(intptr_t handle) override { return api_.Close(handle); }
    long WriteOutputs(intptr_t handle, const uint8_t bytes[2]) override
    {
        uint8_t data[2] = {bytes[0], bytes[1]};
        return Api::Ports(api_.out, handle, data);
    }
    long EchoBack(intptr_t handle, uint8_t bytes[2]) override { return Api::Ports(api_.echo, handle, bytes); }

private:
    Api api_;
};

template <class F>
F Entry(win::HMODULE library, const char* name)
{
    return reinterpret_cast<F>(win::GetProcAddress(library, name));
}

bool HasEntries(win::HMODULE library, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (win::GetProcAddress(library, name) == nullptr)
            return false;
    return library != nullptr;
}

} // namespace

std::unique_ptr<DioDriver> BindDio98Entries(win::HMODULE library)
{
    // "DioOpen" and "DioInp" are required though the program calls neither.
    if (!HasEntries(library, {"DioOpen", "DioOpenEx", "DioOut", "DioEchoBack", "DioClose", "DioInp"}))
        return nullptr;
    const Api98 api{Entry<long (*)(const char*, intptr_t*)>(library, "DioOpenEx"),
                    Entry<long (*)(intptr_t)>(library, "DioClose"), Entry<Api98::Transfer>(library, "DioOut"),
                    Entry<Api98::Transfer>(library, "DioEchoBack")};
    return std::make_unique<LibraryDriver<Api98>>(api);
}

std::unique_ptr<DioDriver> BindDioWdmEntries(win::HMODULE library)
{
    if (!HasEntries(library, {"DioInit", "DioExit", "DioInpMultiByte", "DioOutMultiByte", "DioEchoBackMultiByte"}))
        return nullptr;
    const ApiWdm api{Entry<long (*)(const char*, int16_t*)>(library, "DioInit"),
                     Entry<long (*)(int16_t)>(library, "DioExit"),
                     Entry<ApiWdm::Transfer>(library, "DioOutMultiByte"),
                     Entry<ApiWdm::Transfer>(library, "DioEchoBackMultiByte")};
    return std::make_unique<LibraryDriver<ApiWdm>>(api);
}
