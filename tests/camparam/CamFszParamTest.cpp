// A camera's frame-size setting read from and applied to a camera document,
// the change list, and the once-per-camera check.

#include "FakeCameraDoc.h"

#include "camparam/CSameDataCheck.h"
#include "camparam/CamFszParam.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

FakeCameraDoc ListedSizeDoc()
{
    FakeCameraDoc doc;
    doc.texts = {{"rate", "500"}, {"size", "640x480"}, {"shutter", "1/1000"}};
    return doc;
}

TEST(CamFszParam, TextsAndNumbersDescribeTheSameSetting)
{
    const CamFszParam a(0, "500*", "640x480*", "1/500");
    EXPECT_EQ(a.m_rate, 500);
    EXPECT_EQ(a.m_width, 640);
    EXPECT_EQ(a.m_height, 480);
    const CamFszParam b(1, 250, 320, 240, "s");
    EXPECT_EQ(b.m_rateText, "250");
    EXPECT_EQ(b.m_sizeText, "320x240");

    CamFszParam c = b;
    c.SetSizeText("1280");
    EXPECT_EQ(c.m_width, 1280);
    EXPECT_EQ(c.m_height, 240) << "a field that does not read keeps its value";
    c.SetRateText("abc");
    EXPECT_EQ(c.m_rate, 0);
}

TEST(CamFszParam, ReadFromDocListedAndCustom)
{
    FakeCameraDoc doc = ListedSizeDoc();
    CamFszParam listed;
    ASSERT_TRUE(listed.ReadFromDoc(&doc));
    EXPECT_EQ(listed.m_custom, 0);
    EXPECT_EQ(listed.m_sizeText, "640x480");
    EXPECT_EQ(listed.m_shutterText, "1/1000");
    EXPECT_FALSE(listed.ReadFromDoc(nullptr));

    doc.customActive = true;
    doc.customRate = 2000;
    doc.customWidth = 512;
    doc.customHeight = 256;
    doc.texts["rate"] = "2000*";
    doc.texts["size"] = "512x256*";
    CamFszParam custom;
    custom.ReadFromDoc(&doc);
    EXPECT_EQ(custom.m_custom, 1);
    EXPECT_EQ(custom.m_rateText, "2000");
    EXPECT_EQ(custom.m_sizeText, "512x256");

    CamFszParam_Ex ex;
    ex.ReadFromDoc(&doc);
    EXPECT_EQ(ex.m_sizeText, "512x256*");
    EXPECT_EQ(ex.m_height, 256);
    EXPECT_EQ(ex.m_sizeMode, 0);
    EXPECT_TRUE(ex.IsCustomSize());
    EXPECT_EQ(ex.m_custom, 0);
}

TEST(CamFszParam, CustomSizeReadAndSetOnSeveralValues)
{
    FakeCameraDoc doc = ListedSizeDoc();
    doc.customRate = 2000;
    doc.customWidth = 512;
    doc.customHeight = 256;
    CamFszParam custom(0, "500", "640x480", "old");
    ASSERT_TRUE(custom.ReadCustomFromDoc(&doc));
    EXPECT_TRUE(custom.IsEqual(CamFszParam(1, 2000, 512, 256, "1/1000")))
        << "the custom size whether or not the camera runs it, the texts formatted from it";
    EXPECT_EQ(custom.m_sizeText, "512x256");
    const CamFszParam before = custom;
    EXPECT_FALSE(custom.ReadCustomFromDoc(nullptr));
    EXPECT_TRUE(custom.IsEqual(before)) << "no document: nothing read";

    CamFszParam a;
    CamFszParam_Ex b;
    CamFszParam untouched(0, "60", "64x64", "s");
    std::vector<CamFszParam*> both = {&a, &b};
    CamFszParam::SetNumbersAll(both, 1, 250, 320, 240, "1/250");
    for (const CamFszParam* v : both) {
        EXPECT_EQ(v->m_rateText, "250");
        EXPECT_EQ(v->m_sizeText, "320x240");
        EXPECT_EQ(v->m_custom, 1);
        EXPECT_EQ(v->m_shutterText, "1/250");
    }
    EXPECT_EQ(untouched.m_rateText, "60");
    std::vector<CamFszParam*> none;
    CamFszParam::SetNumbersAll(none, 1, 1, 1, 1, "");
}

