// Version tests of the outside components and the gates that lower the
// conversion method.

#include "FakeComponentVersions.h"
#include "app/VersionGates.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionGates, DottedVersions)
{
    struct Case {
        const char* installed;
        const char* required;
        bool atLeast;
    };
    const Case cases[] = {
        {"1.0.1.1", "1.0.1.1", true},  {"1.0.1.2", "1.0.1.1", true},  {"1.0.0.9", "1.0.1.1", false},
        {"2.0", "1.9.9.9", true},      {"1.0.10.0", "1.0.9.0", true}, {"", "", true},
        // A missing part counts as 0: an older three-part version is older.
        {"1.0.1", "1.0.1.1", false},   {"1.0.1", "1.0.1.0", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsVersionAtLeast(c.installed, c.required), c.atLeast) << c.installed << " vs " << c.required;
}

TEST(VersionGates, FileVersions)
{
    struct Case {
        const char* name;
        std::array<uint16_t, 4> file;
        const char* required;
        bool atLeast;
    };
    const Case cases[] = {
        {"newer major", {5, 0, 0, 0}, "4.0.7.63", true},
        {"equal", {4, 0, 7, 63}, "4.0.7.63", true},
        {"older last part", {4, 0, 7, 62}, "4.0.7.63", false},
        {"older minor", {3, 9, 9, 99}, "4.0.7.63", false},
        {"three required parts", {9, 9, 9, 9}, "4.0.7", false},
    };
    for (const Case& c : cases) {
        FakeComponentVersions v;
        v.files["/lib/x.so"] = c.file;
        EXPECT_EQ(IsFileVersionAtLeast(c.required, "/lib/x.so", v), c.atLeast) << c.name;
    }
    FakeComponentVersions none;
    EXPECT_FALSE(IsFileVersionAtLeast("1.0.0.0", "/lib/missing.so", none));
}

TEST(VersionGates, ConverterLibraryBesideTheServer)
{
    EXPECT_EQ(GetConverterLibPath("/opt/conv/KT_TVRS_FC.dll"), "/opt/conv/ZADavi.dll");
    EXPECT_EQ(GetConverterLibPath(""), "ZADavi.dll");
}

struct GateCase {
    const char* name;
    bool zadavi, converter; // installed at the required version
    int method;
    int lowered;
    const char* text; // the box's text
};

class Gates : public testing::TestWithParam<GateCase> {};

TEST_P(Gates, LowerTheMethodAndCollectOneText)
{
    const GateCase& c = GetParam();
    FakeComponentVersions v = FakeComponentVersions::Installed(
        c.converter ? std::array<uint16_t, 4>{4, 0, 7, 63} : std::array<uint16_t, 4>{4, 0, 7, 62},
        c.zadavi ? std::array<uint16_t, 4>{1, 3, 2, 0} : std::array<uint16_t, 4>{1, 3, 1, 9});
    int method = c.method;
    const VersionGateResult result = ApplyVersionGates(method, v);
    EXPECT_EQ(method, c.lowered);
    EXPECT_EQ(result.zadaviPassed, c.zadavi);
    EXPECT_EQ(result.converterPassed, c.converter);
    EXPECT_EQ(result.text, c.text);
}

const GateCase kGateCases[] = {
    {"BothPass", true, true, 9, 9, ""},
    // The first warning always ends with a line break before the second.
    {"ZadaviOldMethodUnaffected", false, true, 8, 8, "Could not use Method B(B2).\n"},
    {"ZadaviOldMethodB2", false, true, 6, 2, "Could not use Method B(B2).\nchanges into B(B1).\n"},
    {"ZadaviOldMethod5", false, true, 5, 2, "Could not use Method B(B2).\nchanges into B(B1).\n"},
    {"ConverterOldMethodD3", true, false, 10, 4, "Could not use Method D(D2).\nchanges into D(D1)."},
    {"BothOldMethodD2", false, false, 8, 4,
     "Could not use Method B(B2).\nCould not use Method D(D2).\nchanges into D(D1)."},
    {"BothOldMethodB3", false, false, 9, 2,
     "Could not use Method B(B2).\nchanges into B(B1).\nCould not use Method D(D2)."},
};

INSTANTIATE_TEST_SUITE_P(Components, Gates, testing::ValuesIn(kGateCases),
                         [](const testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST(VersionGates, NoConverterRegisteredFailsBothGates)
{
    FakeComponentVersions v;
    v.serverPath.clear();
    int method = 7;
    const VersionGateResult result = ApplyVersionGates(method, v);
    EXPECT_FALSE(result.zadaviPassed);
    EXPECT_FALSE(result.converterPassed);
    EXPECT_EQ(method, 4);
}

} // namespace
