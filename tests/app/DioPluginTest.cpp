// Driver libraries of both interface generations, built by the test from a
// small source and bound by absolute path: the entry points are found by
// name and the two output ports travel in the layout each generation uses
// (the 98/PC port record: ports pointer at byte 0, count at byte 8, data
// pointer at byte 12).

#include "app/DioDriver.h"
#include "app/PacDio.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

extern char** environ;

namespace {

using testing_support::TempDir;

const char* const kPluginSource = R"(
#include <cstdint>
#include <cstring>
#include <string>
static std::string calls;
static void Note(const std::string& s) { calls += s + ";"; }
static std::string Bytes(const uint8_t* d) { return std::to_string(d[0]) + "," + std::to_string(d[1]); }
extern "C" const char* PluginCalls() { return calls.c_str(); }
#ifdef GEN98
extern "C" long DioOpen(const char*, intptr_t*) { return 0; }
extern "C" long DioInp(intptr_t, void*) { return 0; }
extern "C" long DioOpenEx(const char* name, intptr_t* h) { Note(std::string("open ") + name); *h = 42; return 0; }
extern "C" long DioClose(intptr_t h) { Note("close " + std::to_string(h)); return 0; }
static long Ports(const unsigned char* record, const char* what, bool echo) {
    int16_t* ports; int16_t count; uint8_t* data;
    std::memcpy(&ports, record, 8); std::memcpy(&count, record + 8, 2); std::memcpy(&data, record + 12, 8);
    if (echo) { data[0] = 0x12; data[1] = 0x34; }
    Note(std::string(what) + " " + std::to_string(ports[0]) + std::to_string(ports[1]) + " n" + std::to_string(count) + " " + Bytes(data));
    return 0;
}
extern "C" long DioOut(intptr_t, const unsigned char* r) { return Ports(r, "out", false); }
extern "C" long DioEchoBack(intptr_t, const unsigned char* r) { return Ports(r, "echo", true); }
#else
#ifndef NO_INP
extern "C" long DioInpMultiByte(int16_t, int16_t*, int16_t, uint8_t*) { return 0; }
#endif
extern "C" long DioInit(const char* name, int16_t* id) { Note(std::string("init ") + name); *id = 9; return 0; }
extern "C" long DioExit(int16_t id) { Note("exit " + std::to_string(id)); return 0; }
extern "C" long DioOutMultiByte(int16_t id, int16_t* p, int16_t n, uint8_t* d) {
    Note("out " + std::to_string(id) + " " + std::to_string(p[0]) + std::to_string(p[1]) + " n" + std::to_string(n) + " " + Bytes(d)); return 0; }
extern "C" long DioEchoBackMultiByte(int16_t, int16_t*, int16_t, uint8_t* d) { d[0] = 0x56; d[1] = 0x78; Note("echo"); return 0; }
#endif
)";

// Builds the plugin with the compiler this machine builds the program with;
// an empty path when there is none.
std::string BuildPlugin(const TempDir& dir, const std::string& name, const std::string& define)
{
    const auto source = dir.write(name + ".cpp", kPluginSource);
    const std::string output = (dir / ("lib" + name + ".so")).string();
    std::vector<std::string> args = {"c++", "-shared", "-fPIC", "-o", output, source.string()};
    if (!define.empty())
        args.push_back("-D" + define);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "c++", nullptr, nullptr, argv.data(), environ) != 0)
        return {};
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : std::string();
}

// What the plugin recorded, read through a second handle of the loaded library.
std::string Calls(const std::string& path)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return "<not loaded>";
    auto calls = reinterpret_cast<const char* (*)()>(dlsym(handle, "PluginCalls"));
    const std::string text = calls ? calls() : "<no log>";
    dlclose(handle);
    return text;
}

struct PluginCase {
    const char* name;
    const char* define;
    int kind; // -1: refused
    const char* calls;
};

class DioPlugin : public testing::TestWithParam<PluginCase> {};

TEST_P(DioPlugin, BindsByNameAndMovesBothPorts)
{
    const PluginCase& c = GetParam();
    TempDir dir;
    const std::string path = BuildPlugin(dir, c.name, c.define);
    if (path.empty())
        GTEST_SKIP() << "no C++ compiler to build the plugin";
    std::unique_ptr<DioDriver> driver = LoadDioDriverLibrary(path);
    if (c.kind < 0) {
        EXPECT_EQ(driver, nullptr);
        return;
    }
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->InterfaceKind(), c.kind);
    std::string calls;
    {
        CVoDuvePacDio dio(std::move(driver));
        dio.armPoint = 21;
        ASSERT_TRUE(dio.Open("DIO000"));
        ASSERT_TRUE(dio.WriteSignalsOff());
        calls = Calls(path);
    }
    EXPECT_EQ(calls, c.calls);
}

const PluginCase kPluginCases[] = {
    {"Generation98", "GEN98", 0, "open DIO000;echo 01 n2 18,52;out 01 n2 16,52;"},
    {"GenerationWdm", "", 1, "init DIO000;echo;out 9 01 n2 84,120;"},
    // An entry point the program never calls is still required.
    {"WdmWithoutInput", "NO_INP", -1, ""},
};

INSTANTIATE_TEST_SUITE_P(Libraries, DioPlugin, testing::ValuesIn(kPluginCases),
                         [](const testing::TestParamInfo<PluginCase>& info) { return info.param.name; });

} // namespace