TEST(CamFszParam, ApplySendsNothingWhenUnchanged)
{
    FakeCameraDoc doc = ListedSizeDoc();
    CamFszParam value;
    value.ReadFromDoc(&doc);
    EXPECT_TRUE(value.ApplyToDoc(&doc));
    EXPECT_TRUE(doc.sent.empty());

    CamFszParam_Ex ex;
    ex.ReadFromDoc(&doc);
    EXPECT_TRUE(ex.ApplyToDoc(&doc));
    EXPECT_TRUE(doc.sent.empty());
    EXPECT_FALSE(value.ApplyToDoc(nullptr));
}

TEST(CamFszParam, ApplySendsTheChange)
{
    struct Case {
        const char* name;
        CamFszParam value;
        int result;
        const char* sent;
        bool applied;
    };
    const Case cases[] = {
        {"ListedSize", CamFszParam(0, "1000", "320x240", "1/1000"), 1, "SetRecFrameRateSize 1000 320x240", true},
        {"CustomSize", CamFszParam(1, 1000, 320, 240, "1/1000"), 1, "SetCustomFrameSize 1000 320x240 1", true},
        // Only the shutter differs: rate and size are still sent, the shutter is not.
        {"ShutterOnly", CamFszParam(0, "500", "640x480", "1/2000"), 1, "SetRecFrameRateSize 500 640x480", true},
        {"Refused", CamFszParam(0, "1000", "320x240", "1/1000"), 0, "SetRecFrameRateSize 1000 320x240", false},
    };
    for (const Case& c : cases) {
        FakeCameraDoc doc = ListedSizeDoc();
        doc.setResult = c.result;
        EXPECT_EQ(c.value.ApplyToDoc(&doc), c.applied) << c.name;
        ASSERT_EQ(doc.sent.size(), 1u) << c.name;
        EXPECT_EQ(doc.sent[0], c.sent) << c.name;
    }

    FakeCameraDoc doc = ListedSizeDoc();
    doc.setResult = 0;
    EXPECT_TRUE(CamFszParam(0, "1", "1x1", "1/2").ApplyShutterToDoc(&doc));
    EXPECT_EQ(doc.sent, std::vector<std::string>{"SetRecShutterSpeed 1/2"});
}

TEST(CamFszParam, CustomVariantStoresWithoutSwitching)
{
    FakeCameraDoc doc = ListedSizeDoc();
    doc.customRate = 3000;
    doc.customWidth = 256;
    doc.customHeight = 128;
    CamFszParamCustom custom;
    custom.ReadDetails(&doc);
    EXPECT_EQ(custom.m_rateText, "3000*");
    EXPECT_EQ(custom.m_sizeText, "256x128*");
    EXPECT_EQ(custom.m_sizeMode, 2);
    EXPECT_TRUE(custom.ApplyToDoc(&doc));
    EXPECT_EQ(doc.sent, std::vector<std::string>{"SetCustomFrameSize 3000 256x128 0"});
    EXPECT_TRUE(custom.ApplyToDoc(nullptr)) << "no document is not a failure here";
}

