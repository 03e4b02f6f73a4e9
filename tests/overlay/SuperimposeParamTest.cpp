#include "overlay/SpiParam.h"

#include "platform/win/Profile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::TempDir;

TEST(SpiParam, DefaultShowsEveryItemAndOutOfRangeReadsZero)
{
    CSpiParam param;
    for (int i = 0; i < CSpiParam::kItemCount; ++i)
        EXPECT_EQ(param.GetItem(i), 1) << i;
    EXPECT_EQ(param.GetItem(10), 0);
    EXPECT_EQ(param.GetItem(-1), 0);
}

TEST(SpiParam, SetDefaultRestoresEqualityWithAFreshObject)
{
    CSpiParam param;
    const int zero = 0;
    const int big = 256;
    param.SetItem(3, &zero);
    param.SetItem(9, &big);
    param.SetItem(10, &zero); // ignored
    param.SetItem(-1, &zero); // ignored
    EXPECT_EQ(param.GetItem(3), 0);
    EXPECT_EQ(param.GetItem(9), 256);
    EXPECT_FALSE(param == CSpiParam());
    param.SetDefault();
    EXPECT_TRUE(param == CSpiParam());
}

TEST(SpiParam, ReadChangesOnlyTheKeysPresent)
{
    TempDir dir;
    auto ini = dir.write("VARIR.ini", "[SPI_CUSTOM]\nSI_CID=0\n[OTHER]\nSI_ID=0\n");
    CSpiParam param;
    ASSERT_EQ(param.Read(ini.string(), "SPI_CUSTOM"), 1);
    for (int i = 0; i < CSpiParam::kItemCount; ++i)
        EXPECT_EQ(param.GetItem(i), i == CSpiParam::kCid ? 0 : 1) << CSpiParam::Keys()[static_cast<size_t>(i)];
}

TEST(SpiParam, ReadParsesValuesAsProfileIntegers)
{
    TempDir dir;
    auto ini = dir.write("VARIR.ini", "[SPI_CUSTOM]\nSI_ID=12abc\nSI_SCENE=abc\nSI_TRIGGER=-3\n");
    CSpiParam param;
    ASSERT_EQ(param.Read(ini.string(), "SPI_CUSTOM"), 1);
    EXPECT_EQ(param.GetItem(CSpiParam::kId), 12);
    EXPECT_EQ(param.GetItem(CSpiParam::kScene), 0);
    EXPECT_EQ(param.GetItem(CSpiParam::kTrigger), -3);
}

TEST(SpiParam, EmptySectionOrPathNeitherReadsNorWrites)
{
    TempDir dir;
    auto ini = dir.write("VARIR.ini", "[SPI_CUSTOM]\nSI_ID=0\n");
    CSpiParam param;
    EXPECT_EQ(param.Read(ini.string(), ""), 0);
    EXPECT_EQ(param.Read("", "SPI_CUSTOM"), 0);
    EXPECT_EQ(param.GetItem(CSpiParam::kId), 1);
    EXPECT_EQ(param.Write(ini.string(), ""), 0);
    EXPECT_EQ(param.Write("", "SPI_CUSTOM"), 0);
    EXPECT_EQ(TempDir::read(ini), "[SPI_CUSTOM]\nSI_ID=0\n");
}

TEST(SpiParam, WriteKeepsKeyOrderAndOtherLinesAndReadsBack)
{
    TempDir dir;
    auto ini = dir.write("VARIR.ini", "[CONVERSION]\nSI_TYPE=3\n");
    CSpiParam param;
    const int values[] = {0, 1, 256, -7, 1, 0, 1, 2, 1, 0};
    for (int i = 0; i < CSpiParam::kItemCount; ++i)
        param.SetItem(i, &values[i]);
    ASSERT_EQ(param.Write(ini.string(), "SPI_CUSTOM"), 1);
    EXPECT_EQ(TempDir::read(ini), "[CONVERSION]\nSI_TYPE=3\n[SPI_CUSTOM]\n"
                                  "SI_ID=0\nSI_SCENE=1\nSI_TRIGGER=256\nSI_TRIGGER_TIME=-7\nSI_FRAME=1\n"
                                  "SI_NICKNAME=0\nSI_CID=1\nSI_REC_RATE=2\nSI_SHUTTER=1\nSI_DEV_TYPE=0\n");
    CSpiParam back;
    ASSERT_EQ(back.Read(ini.string(), "SPI_CUSTOM"), 1);
    EXPECT_TRUE(back == param);
}

TEST(SpiParam, FailedWriteReportsFailure)
{
    TempDir dir;
    CSpiParam param;
    EXPECT_EQ(param.Write((dir / "missing" / "VARIR.ini").string(), "SPI_CUSTOM"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

} // namespace
