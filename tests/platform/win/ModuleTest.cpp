#include "platform/win/Module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

using namespace win;

static int CodeOfThisProgram()
{
    return 1;
}

TEST(Module, ProgramPathIsTheRealExecutable)
{
    const auto path = ProgramPath();
    ASSERT_TRUE(path.is_absolute());
    EXPECT_EQ(path.filename(), "test_platform_win");
    EXPECT_EQ(ProgramFolder(), path.parent_path());
    // The address of code in this program gives the program, whatever the
    // current folder or the name it was started by.
    EXPECT_EQ(ModulePath(reinterpret_cast<const void*>(&CodeOfThisProgram)), path);
    // The platform layer itself answers with its shared library.
    EXPECT_EQ(ModulePath(reinterpret_cast<const void*>(&ProgramPath)).filename(), "libvarir_platform.so");
    EXPECT_TRUE(ModulePath(nullptr).empty());
}

TEST(Module, LibraryNamesMapIntoTheProgramFolder)
{
    const auto folder = ProgramFolder();
    struct Case {
        const char* name;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"CudaBridge2.dll", folder / "libCudaBridge2.so"},
        {"Motrace.DLL", folder / "libMotrace.so"},
        {"Apidio", folder / "libApidio.so"},
        {"addins/Wavport.adm", folder / "addins" / "Wavport.adm"},
        {"libTONIX.so", folder / "libTONIX.so"},
        {"/opt/cuda/lib/libcudart.so", "/opt/cuda/lib/libcudart.so"},
        {"/opt/x/Fake.dll", "/opt/x/libFake.so"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LibraryPathFor(c.name), c.expected) << c.name;
}

TEST(Module, LoadsByAbsolutePathOnly)
{
    // The C maths library, by the path it is loaded from in this process.
    double (*cosine)(double) = &std::cos;
    const auto libm = ModulePath(reinterpret_cast<const void*>(cosine));
    ASSERT_TRUE(libm.is_absolute());
    {
        Library lib(libm);
        ASSERT_TRUE(lib.IsLoaded()) << LastLibraryError();
        const auto fn = lib.Function<double (*)(double)>("cos");
        ASSERT_NE(fn, nullptr);
        EXPECT_DOUBLE_EQ(fn(0.0), 1.0);
        EXPECT_EQ(lib.Symbol("no_such_symbol_here"), nullptr);
        Library moved(std::move(lib));
        EXPECT_FALSE(lib.IsLoaded());
        EXPECT_TRUE(moved.IsLoaded());
    }
    // A bare name is looked for beside the program, never on the search path.
    EXPECT_EQ(LoadLibrary("libm.so.6"), nullptr);
    EXPECT_EQ(LoadLibrary(std::filesystem::path("libm.so.6")), nullptr);
    EXPECT_FALSE(LastLibraryError().empty());
    EXPECT_EQ(FreeLibrary(nullptr), FALSE);
}