TEST(CamFszParam, WindowMoveVariantReadsItsWindowSource)
{
    struct Case {
        const char* name;
        int32_t source;
        const char* rate;
        const char* size;
    };
    for (const Case c : {Case{"FromCustomSize", 0, "100*", "64x8*"}, Case{"FromTexts", 2, "200*", "128x16*"},
                         Case{"FromCamera", 1, "300*", "256x32*"}}) {
        FakeCameraDoc doc = ListedSizeDoc();
        doc.pz1 = true;
        doc.params[2054] = "1 1 64x8 64 8 64 8";
        doc.computedList = CIFSZWParam2("100,ON,ON,1,0 0 64 8");
        doc.listFromTexts = CIFSZWParam2("200,ON,ON,1,0 0 128 16");
        doc.windowList = CIFSZWParam2("300,ON,OFF,1,0 0 256 32");
        doc.windowSource = c.source;
        CamFszParamWm wm;
        wm.ReadDetails(&doc);
        EXPECT_EQ(wm.m_rateText, c.rate) << c.name;
        EXPECT_EQ(wm.m_sizeText, c.size) << c.name;
        EXPECT_EQ(wm.m_customParamText, "1 1 64x8 64 8 64 8");

        EXPECT_TRUE(wm.ApplyToDoc(&doc)) << c.name;
        ASSERT_EQ(doc.sent.size(), 2u) << c.name;
        EXPECT_EQ(doc.sent[0], "SetWindowSizeList " + wm.m_windows.ToString());
        EXPECT_EQ(doc.sent[1], "SetParamText 2054 1 1 64x8 64 8 64 8");
    }

    FakeCameraDoc empty = ListedSizeDoc();
    CamFszParamWm wm;
    wm.ReadDetails(&empty);
    EXPECT_EQ(wm.m_sizeText, "0x0*") << "no first window";
}

TEST(CamFszChangeList, AppliesChangedEntriesOnly)
{
    FakeCameraDoc a = ListedSizeDoc();
    FakeCameraDoc b = ListedSizeDoc();
    FakeCameraDoc refusing = ListedSizeDoc();
    refusing.setResult = 0;
    const CamFszParam current(0, "500", "640x480", "s");
    CamFszParam_Ex customNew;
    customNew.SetTexts(0, "1000*", "320x240", "s");
    customNew.m_sizeMode = 0;

    CamFszChangeList list;
    list.Add(&a, current, current);
    EXPECT_TRUE(list.ApplyChanged().empty());
    EXPECT_TRUE(a.sent.empty());
    EXPECT_FALSE(list.IsChanged(0));
    EXPECT_FALSE(list.IsChanged(1));
    EXPECT_EQ(list.GetDoc(5), nullptr);

    list.Add(&b, current, CamFszParam(1, 1000, 320, 240, "s"));
    list.Add(&refusing, current, CamFszParam(0, "250", "1280x1024", "s"));
    const std::vector<CameraDocQuery*> applied = list.ApplyChanged();
    EXPECT_EQ(applied, std::vector<CameraDocQuery*>{&b});
    EXPECT_EQ(b.sent, std::vector<std::string>{"SetRecFrameRateSize 1000* 320x240*"});
    EXPECT_EQ(refusing.sent, std::vector<std::string>{"SetRecFrameRateSize 250 1280x1024"});
    EXPECT_EQ(list.GetNew(1)->m_rate, 1000);
}

TEST(CamFszChangeList, CustomTextsKeepOneStar)
{
    FakeCameraDoc doc = ListedSizeDoc();
    CamFszParam marked(1, "1000*", "320x240*", "s");
    CamFszChangeList list;
    list.Add(&doc, CamFszParam(), marked);
    list.ApplyChanged();
    EXPECT_EQ(doc.sent, std::vector<std::string>{"SetRecFrameRateSize 1000* 320x240*"});
}

TEST(CSameDataCheck, FirstOfItsKind)
{
    CSameDataCheckStr cameras;
    EXPECT_TRUE(cameras.Add("HEAD1", "bz8"));
    EXPECT_FALSE(cameras.Add("HEAD1", "bz8"));
    EXPECT_TRUE(cameras.Add("HEAD1", "pz1"));
    EXPECT_TRUE(cameras.Add("HEAD2", "bz8"));
    EXPECT_TRUE(cameras.Add("", ""));
    // Pairs that would join to the same text are still two cameras.
    EXPECT_TRUE(cameras.Add("A,B", "C"));
    EXPECT_TRUE(cameras.Add("A", "B,C"));

    CSameDataCheck<int32_t> values;
    int distinct = 0;
    for (int32_t v : {8, 12, 8, 8})
        distinct += values.Add(v) ? 1 : 0;
    EXPECT_EQ(distinct, 2);
    CSameDataCheck<std::string> texts;
    EXPECT_TRUE(texts.Add("ON"));
    EXPECT_TRUE(texts.Add("on"));
}

} // namespace
