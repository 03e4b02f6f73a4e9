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

class Dio98Driver : public DioDriver {
public:
    using OpenEx = long (*)(const char*, intptr_t*);
    using Close1 = long (*)(intptr_t);
    using Transfer = long (*)(intptr_t, PortRecord*);

    Dio98Driver(win::Library library, OpenEx openEx, Close1 close, Transfer out, Transfer echo)
        : library_(std::move(library)), openEx_(openEx), close_(close), out_(out), echo_(echo)
    {
    }
    uint8_t InterfaceKind() const override { return 0; }
    long Open(const std::string& name, intptr_t& handle) override { return openEx_(name.c_str(), &handle); }
    long Close(intptr_t handle) override { return close_(handle); }
    long WriteOutputs(intptr_t handle, const uint8_t bytes[2]) override
    {
        uint8_t data[2] = {bytes[0], bytes[1]};
        return Transfer2(out_, handle, data);
    }
    long EchoBack(intptr_t handle, uint8_t bytes[2]) override { return Transfer2(echo_, handle, bytes); }

private:
    static long Transfer2(Transfer fn, intptr_t handle, uint8_t* data)
    {
        int16_t ports[2] = {0, 1};
        PortRecord record{ports, 2, data};
        return fn(handle, &record);
    }
    win::Library library_;
    OpenEx openEx_;
    Close1 close_;
    Transfer out_;
    Transfer echo_;
};

class DioWdmDriver : public DioDriver {
public:
    using Init = long (*)(const char*, int16_t*);
    using Exit = long (*)(int16_t);
    using Multi = long (*)(int16_t, int16_t*, int16_t, uint8_t*);

    DioWdmDriver(win::Library library, Init init, Exit exit, Multi out, Multi echo)
        : library_(std::move(library)), init_(init), exit_(exit), out_(out), echo_(echo)
    {
    }
    uint8_t InterfaceKind() const override { return 1; }
    long Open(const std::string& name, intptr_t& handle) override
    {
        int16_t id = 0;
        const long result = init_(name.c_str(), &id);
        handle = id;
        return result;
    }
    long Close(intptr_t handle) override { return exit_(static_cast<int16_t>(handle)); }
    long WriteOutputs(intptr_t handle, const uint8_t bytes[2]) override
    {
        uint8_t data[2] = {bytes[0], bytes[1]};
        return Multi2(out_, handle, data);
    }
    long EchoBack(intptr_t handle, uint8_t bytes[2]) override { return Multi2(echo_, handle, bytes); }

private:
    static long Multi2(Multi fn, intptr_t handle, uint8_t* data)
    {
        int16_t ports[2] = {0, 1};
        return fn(static_cast<int16_t>(handle), ports, 2, data);
    }
    win::Library library_;
    Init init_;
    Exit exit_;
    Multi out_;
    Multi echo_;
};

std::unique_ptr<DioDriver> Bind98(win::Library& library)
{
    // "DioOpen" and "DioInp" are required though the program calls neither.
    for (const char* name : {"DioOpen", "DioOpenEx", "DioOut", "DioEchoBack", "DioClose", "DioInp"})
        if (!library.Symbol(name))
            return nullptr;
    Trace("INFORMATION: API-DIO(98/PC) Get function address success !!\n");
    auto openEx = library.Function<Dio98Driver::OpenEx>("DioOpenEx");
    auto close = library.Function<Dio98Driver::Close1>("DioClose");
    auto out = library.Function<Dio98Driver::Transfer>("DioOut");
    auto echo = library.Function<Dio98Driver::Transfer>("DioEchoBack");
    return std::make_unique<Dio98Driver>(std::move(library), openEx, close, out, echo);
}

std::unique_ptr<DioDriver> BindWdm(win::Library& library)
{
    for (const char* name : {"DioInit", "DioExit", "DioInpMultiByte", "DioOutMultiByte", "DioEchoBackMultiByte"})
        if (!library.Symbol(name))
            return nullptr;
    Trace("INFORMATION: API-DIO(WDM) Get function address success !!\n");
    auto init = library.Function<DioWdmDriver::Init>("DioInit");
    auto exit = library.Function<DioWdmDriver::Exit>("DioExit");
    auto out = library.Function<DioWdmDriver::Multi>("DioOutMultiByte");
    auto echo = library.Function<DioWdmDriver::Multi>("DioEchoBackMultiByte");
    return std::make_unique<DioWdmDriver>(std::move(library), init, exit, out, echo);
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
