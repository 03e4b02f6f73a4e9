// The digital I/O binding: DioSetting.ini's points and on-levels, the
// output bits, and what reaches the driver on open and when the signals go off.

#include "FakeDioDriver.h"
#include "app/PacDio.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TempDir;

struct SettingsCase {
    const char* name;
    const char* ini;
    bool read;
    int armPoint, validPoint, armOn, validOn;
};

class DioSettings : public testing::TestWithParam<SettingsCase> {};

TEST_P(DioSettings, PointsAndLevels)
{
    const SettingsCase& c = GetParam();
    TempDir dir;
    const auto path = dir.write("DioSetting.ini", c.ini);
    CVoDuvePacDio dio;
    EXPECT_EQ(dio.ReadSettings(path.string()), c.read);
    EXPECT_EQ(dio.armPoint, c.armPoint);
    EXPECT_EQ(dio.validPoint, c.validPoint);
    EXPECT_EQ(dio.armOnLevel, c.armOn);
    EXPECT_EQ(dio.validOnLevel, c.validOn);
}

const SettingsCase kSettingsCases[] = {
    {"NoDevice", "[DIO]\nARM_PORT=25\nARM_PORT_ON=0\n", false, -1, -1, 1, 1},
    {"ArmLowActive", "[DIO]\nDEVNAME=DIO000\nARM_PORT=25\nARM_PORT_ON=0\n", true, 25, -1, 0, 1},
    {"OnLevelMissingIsHigh", "[DIO]\nDEVNAME=DIO000\nARM_PORT=20\nVALID_PORT=37\n", true, 20, 37, 1, 1},
    {"PointBelowPort0", "[DIO]\nDEVNAME=DIO000\nARM_PORT=19\nARM_PORT_ON=0\n", true, -1, -1, 1, 1},
    {"PointBetweenPorts", "[DIO]\nDEVNAME=DIO000\nARM_PORT=28\nVALID_PORT=30\nVALID_PORT_ON=0\n", true, -1, 30, 1,
     0},
    {"PointAbovePort1", "[DIO]\nDEVNAME=DIO000\nVALID_PORT=38\n", true, -1, -1, 1, 1},
    {"MissingFile", "", false, -1, -1, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Keys, DioSettings, testing::ValuesIn(kSettingsCases),
                         [](const testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

TEST(PacDio, ArmOnLevelZeroClearsItsBitWhenOn)
{
    auto log = std::make_shared<FakeDioLog>();
    CVoDuvePacDio dio(std::make_unique<FakeDioDriver>(log));
    ASSERT_TRUE(dio.Open("DIO000"));
    ASSERT_TRUE(dio.SetPoint(25, true));
    EXPECT_EQ(dio.OutputBytes()[0], 0x20);
    EXPECT_EQ(dio.GetPoint(25), 1);
    ASSERT_TRUE(dio.SetPoint(25, false));
    EXPECT_EQ(dio.OutputBytes()[0], 0x00);
    ASSERT_TRUE(dio.SetPoint(33, true));
    EXPECT_EQ(dio.OutputBytes()[1], 0x08);
    EXPECT_FALSE(dio.SetPoint(28, true));
    EXPECT_FALSE(dio.SetPoint(19, true));
    // Inputs are never read: point 12 (bit 10 of the input word) stays 0.
    EXPECT_EQ(dio.GetPoint(12), 0);
    EXPECT_TRUE(log->writes.empty()) << "SetPoint must not write to the card";
}

TEST(PacDio, OpenReadsTheCardBackSoTheFirstWriteKeepsItsStates)
{
    auto log = std::make_shared<FakeDioLog>();
    CVoDuvePacDio dio(std::make_unique<FakeDioDriver>(log, std::array<uint8_t, 2>{0x5A, 0x81}));
    ASSERT_TRUE(dio.Open("DIO000"));
    ASSERT_TRUE(dio.WriteOutputs());
    ASSERT_EQ(log->writes.size(), 1u);
    EXPECT_EQ(log->writes[0], (std::array<uint8_t, 2>{0x5A, 0x81}));
}

TEST(PacDio, SignalsOffFollowTheirOnLevels)
{
    auto log = std::make_shared<FakeDioLog>();
    CVoDuvePacDio dio(std::make_unique<FakeDioDriver>(log, std::array<uint8_t, 2>{0x00, 0xFF}));
    dio.armPoint = 25;
    dio.armOnLevel = 0; // off is a set bit
    dio.validPoint = 31;
    dio.validOnLevel = 1; // off is a cleared bit
    ASSERT_TRUE(dio.Open("DIO000"));
    ASSERT_TRUE(dio.WriteSignalsOff());
    ASSERT_EQ(log->writes.size(), 1u);
    EXPECT_EQ(log->writes[0], (std::array<uint8_t, 2>{0x20, 0xFD}));
}

TEST(PacDio, FailuresWithoutDriverOrDevice)
{
    CVoDuvePacDio none;
    EXPECT_FALSE(none.Open("DIO000"));
    EXPECT_FALSE(none.WriteOutputs());
    EXPECT_FALSE(none.SetPoint(20, true));
    EXPECT_FALSE(none.WriteSignalsOff());

    auto log = std::make_shared<FakeDioLog>();
    CVoDuvePacDio refused(std::make_unique<FakeDioDriver>(log, std::array<uint8_t, 2>{0, 0}, 3));
    EXPECT_FALSE(refused.Open("DIO000"));
    EXPECT_EQ(refused.TraceText(), "ERROR: Open [1] ( 3 )\n");
    EXPECT_FALSE(refused.WriteOutputs());
    EXPECT_FALSE(refused.Close());
    EXPECT_EQ(log->closes, 0);
}

TEST(PacDio, DestructorClosesAnOpenDevice)
{
    auto log = std::make_shared<FakeDioLog>();
    {
        CVoDuvePacDio dio(std::make_unique<FakeDioDriver>(log));
        ASSERT_TRUE(dio.Open("DIO000"));
        EXPECT_FALSE(dio.Open("DIO000")) << "a second open while open";
    }
    EXPECT_EQ(log->closes, 1);
}

TEST(DioSettingPath, BesideTheProgram)
{
    TempDir dir;
    EXPECT_EQ(GetDioSettingPath(dir.path().string() + "/"), dir.path().string() + "/DioSetting.ini");
    EXPECT_EQ(GetDioSettingPath(dir.path().string()), dir.path().string() + "/DioSetting.ini");
    EXPECT_EQ(GetDioSettingPath(std::string()), "");
}

} // namespace
