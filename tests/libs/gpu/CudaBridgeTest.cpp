// The GPU bridge library as the program uses it: loaded by path, bound by
// name, probing fake CUDA run times and a fake converter server placed in a
// temporary folder that the registry names.

#include "CudaBridge2.h"
#include "libs/gpu/CudaProbe.h"

#include "platform/win/DebugOutput.h"
#include "platform/win/Module.h"
#include "platform/win/Registry.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Bridge {
    win::Library library{fs::path(CUDA_BRIDGE_LIBRARY)};
    GPUConvEnable_t convEnable = library.Function<GPUConvEnable_t>("GPUConvEnable");
    GPU_CheckEnvironment_t checkEnvironment = library.Function<GPU_CheckEnvironment_t>("GPU_CheckEnvironment");
    GetCudaError_t getCudaError = library.Function<GetCudaError_t>("GetCudaError");
    CudaBridgeClose_t close = library.Function<CudaBridgeClose_t>("CudaBridgeClose");
    CudaBridgeOpen_t open = library.Function<CudaBridgeOpen_t>("CudaBridgeOpen");
};

class CudaBridge : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bridge.library.IsLoaded()) << win::LastLibraryError();
        win::InstallDebugSink([this](const std::string& text) { debug += text; });
        unsetenv("FAKE_CUDA_DEVICES");
        unsetenv("FAKE_CUDA_COUNT_ERROR");
        unsetenv("FAKE_SERVER_VERSION");
    }
    void TearDown() override
    {
        win::RemoveDebugSink();
        win::LoadRegistryText("Windows Registry Editor Version 5.00\n");
    }

    // A converter server folder holding the given run time.
    void InstallServer(const char* runtime = FAKE_CUDART)
    {
        fs::copy_file(FAKE_CONVERTER_SERVER, dir / "libKT_TVRS_FC.so");
        if (runtime != nullptr)
            fs::copy_file(runtime, dir / "libcudart.so");
        RegisterServerPath((dir / "libKT_TVRS_FC.so").string());
    }

    static void RegisterServerPath(const std::string& path)
    {
        win::LoadRegistryText("Windows Registry Editor Version 5.00\n\n[HKEY_CLASSES_ROOT\\CLSID\\"
                              "{2038FB37-B369-46F8-99B5-21E1C0B1FE3E}\\InprocServer32]\n@=\"" +
                              path + "\"\n");
    }

    bool Check()
    {
        CUDA_BRIDGE_HANDLE handle = bridge.open();
        EXPECT_NE(handle, nullptr);
        const int32_t result = bridge.checkEnvironment(handle);
        EXPECT_EQ(bridge.close(handle), 0);
        return result != 0;
    }

    struct Error {
        int32_t cuda = -5;
        int32_t system = -5;
        std::string text;
        uint32_t needed = 0;
    };
    Error LastError()
    {
        Error e;
        e.needed = bridge.getCudaError(nullptr, nullptr, nullptr, 0);
        std::vector<char> buffer(e.needed, 'x');
        EXPECT_EQ(bridge.getCudaError(&e.cuda, &e.system, buffer.data(), e.needed), e.needed);
        e.text = buffer.data();
        return e;
    }

    Bridge bridge;
    testing_support::TempDir dir;
    std::string debug;
};

TEST_F(CudaBridge, ExportsExactlyItsFiveFunctions)
{
    EXPECT_NE(bridge.convEnable, nullptr);
    EXPECT_NE(bridge.checkEnvironment, nullptr);
    EXPECT_NE(bridge.getCudaError, nullptr);
    EXPECT_NE(bridge.close, nullptr);
    EXPECT_NE(bridge.open, nullptr);
    EXPECT_EQ(bridge.library.Symbol("_ZN3gpu16CheckEnvironmentEv"), nullptr);
}

struct DeviceCase {
    const char* name;
    const char* devices;
    const char* countError;
    bool result;
    int32_t cudaError;
    std::string text;
};

class CudaDevices : public CudaBridge, public testing::WithParamInterface<DeviceCase> {};

TEST_P(CudaDevices, CountOnlyRealDevices)
{
    const DeviceCase& c = GetParam();
    InstallServer();
    setenv("FAKE_CUDA_DEVICES", c.devices, 1);
    if (c.countError != nullptr)
        setenv("FAKE_CUDA_COUNT_ERROR", c.countError, 1);
    EXPECT_EQ(Check(), c.result);
    const Error e = LastError();
    EXPECT_EQ(e.cuda, c.cudaError);
    EXPECT_EQ(e.system, 0);
    EXPECT_EQ(e.text, c.text);
    EXPECT_EQ(e.needed, c.text.size() + 1);
    EXPECT_NE(debug.find("Load Success " + (dir / "libcudart.so").string()), std::string::npos) << debug;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CudaDevices,
    testing::Values(DeviceCase{"one device of capability 2.1", "2.1", nullptr, true, 0, ""},
                    DeviceCase{"a missing device beside a real one", "9999.9999;2.1", nullptr, true, 0, ""},
                    DeviceCase{"only a missing device", "9999.9999", nullptr, false, 0, ""},
                    DeviceCase{"major 9999 with minor 0 counts", "9999.0", nullptr, true, 0, ""},
                    DeviceCase{"no devices", "", nullptr, false, 0, ""},
                    DeviceCase{"a failing device count", "2.1", "35", false, 35, "fake error 35"}),
    [](const testing::TestParamInfo<DeviceCase>& info) { return testing_support::CaseName(info.param.name); });

