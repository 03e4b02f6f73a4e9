// The camera's name, orientation and image-size texts, its play speeds and
// the image trigger as the base answers them.

#include "TestCameraDoc.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::TestCameraDoc;

struct InfoDoc : TestCameraDoc {
    std::string GetHeadNumberText() override { return head; }
    std::string GetCidText() override { return "0012"; }
    std::string GetRecFrameSizeStr() override { return recSize; }
    std::string GetPlayFrameSizeStr() override { return "256x128"; }
    std::string GetRecFrameSizeStr3() override { return "1024x200"; }
    bool IsTableModelOver9999() override { return over9999; }
    std::string GetImageTriggerText() override { return imageTriggerText; }
    int SetImageTrigger(const std::string& text) override
    {
        written.push_back(text);
        return 1;
    }
    int SetCameraPlayRateText(const std::string& text) override
    {
        written.push_back(text);
        return 1;
    }

    std::string head = "---";
    std::string recSize = "640x480";
    bool over9999 = false;
    std::string imageTriggerText = "---";
    std::vector<std::string> written;
};

TEST(InfoTexts, NamesWithAndWithoutTheHead)
{
    InfoDoc doc;
    doc.TableEntry().Nickname = "CAM1";
    EXPECT_EQ(doc.GetNicknameNumberText(), "CAM1");
    doc.head = "2";
    EXPECT_EQ(doc.GetNicknameNumberText(), "CAM1-2");
    EXPECT_EQ(doc.GetModelNameText(), "0012,2");
    EXPECT_EQ(doc.GetTableEntryText(), "");
    doc.TableEntry().SetKind(4);
    EXPECT_EQ(doc.GetTableEntryText(), "G1R4");
}

TEST(InfoTexts, OrientationByNameOnlyWhileConnected)
{
    TestCameraDoc doc;
    EXPECT_EQ(doc.SetOrientationByName("All"), 0);
    EXPECT_EQ(doc.GetOrientationText(), "---");
    EXPECT_EQ(doc.GetRotationTextV3(), "---");
    doc.connected = true;
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"All", "All"}, {"TopBottom", "TopBottom"}, {"LeftRight", "LeftRight"}, {"None", "None"},
        // An unknown name leaves the flags and still answers TRUE.
        {"Sideways", "None"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(doc.SetOrientationByName(c.name), 1) << c.name;
        EXPECT_EQ(doc.GetOrientationText(), c.shown) << c.name;
    }
    EXPECT_EQ(doc.GetRotationTextV3(), "0 ");
}

TEST(InfoTexts, RecordedImageSize)
{
    const struct {
        const char* name;
        const char* recSize;
        int flag;
        bool playData;
        bool over9999;
        int32_t width;
        int32_t height;
    } cases[] = {
        {"Recording", "800x600", 1, true, false, 800, 600},
        {"PlayedImages", "800x600", 0, true, false, 256, 128},
        {"NoPlayDataReadsTheRecording", "800x600", 0, false, false, 800, 600},
        {"Unparsable", "wide", 1, false, false, 640, 480},
        {"ZeroHeight", "800x0", 1, false, false, 640, 480},
        {"TallModelKeepsTheSmallerHeight", "800x600", 1, false, true, 800, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InfoDoc doc;
        doc.recSize = c.recSize;
        doc.SetNoPlayData(!c.playData);
        doc.over9999 = c.over9999;
        int32_t width = 0;
        int32_t height = 0;
        doc.GetRecImageSize(c.flag, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

TEST(InfoTexts, PlaySpeedsAndTheChosenIndex)
{
    InfoDoc doc;
    std::vector<std::string> list;
    EXPECT_EQ(doc.GetPlayRateList(list), 1);
    ASSERT_EQ(list.size(), 24u);
    EXPECT_EQ(list.front(), "-1920/1");
    EXPECT_EQ(list[12], "1/1");
    EXPECT_EQ(list.back(), "1920/1");
    doc.PlayRate().pendingSpeedIndex = 17;
    doc.ApplyPlaySpeedIndex();
    EXPECT_EQ(doc.PlayRate().speedIndex, 17);
    EXPECT_EQ(doc.written, std::vector<std::string>{"17"});
}

TEST(InfoTexts, ImageTriggerOffKeepsItsLevel)
{
    // The base's own answers, not the test family's script.
    struct Doc : InfoDoc {
        bool IsImageTriggerOn() override { return CDevCtlDoc::IsImageTriggerOn(); }
        void TurnImageTriggerOff() override { CDevCtlDoc::TurnImageTriggerOff(); }
    } doc;
    const struct {
        const char* text;
        bool on;
    } cases[] = {{"ON HIGH", true}, {"OFF MID", false}, {"ON", false}, {"---", false}};
    for (const auto& c : cases) {
        doc.imageTriggerText = c.text;
        EXPECT_EQ(doc.IsImageTriggerOn(), c.on) << c.text;
    }
    doc.imageTriggerText = "OFF MID";
    doc.TurnImageTriggerOff();
    EXPECT_TRUE(doc.written.empty());
    doc.imageTriggerText = "ON HIGH";
    doc.TurnImageTriggerOff();
    EXPECT_EQ(doc.written, std::vector<std::string>{"OFF HIGH"});
}

} // namespace
