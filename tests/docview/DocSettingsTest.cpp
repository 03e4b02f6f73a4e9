// The application settings a document reads and writes.

#include "DocTestKinds.h"
#include "DocTestPorts.h"

#include <gtest/gtest.h>

namespace {

TEST(DocSettings, DefaultsWithoutTheApplication)
{
    const DocSettingsPort& s = CBNLightDoc::AppSettings();
    EXPECT_EQ(s.GetPlayRateText(), "15");
    EXPECT_FALSE(s.GetDispTime100ns());
    const WaveCreatorSettings creator = s.GetWaveCreatorSettings();
    EXPECT_FALSE(creator.create);
    EXPECT_EQ(creator.programPath, "DUvaz.exe");
    EXPECT_EQ(creator.waitMilliseconds, 30000u);
    EXPECT_EQ(creator.pollMilliseconds, 30u);
    TestDoc doc;
    EXPECT_EQ(doc.FrameCounter(), 0);
}

TEST(DocSettings, NewDocumentCopiesTheApplicationsSettings)
{
    FakeSettings settings;
    settings.conversion.codecFourcc = 0x47504A4D; // "MJPG"
    settings.conversion.values = {1, 2, 3, 4};
    settings.conversion.codecText = "state";
    settings.conversion.codecName = "stale name";
    settings.defConvTypeExt = "avi";
    for (int setting : {0, 1, 2}) {
        settings.frameCounter = setting;
        TestDoc doc;
        EXPECT_EQ(doc.FrameCounter(), setting == 1 ? 1 : 0) << setting;
        EXPECT_EQ(doc.CodecName(), "MJPEG");
        EXPECT_EQ(doc.CodecFourcc(), 0x47504A4Du);
        EXPECT_EQ(doc.CodecText(), "state");
        EXPECT_EQ(doc.ConvValue(3), 4);
        EXPECT_EQ(doc.ConvTypeExt(), "avi");
    }
    settings.conversion.values[0] = 0; // no built-in codec: the copied name stays
    EXPECT_EQ(TestDoc().CodecName(), "stale name");
}

TEST(DocSettings, DocumentWritesBackWhatNewDocumentsTake)
{
    FakeSettings settings;
    TestDoc doc;
    doc.SetFrameCounterMode(1);
    EXPECT_EQ(settings.frameCounter, 1);
    doc.SetFrameCounterMode(3);
    EXPECT_EQ(doc.GetFrameCounterMode(), 3);
    EXPECT_EQ(settings.frameCounter, 0);
    doc.SetSiFontSizeType(2);
    EXPECT_EQ(doc.GetSiFontSizeType(), 2);
    EXPECT_EQ(settings.siFontSizeType, 2);
}

TEST(DocSettings, DisplayTimeTextsFollowTheOption)
{
    FakeSettings settings;
    TestDoc doc;
    doc.Load(SBILIST(0, "2/0 200101120000 123 456 789 0.9/1 200101120001 000 000 20.29", 1));
    doc.SetCurFrame({1, 22});
    const std::string plain = doc.GetTimeText();
    EXPECT_EQ(doc.GetDisplayTimeText(), plain);
    EXPECT_EQ(doc.GetBlockDisplayTimeText(0), doc.GetBlockDateTimeText(0));
    settings.dispTime100ns = true;
    EXPECT_EQ(doc.GetTimeText(), plain); // always the plain layout
    EXPECT_EQ(doc.GetDisplayTimeText(), doc.GetTriggerTimeText(1, 6));
    EXPECT_EQ(doc.GetBlockDisplayTimeText(0), doc.GetTriggerTimeText(0, 6));
    EXPECT_NE(doc.GetBlockDisplayTimeText(0), doc.GetBlockDateTimeText(0));
}

TEST(DocSettings, MarkSignOnlyWhenTheOptionIsOn)
{
    FakeSettings settings;
    TestDoc doc;
    doc.SetImageMarks("4 9");
    EXPECT_FALSE(doc.IsImageMarked({0, 4}));
    settings.showFrameMark = true;
    EXPECT_TRUE(doc.IsImageMarked({0, 4}));
    EXPECT_FALSE(doc.IsImageMarked({0, 5}));
    EXPECT_FALSE(doc.IsImageMarked({1, 4}));
}

} // namespace
