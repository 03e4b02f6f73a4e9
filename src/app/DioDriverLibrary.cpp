#include "app/DioDriver.h"

#include "foundation/DebugTrace.h"
#include "platform/win/Format.h"
#include "platform/win/Module.h"

#include <filesystem>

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

void Trace(const std::string& text)
{
    DebugTrace(text.c_str(), 0);
}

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

// A loaded driver library of either generation; every transfer moves ports
// 0 and 1 together.
template <class Api>
class LibraryDriver : public DioDriver {
public:
    LibraryDriver(win::Library library, Api api) : library_(std::move(library)), api_(api) {}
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
    win::Library library_;
    Api api_;
};

std::unique_ptr<DioDriver> Bind98(win::Library& library)
{
    // "DioOpen" and "DioInp" are required though the program calls neither.
    for (const char* name : {"DioOpen", "DioOpenEx", "DioOut", "DioEchoBack", "DioClose", "DioInp"})
        if (!library.Symbol(name))
            return nullptr;
    Trace("INFORMATION: API-DIO(98/PC) Get function address success !!\n");
    const Api98 api{library.Function<long (*)(const char*, intptr_t*)>("DioOpenEx"),
                    library.Function<long (*)(intptr_t)>("DioClose"), library.Function<Api98::Transfer>("DioOut"),
                    library.Function<Api98::Transfer>("DioEchoBack")};
    return std::make_unique<LibraryDriver<Api98>>(std::move(library), api);
}

std::unique_ptr<DioDriver> BindWdm(win::Library& library)
{
    for (const char* name : {"DioInit", "DioExit", "DioInpMultiByte", "DioOutMultiByte", "DioEchoBackMultiByte"})
        if (!library.Symbol(name))
            return nullptr;
    Trace("INFORMATION: API-DIO(WDM) Get function address success !!\n");
    const ApiWdm api{library.Function<long (*)(const char*, int16_t*)>("DioInit"),
                     library.Function<long (*)(int16_t)>("DioExit"),
                     library.Function<ApiWdm::Transfer>("DioOutMultiByte"),
                     library.Function<ApiWdm::Transfer>("DioEchoBackMultiByte")};
    return std::make_unique<LibraryDriver<ApiWdm>>(std::move(library), api);
}

} // namespace

std::unique_ptr<DioDriver> LoadDioDriverLibrary(const std::string& path)
{
    Trace(win::FormatString("INFORMATION: Init ( %s )\n", path.c_str()));
    // Only an absolute path: a bare name would be looked up where anyone
    // could plant a library.
    if (path.empty() || !std::filesystem::path(path).is_absolute()) {
        Trace(win::FormatString("WARNING: Init LoadLibrary ( %s = not an absolute path )\n", path.c_str()));
        return nullptr;
    }
    win::Library library{std::filesystem::path(path)};
    if (!library.IsLoaded()) {
        Trace(win::FormatString("WARNING: Init LoadLibrary ( %s = %s )\n", path.c_str(),
                                win::LastLibraryError().c_str()));
        return nullptr;
    }
    if (auto driver = Bind98(library))
        return driver;
    if (auto driver = BindWdm(library))
        return driver;
    Trace(win::FormatString("WARNING: Init ( %s lacks an entry point )\n", path.c_str()));
    return nullptr;
}
