#include "TvrsFixtures.h"
#include "app/ComponentVersions.h"
#include "app/ConverterServerLoader.h"
#include "app/VersionGates.h"
#include "obrLib/utility/obrException.h"
#include "outside/tvrs/ConverterEvents.h"
#include "platform/com/DispatchDriver.h"
#include "platform/win/Registry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The server as the program finds it: the library in the program folder,
// at the path the class key names.
std::string ServerPath()
{
    const char* bin = std::getenv("VARIR_BIN_DIR");
    return bin ? (std::filesystem::path(bin) / "libKT_TVRS_FC.so").string() : std::string();
}

class LoadedServerVersions : public InstalledComponentVersions {
public:
    std::string ConverterServerPath() const override { return ServerPath(); }
};

TEST(ServerLibrary, LoadsRegistersItsClassAndPassesTheStartUpVersionGates)
{
    if (ServerPath().empty() || !std::filesystem::exists(ServerPath()))
        GTEST_SKIP() << "the server library is not built";
    ASSERT_TRUE(LoadConverterServer(ServerPath()));
    EXPECT_TRUE(LoadConverterServer(ServerPath())) << "a second load changes nothing";

    int method = 7;
    const VersionGateResult gates = ApplyVersionGates(method, LoadedServerVersions());
    EXPECT_TRUE(gates.zadaviPassed);
    EXPECT_TRUE(gates.converterPassed);
    EXPECT_EQ(gates.text, "");
    EXPECT_EQ(method, 7);

    testing_support::TempDir dir;
    const std::string path = (dir / "rec.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, tvrsfix::Options{}).empty());
    com::DispatchDriver driver;
    ASSERT_TRUE(driver.CreateDispatch("KT_TVRS_FC.KT_TVRS_FC"));
    driver.InvokeHelper(1, com::DISPATCH_METHOD, com::VT_EMPTY, nullptr, {com::VTS_BSTR}, path);
    std::string type;
    driver.GetProperty(4, com::VT_BSTR, &type);
    EXPECT_EQ(type, "kt7");
    // The server's own error records and its event source reach the program
    // across the library boundary.
    try {
        driver.InvokeHelper(116, com::DISPATCH_METHOD, com::VT_EMPTY, nullptr, {com::VTS_I4, com::VTS_I4}, 0, 999);
        FAIL() << "selected a frame the file lacks";
    } catch (const obrException& e) {
        EXPECT_EQ(e.nErr_, 3);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<tvrs::ConverterEvents>(driver.Dispatch()));
}

TEST(ServerLibrary, TheShippedRegistryNamesTheLibraryBesideTheProgram)
{
    if (ServerPath().empty())
        GTEST_SKIP() << "VARIR_BIN_DIR not set";
    // The class key's default value, with the program folder left as the
    // placeholder the registry file uses for it.
    const std::string registry =
        testing_support::TempDir::read(std::filesystem::path(ServerPath()).parent_path() / "registry.reg");
    const std::string key = "[HKEY_CLASSES_ROOT\\CLSID\\{2038FB37-B369-46F8-99B5-21E1C0B1FE3E}\\InprocServer32]\n"
                            "@=\"%PROGRAM_FOLDER%/libKT_TVRS_FC.so\"";
    EXPECT_NE(registry.find(key), std::string::npos);

    // Read back as the start-up reads it, the value names the library.
    std::string text = registry;
    const std::string placeholder = "%PROGRAM_FOLDER%";
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder))
        text.replace(at, placeholder.size(), std::filesystem::path(ServerPath()).parent_path().string());
    ASSERT_TRUE(win::LoadRegistryText(text).errors.empty());
    EXPECT_EQ(InstalledComponentVersions().ConverterServerPath(), ServerPath());
    win::LoadRegistryText("");
}

TEST(ServerLibrary, AnEmptyOrWrongPathLoadsNothing)
{
    EXPECT_FALSE(LoadConverterServer(""));
    EXPECT_FALSE(LoadConverterServer("/nonexistent/libKT_TVRS_FC.so"));
}

} // namespace
