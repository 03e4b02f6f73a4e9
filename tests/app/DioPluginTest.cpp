// Driver libraries of both interface generations, built by the test from a
// small source and bound the way the card binding looks for them: the 98/PC
// library first, the WDM library when that does not load. The entry points
// are found by name and the two output ports travel in the layout each
// generation uses (the 98/PC port record: ports pointer at byte 0, count at
// byte 8, data pointer at byte 12).

#include "app/PacDio.h"
#include "foundation/DebugTrace.h"
#include "platform/win/DebugOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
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
#ifndef NO_INP
extern "C" long DioInp(intptr_t, void*) { return 0; }
#endif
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
    for (std::string::size_type at = 0; at < define.size();) {
        const auto end = std::min(define.find(' ', at), define.size());
        args.push_back("-D" + define.substr(at, end - at));
        at = end + 1;
    }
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

// What a library of the case is built as; null: no such file, "junk": a
// file that is not a library.
struct PluginCase {
    const char* name;
    const char* apidio; // the 98/PC library's build define
    const char* cdio;   // the WDM library's
    int kind;           // -1: no driver bound
    const char* calls;  // what the bound library saw
    const char* traces; // the binding's traces, module handles as H
};

// Collects the binding's traces with their module handles masked.
class TraceLines {
public:
    TraceLines() : mask_(GetDebugTraceMask())
    {
        SetDebugTraceMask(mask_ | 1u);
        win::InstallDebugSink([this](const std::string& text) { text_ += text; });
    }
    ~TraceLines()
    {
        win::RemoveDebugSink();
        SetDebugTraceMask(mask_);
    }
    std::string Text(const std::string& dir) const
    {
        std::string text = text_;
        for (std::string::size_type at; (at = text.find(dir)) != std::string::npos;)
            text.replace(at, dir.size(), "DIR");
        // A module handle is eight hex digits closing its brackets.
        for (std::string::size_type at = 0; (at = text.find(" )", at)) != std::string::npos; at += 2) {
            if (at < 8 || text.find_first_not_of("0123456789abcdef", at - 8) != at || text[at - 9] != ' ')
                continue;
            text.replace(at - 8, 8, "H");
            at -= 7;
        }
        return text;
    }

private:
    uint32_t mask_;
    std::string text_;
};

std::string Place(const TempDir& dir, const std::string& name, const char* define)
{
    if (define == nullptr)
        return "";
    if (std::string(define) == "junk")
        return dir.write("lib" + name + ".so", "not a shared object").string();
    return BuildPlugin(dir, name, define);
}

class DioPlugin : public testing::TestWithParam<PluginCase> {};

TEST_P(DioPlugin, BindsTheFirstLibraryThatLoadsAndMovesBothPorts)
{
    const PluginCase& c = GetParam();
    TempDir dir;
    const std::string apidio = Place(dir, "Apidio", c.apidio);
    const std::string cdio = Place(dir, "cdio", c.cdio);
    if ((c.apidio && apidio.empty()) || (c.cdio && cdio.empty()))
        GTEST_SKIP() << "no C++ compiler to build the plugin";
    std::string calls;
    std::string traces;
    {
        CVoDuvePacDio dio;
        TraceLines lines;
        dio.Init((dir / "Apidio.dll").string(), (dir / "cdio.dll").string());
        traces = lines.Text(dir.path().string());
        EXPECT_EQ(traces, c.traces);
        if (c.kind < 0) {
            EXPECT_FALSE(dio.Open("DIO000"));
            return;
        }
        EXPECT_EQ(dio.InterfaceKind(), c.kind);
        dio.armPoint = 21;
        ASSERT_TRUE(dio.Open("DIO000"));
        ASSERT_TRUE(dio.WriteSignalsOff());
        calls = Calls(c.kind == 0 ? apidio : cdio);
    }
    EXPECT_EQ(calls, c.calls);
}

const PluginCase kPluginCases[] = {
    {"Generation98", "GEN98", "", 0, "open DIO000;echo 01 n2 18,52;out 01 n2 16,52;",
     "INFORMATION: Term ( H )\nINFORMATION: Init ( DIR/Apidio.dll : DIR/cdio.dll )\n"
     "INFORMATION: Init1 ( DIR/Apidio.dll = H )\nINFORMATION: API-DIO(98/PC) Get function address success !!\n"},
    {"GenerationWdm", nullptr, "", 1, "init DIO000;echo;out 9 01 n2 84,120;",
     "INFORMATION: Term ( H )\nINFORMATION: Init ( DIR/Apidio.dll : DIR/cdio.dll )\nINFORMATION: Term ( H )\n"
     "WARNING: Init1 LoadLibrary ( DIR/Apidio.dll = 126 )\nINFORMATION: Init2 ( DIR/cdio.dll = H )\n"
     "INFORMATION: API-DIO(WDM) Get function address success !!\n"},
    // A 98/PC library without an entry point the program never calls is
    // freed, and the WDM library is bound instead.
    {"Apidio98WithoutInput", "GEN98 NO_INP", "", 1, "init DIO000;echo;out 9 01 n2 84,120;",
     "INFORMATION: Term ( H )\nINFORMATION: Init ( DIR/Apidio.dll : DIR/cdio.dll )\n"
     "INFORMATION: Init1 ( DIR/Apidio.dll = H )\nINFORMATION: Term ( H )\n"
     "INFORMATION: Init2 ( DIR/cdio.dll = H )\nINFORMATION: API-DIO(WDM) Get function address success !!\n"},
    {"WdmWithoutInput", nullptr, "NO_INP", -1, "",
     "INFORMATION: Term ( H )\nINFORMATION: Init ( DIR/Apidio.dll : DIR/cdio.dll )\nINFORMATION: Term ( H )\n"
     "WARNING: Init1 LoadLibrary ( DIR/Apidio.dll = 126 )\nINFORMATION: Init2 ( DIR/cdio.dll = H )\n"
     "INFORMATION: Term ( H )\n"},
    {"NeitherLibrary", nullptr, nullptr, -1, "",
     "INFORMATION: Term ( H )\nINFORMATION: Init ( DIR/Apidio.dll : DIR/cdio.dll )\nINFORMATION: Term ( H )\n"
     "WARNING: Init1 LoadLibrary ( DIR/Apidio.dll = 126 )\nINFORMATION: Term ( H )\n"
     "WARNING: Init2 LoadLibrary ( DIR/cdio.dll = 126 )\n"},
    {"FilesThatAreNoLibraries", "junk", "junk", -1, "",
     "INFORMATION: Term ( H )\nINFORMATION: Init ( DIR/Apidio.dll : DIR/cdio.dll )\nINFORMATION: Term ( H )\n"
     "WARNING: Init1 LoadLibrary ( DIR/Apidio.dll = 193 )\nINFORMATION: Term ( H )\n"
     "WARNING: Init2 LoadLibrary ( DIR/cdio.dll = 193 )\n"},
};

INSTANTIATE_TEST_SUITE_P(Libraries, DioPlugin, testing::ValuesIn(kPluginCases),
                         [](const testing::TestParamInfo<PluginCase>& info) { return info.param.name; });

} // namespace
