// The segment records: built from a file document, a camera document that
// keeps memory segments, or nothing; an item record re-reads its document
// when copied.

#include "app/CamSegInfo.h"

#include <gtest/gtest.h>

namespace {

struct FakeDocument : CamSegDocument {
    bool camera = false;
    int32_t rate = 500;
    int32_t width = 640, height = 480;
    SBILIST blocks;

    SBILIST GetBlockList() const override { return blocks; }
    int32_t GetRecordRate() const override { return rate; }
    bool GetImageSize(int32_t& w, int32_t& h) const override
    {
        w = width;
        h = height;
        return true;
    }
    bool IsSegmentedCamera() const override { return camera; }
    std::string GetPlayFrameSizeStr() const override { return "1024 x 512"; }
    int PlayDataValue() const override { return 7; }
    bool IsPlayDataValid() const override { return false; }
};

TEST(CamSegInfoTest, AFileDocumentGivesItsSizeAndIsValid)
{
    FakeDocument doc;
    doc.blocks.mode = 2;
    const CCamSegInfo info(&doc, 3);
    EXPECT_EQ(info.frameSizeText, "640x480");
    EXPECT_EQ(info.playValue, 0);
    EXPECT_EQ(info.validFlag, 1);
    EXPECT_EQ(info.recordRate, 500);
    EXPECT_EQ(info.blocks.mode, 2);
    EXPECT_EQ(info.segment, 3);
}

TEST(CamSegInfoTest, ASegmentedCameraGivesItsOwnAnswers)
{
    FakeDocument doc;
    doc.camera = true;
    const CCamSegInfo info(&doc, 1);
    EXPECT_EQ(info.frameSizeText, "1024 x 512");
    EXPECT_EQ(info.playValue, 7);
    EXPECT_EQ(info.validFlag, 0);
}

TEST(CamSegInfoTest, WithoutADocumentOnlyTheSegment)
{
    const CCamSegInfo info(nullptr, 4);
    EXPECT_EQ(info.segment, 4);
    EXPECT_EQ(info.frameSizeText, "");
    EXPECT_EQ(info.blocks.GetBlockCount(), 0);
    EXPECT_EQ(info.spare, 0);
}

TEST(CamSegInfoTest, CopyingAnItemReadsItsDocumentAgain)
{
    FakeDocument doc;
    const CItemData item(&doc, 2, SBILIST(), 30, 1, 0, 9, "1x1");
    EXPECT_EQ(item.frameSizeText, "1x1");
    EXPECT_EQ(item.spare, 9);
    doc.width = 320;
    const CItemData copy(item);
    EXPECT_EQ(copy.frameSizeText, "320x480");
    EXPECT_EQ(copy.recordRate, 500);
    EXPECT_EQ(copy.spare, 0);
    EXPECT_EQ(copy.segment, 2);
    EXPECT_EQ(copy.document, &doc);
}

} // namespace