TEST_F(CudaBridge, ListsEachDeviceInTheDebugOutput)
{
    InstallServer();
    setenv("FAKE_CUDA_DEVICES", "3.5", 1);
    EXPECT_TRUE(Check());
    EXPECT_NE(debug.find("\n device = 0\n name = Fake GPU 0"), std::string::npos) << debug;
    EXPECT_NE(debug.find("\n major = 3 minor=5"), std::string::npos) << debug;
    EXPECT_NE(debug.find("\n warpSize = 100"), std::string::npos) << debug;
    EXPECT_NE(debug.find("\n multiProcessorCount = 160\n"), std::string::npos) << debug;
}

TEST_F(CudaBridge, ARunTimeWithoutTheEntryPointsFails)
{
    InstallServer(FAKE_CUDART_WITHOUT_ATTRIBUTES);
    setenv("FAKE_CUDA_DEVICES", "2.1", 1);
    EXPECT_FALSE(Check());
    const Error e = LastError();
    EXPECT_EQ(e.cuda, 0);
    EXPECT_NE(e.system, 0);
    EXPECT_NE(debug.find("  Failed Load function.\n"), std::string::npos);
}

TEST_F(CudaBridge, NoRunTimeIsLoadedFromAnywhereElse)
{
    setenv("FAKE_CUDA_DEVICES", "2.1", 1);
    InstallServer(nullptr);
    EXPECT_FALSE(Check()) << "no run time in the server's folder";
    EXPECT_NE(debug.find("Load Failed " + (dir / "libcudart.so").string()), std::string::npos) << debug;

    // A run time in the working folder is never taken for an unregistered
    // or relatively registered server.
    const fs::path cwd = fs::current_path();
    fs::current_path(dir.path());
    fs::copy_file(FAKE_CUDART, dir / "libcudart.so");
    win::LoadRegistryText("Windows Registry Editor Version 5.00\n");
    EXPECT_FALSE(Check());
    RegisterServerPath("libKT_TVRS_FC.so");
    EXPECT_FALSE(Check());
    fs::current_path(cwd);
    EXPECT_EQ(LastError().needed, 1u);
}

TEST_F(CudaBridge, ErrorTextOnlyIntoABufferThatHoldsIt)
{
    InstallServer();
    setenv("FAKE_CUDA_DEVICES", "2.1", 1);
    setenv("FAKE_CUDA_COUNT_ERROR", "7", 1);
    EXPECT_FALSE(Check());
    const uint32_t needed = bridge.getCudaError(nullptr, nullptr, nullptr, 0);
    ASSERT_EQ(needed, std::string("fake error 7").size() + 1);
    std::vector<char> small(needed - 1, 'x');
    int32_t cuda = -5, system = -5;
    EXPECT_EQ(bridge.getCudaError(&cuda, &system, small.data(), needed - 1), needed);
    EXPECT_EQ(std::string(small.begin(), small.end()), std::string(needed - 1, 'x'));
    EXPECT_EQ(cuda, -5);
    std::vector<char> large(needed + 4, 'x');
    EXPECT_EQ(bridge.getCudaError(&cuda, nullptr, large.data(), needed + 4), needed);
    EXPECT_EQ(large[0], 'x') << "a null out pointer writes nothing";
    EXPECT_EQ(bridge.getCudaError(&cuda, &system, large.data(), needed + 4), needed);
    EXPECT_EQ(std::string(large.data()), "fake error 7");
    EXPECT_EQ(large[needed + 3], '\0') << "the whole buffer is cleared";
    EXPECT_EQ(cuda, 7);
    EXPECT_EQ(system, 0);

    unsetenv("FAKE_CUDA_COUNT_ERROR");
    EXPECT_TRUE(Check());
    EXPECT_EQ(LastError().needed, 1u) << "a new probe clears the last error";
}

TEST_F(CudaBridge, ConverterServerFromVersionFour)
{
    InstallServer();
    CUDA_BRIDGE_HANDLE handle = bridge.open();
    for (const auto& [version, expected] :
         std::vector<std::pair<const char*, bool>>{{"3.9.0.0", false}, {"4.0.0.0", true}, {"4.0.7.63", true},
                                                   {"12.1.0.0", true}, {"not a version", false}}) {
        setenv("FAKE_SERVER_VERSION", version, 1);
        EXPECT_EQ(bridge.convEnable(handle) != 0, expected) << version;
    }
    EXPECT_NE(debug.find("KT_TVRS_FC VERSION = 4.0.7.63\n"), std::string::npos) << debug;
    unsetenv("FAKE_SERVER_VERSION");
    EXPECT_EQ(bridge.convEnable(handle), 0);
    win::LoadRegistryText("Windows Registry Editor Version 5.00\n");
    EXPECT_EQ(bridge.convEnable(handle), 0) << "no registered server";
    EXPECT_NE(debug.find("GetFileVersionInfoSize() Error = "), std::string::npos);
    bridge.close(handle);
}

TEST(ConverterServerFolder, CutsAfterTheLastSlash)
{
    EXPECT_EQ(gpu::GetConverterServerFolder("/opt/varir/libKT_TVRS_FC.so"), "/opt/varir/");
    EXPECT_EQ(gpu::GetConverterServerFolder("libKT_TVRS_FC.so"), "libKT_TVRS_FC.so/");
    EXPECT_EQ(gpu::GetConverterServerFolder(""), "");
}

} // namespace
