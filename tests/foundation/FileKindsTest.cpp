#include "foundation/FileKinds.h"

#include <gtest/gtest.h>

namespace {

TEST(FileKinds, ExtensionsIgnoreLetterCase)
{
    struct Case {
        const char* path;
        int kind;
        bool matches;
    };
    const Case cases[] = {
        {"/x/A.AVI", kFileKindAvi, true},
        {"/x/a.avi.bak", kFileKindAvi, false},
        {"/x/a.Tvr", kFileKindRecordedData, true},
        {"/x/a.tvr", kFileKindAvi, false},
        {"/x/a.bmp", kFileKindBmp, true},
        {"/x/a.JPG", kFileKindJpeg, true},
        {"/x/a.jpeg", kFileKindJpeg, false},
        {"/x/a.tif", kFileKindTiff, true},
        {"/x/a.tiff", kFileKindTiff, false},
        {"/x/a.wmv", kFileKindWmv, true},
        // Kinds without an extension match only paths without one.
        {"/x/layout", kFileKindLayout, true},
        {"/x/layout.avi", kFileKindLayout, false},
        {"/x.avi/layout", kFileKindAvi, false}, // a folder's extension does not count
        {"/x/a.csv", 7, false},
        {"/x/a", 99, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasFileKindExt(c.path, c.kind), c.matches) << c.path << " kind " << c.kind;
}

TEST(FileKinds, NamedTests)
{
    EXPECT_TRUE(IsRecordedDataFile("/d/r.TVR"));
    EXPECT_TRUE(IsAviFile("/d/r.Avi"));
    EXPECT_TRUE(IsBmpFile("/d/r.BMP"));
    EXPECT_TRUE(IsJpegFile("/d/r.jpg"));
    EXPECT_TRUE(IsTiffFile("/d/r.TIF"));
    EXPECT_TRUE(IsWmvFile("/d/r.WMV"));
    EXPECT_FALSE(IsWmvFile("/d/r.avi"));
    EXPECT_TRUE(IsWaveFile("/d/run.ZWF"));
    EXPECT_FALSE(IsWaveFile("/d/run.zwf.tvr"));
    EXPECT_FALSE(IsWaveFile("/d/zwf"));
    EXPECT_EQ(GetFileKindExt(kFileKindLayout), "");
    EXPECT_EQ(GetFileKindExt(-1), "");
}

} // namespace
