// The report library is opened on first use: every function comes from the
// one file, and a file that is missing or is some other library gives no
// table at all, with the reason.

#include "BuiltPagesmith.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(PagesmithLoad, TheBuiltLibraryGivesEveryFunctionAndWorks)
{
    const PagesmithApi api = BuiltPagesmith();
    ASSERT_TRUE(api.Initialize);
    const void* const* slots = reinterpret_cast<const void* const*>(&api);
    for (size_t i = 0; i < sizeof api / sizeof(void*); ++i)
        EXPECT_NE(slots[i], nullptr) << "function " << i;
    EXPECT_EQ(api.Initialize(), PGS_S_OK);
    PGS_HANDLE setting = api.SettingCreate();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(api.SettingSetLayout(setting, 1), PGS_S_OK);
    api.SettingDelete(setting);
    api.Uninitialize();
    // A second open hands out the same functions.
    EXPECT_EQ(LoadPagesmith(BuiltPagesmithFile()).LayoutCreate, api.LayoutCreate);
}

TEST(PagesmithLoad, AFileThatIsNoReportLibraryGivesNoTable)
{
    testing_support::TempDir dir;
    std::ofstream(dir / "libPagesmith.so") << "not a library";
    struct Case {
        const char* name;
        std::filesystem::path file;
        const char* reasonHas;
    };
    const Case cases[] = {
        {"missing file", dir / "absent" / "libPagesmith.so", "absent"},
        {"not a library", dir / "libPagesmith.so", "libPagesmith.so"},
        {"another library", BuiltPagesmithFile().parent_path() / "libvarir_platform.so", "PGS_Initialize missing"},
    };
    for (const Case& c : cases) {
        std::string error;
        const PagesmithApi api = LoadPagesmith(c.file, &error);
        EXPECT_EQ(api.Initialize, nullptr) << c.name;
        EXPECT_EQ(api.FinishExport, nullptr) << c.name;
        EXPECT_NE(error.find(c.reasonHas), std::string::npos) << c.name << ": " << error;
    }
}

} // namespace
