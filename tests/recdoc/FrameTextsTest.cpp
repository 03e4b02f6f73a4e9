#include "recdoc/FrameTexts.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const char* kTwoBlocks = "2/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29";

TEST(FrameTexts, TriggerModeItem)
{
    struct Case {
        const char* name;
        int32_t mode;
        bool bza0;
        std::optional<int32_t> custom;
        const char* text;
    };
    const Case cases[] = {
        {"start", 0, false, {}, "START"},
        {"linear", 5, false, {}, "LINEAR"},
        {"unknown mode", 6, false, {}, "???"},
        {"negative mode", -1, true, {}, "???"},
        {"bza0 start", 0, true, {}, "START 5%"},
        {"bza0 center", 1, true, {}, "CENTER 50%"},
        {"bza0 end", 2, true, {}, "END 95%"},
        {"bza0 custom 47 rounds down to 45", 3, true, 47, "CUSTOM  45%"},
        {"bza0 custom 100 keeps three places", 3, true, 100, "CUSTOM 100%"},
        {"bza0 custom unreadable", 3, true, {}, "CUSTOM"},
        {"bza0 burst has no position", 4, true, 50, "BURST"},
        {"custom position ignored off bza0", 3, false, 47, "CUSTOM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TriggerModeItemText(c.mode, c.bza0, c.custom), c.text) << c.name;
}

TEST(FrameTexts, RateItemWithEstMark)
{
    struct Case {
        const char* name;
        int32_t rate;
        int32_t est;
        bool frameTimeModel;
        bool conversion;
        bool capped;
        const char* text;
    };
    const Case cases[] = {
        {"no est", 2000, 0, false, false, false, "2000"},
        {"est 1 on a frame-time model", 2000, 1, true, false, false, "2000EST1"},
        {"est 1 on another family", 2000, 1, false, false, false, "2000EST"},
        {"est 2", 500, 2, false, false, false, "500EST1"},
        {"est 3", 500, 3, true, false, false, "500EST2"},
        {"est 4 gives no mark", 500, 4, true, false, false, "500"},
        {"rate 0 is still written", 0, 1, false, false, false, "0EST"},
        {"capped conversion drops the mark", 250, 2, false, true, true, "250"},
        {"capped display keeps the mark", 250, 2, false, false, true, "250EST1"},
        {"uncapped conversion keeps the mark", 250, 3, false, true, false, "250EST2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RateItemText(c.rate, c.est, c.frameTimeModel, c.conversion, c.capped), c.text) << c.name;
}

TEST(FrameTexts, ShutterItem)
{
    auto with = [](auto change) {
        ShutterItemInput in;
        in.exposureText = "100us";
        in.cappedShutterText = "1/500";
        in.gateText = "5.0ns";
        change(in);
        return ShutterItemOf(in);
    };
    struct Case {
        const char* name;
        ShutterItem item;
        ShutterItem expected;
    };
    const Case cases[] = {
        {"shutter 0 without est is open", with([](ShutterItemInput&) {}), {"", "OPEN"}},
        {"shutter 0 with est shows the exposure",
         with([](ShutterItemInput& in) {
             in.estSyncOn = true;
             in.value68 = 250;
         }),
         {"", "250us"}},
        {"nanosecond exposure rounds to microseconds",
         with([](ShutterItemInput& in) {
             in.estSyncOn = true;
             in.value68 = 1500;
             in.value69 = 1000000000;
         }),
         {"", "2us"}},
        {"exposure fraction", with([](ShutterItemInput& in) { in.value24 = -1; }), {"", "100us"}},
        {"shutter rate in thousands", with([](ShutterItemInput& in) { in.value24 = 2500; }), {"", "2.5k"}},
        {"small shutter rate", with([](ShutterItemInput& in) { in.value24 = 500; }), {"", "500"}},
        {"frame size being recovered",
         with([](ShutterItemInput& in) {
             in.frameSizeOk = true;
             in.value145 = "ON";
             in.value24 = 500;
         }),
         {"", "!!!!!"}},
        {"recovery needs the frame size",
         with([](ShutterItemInput& in) {
             in.value145 = "ON";
             in.value24 = 500;
         }),
         {"", "500"}},
        {"capped conversion uses the document's text",
         with([](ShutterItemInput& in) {
             in.conversion = true;
             in.capped = true;
             in.value24 = 500;
         }),
         {"", "1/500"}},
        {"gate replaces the shutter",
         with([](ShutterItemInput& in) {
             in.value120 = 1;
             in.value24 = 500;
         }),
         {"Gate", "5.0ns"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.item, c.expected) << c.name;
}

TEST(FrameTexts, CidAndModelItems)
{
    EXPECT_EQ(CidItemText("jcam", "CID-7"), "");
    EXPECT_EQ(CidItemText("bz55", "CID-7"), "CID-7");
    EXPECT_EQ(ModelItemText(""), "***");
    EXPECT_EQ(ModelItemText("Model 5"), "Model 5");
}

TEST(FrameTexts, CounterLayout)
{
    struct Case {
        const char* name;
        CounterLayoutInput in;
        int layout;
    };
    auto custom = [](int32_t unit, int32_t digits) {
        CounterLayoutInput in;
        in.conversionFrameType = 4;
        in.unit = unit;
        in.digits = digits;
        in.bza0 = true; // the custom form wins over the family
        return in;
    };
    const Case cases[] = {
        {"plain", {}, 2},
        {"plain 100ns", {true, false, 1, 0, 0, 0}, 11},
        {"bza0", {false, true, 1, 0, 0, 0}, 6},
        {"frame type 3, 100ns", {true, false, 3, 0, 0, 0}, 12},
        {"unit 1, no digits", custom(1, 0), 14},
        {"unit 1, 3 digits", custom(1, 3), 20},
        {"unit 1, 8 digits", custom(1, 8), 30},
        {"unit 1, 9 digits", custom(1, 9), 32},
        {"unit 1, 20 digits capped", custom(1, 20), 32},
        {"unit 2, 5 digits", custom(2, 5), 43},
        {"unit 2, 9 digits limited to 6", custom(2, 9), 45},
        {"unit 3, 1 digit", custom(3, 1), 36},
        {"unit 3, 6 digits", custom(3, 6), 46},
        {"unit 4, 2 digits", custom(4, 2), 51},
        {"unit 4, 7 digits limited to 3", custom(4, 7), 53},
        {"unit 5, 1 digit", custom(5, 1), 50},
        {"unit 5, no digits", custom(5, 0), 48},
        {"other unit, negative digits", custom(0, -4), 13},
        {"other unit, 2 digits", custom(9, 2), 17},
        {"other unit, 12 digits", custom(9, 12), 31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CounterValueLayout(c.in), c.layout) << c.name;
}

CounterInput CounterAt(const SBILIST& list, int32_t frameType, int16_t block, int32_t frame)
{
    CounterInput in;
    in.layout.frameType = frameType;
    in.list = &list;
    in.rate = 1000;
    in.position = BlockFrame{block, frame};
    return in;
}

TEST(FrameTexts, CounterItemByFrameType)
{
    const SBILIST list(2, kTwoBlocks, 1);
    const SBILIST single(0, "1/0 200101120000 000 000 0.99", 1);
    CounterInput frameCounter = CounterAt(list, 0, 0, -12);
    EXPECT_EQ(CounterItemOf(frameCounter), (CounterItem{"Frame", "-00000012"}));
    frameCounter.position.frame = 7;
    EXPECT_EQ(CounterItemOf(frameCounter), (CounterItem{"Frame", "+00000007"}));

    CounterInput unknown = CounterAt(list, 5, 0, 3);
    EXPECT_EQ(CounterItemOf(unknown), (CounterItem{}));

    // A converter time is shown in the counter layout.
    CounterInput converter = CounterAt(list, 1, 1, 3);
    converter.converterRelTime = RelTime::RelTimeFromSeconds(1000, 1.5);
    EXPECT_EQ(CounterItemOf(converter).value, RelTime::RelTimeFromSeconds(1000, 1.5).FormatText(2));

    // Without a converter time the list's own times fill in.
    CounterInput fromList = CounterAt(list, 1, 1, 3);
    EXPECT_EQ(CounterItemOf(fromList).value, list.BlockFrameTimeText(1000, 1, 3).FormatText(2));
    CounterInput fromSingle = CounterAt(single, 3, 0, 25);
    EXPECT_EQ(CounterItemOf(fromSingle).value, RelTimeText(1000, 25, 6));
}

TEST(FrameTexts, CounterDashesWhenTimesCannotBeGiven)
{
    const SBILIST list(2, kTwoBlocks, 1);
    struct Case {
        const char* name;
        int32_t frameType;
        bool frameSizeOk;
        bool estSync;
        bool frameTimeModel;
        const char* value; // nullptr: the list's own time
    };
    const Case cases[] = {
        {"est sync without frame size, relative", 1, false, true, false, "------.------"},
        {"est sync without frame size, absolute", 2, false, true, false, "--:--:--.------"},
        {"frame-time model without converter time, relative", 4, true, true, true, "------.------"},
        {"frame-time model without converter time, absolute", 2, false, false, true, "--:--:--.------"},
        {"other family falls back to the list", 1, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        CounterInput in = CounterAt(list, c.frameType, 1, 3);
        in.frameSizeOk = c.frameSizeOk;
        in.estSyncOn = c.estSync;
        in.frameTimeModel = c.frameTimeModel;
        const std::string expected = c.value ? c.value : list.BlockFrameTimeText(1000, 1, 3).FormatText(2);
        EXPECT_EQ(CounterItemOf(in).value, expected) << c.name;
        EXPECT_EQ(CounterItemOf(in).label, "Time") << c.name;
    }
}

TEST(FrameTexts, AbsoluteCounterOfABlockOutOfRangeIsEmpty)
{
    const SBILIST burst(1, kTwoBlocks, 1);
    CounterInput in = CounterAt(burst, 2, 9, 3);
    EXPECT_EQ(CounterItemOf(in).value, "");
    in.position.block = 1;
    EXPECT_FALSE(CounterItemOf(in).value.empty());
}

TEST(FrameTexts, TriggerTimeItem)
{
    const SBILIST list(2, kTwoBlocks, 1);
    CTrigTimeList triggers;
    ASSERT_TRUE(triggers.Parse("1/0 200101120005 001 002", 1));
    EXPECT_EQ(TriggerTimeItemText(triggers, list, 1000, 0, 2), triggers.GetTimeText(0, 2));
    // Block 1 has no trigger entry: the reference frame's time stands in.
    std::string reference;
    ASSERT_TRUE(list.RefFrameTimeText(1000, 1, reference, 2));
    EXPECT_EQ(TriggerTimeItemText(triggers, list, 1000, 1, 2), reference);
    // Neither a trigger nor a block: empty, no read past either list.
    EXPECT_EQ(TriggerTimeItemText(triggers, list, 1000, 7, 2), "");
    EXPECT_EQ(TriggerTimeItemText(triggers, list, 1000, -1, 2), "");
}

TEST(FrameTexts, EventMarkSwitch)
{
    struct Case {
        const char* name;
        int32_t siType;
        bool custom;
        bool display;
        bool dspEvtmk;
        bool on;
    };
    const Case cases[] = {
        {"type 1", 1, false, false, false, true},
        {"type 2", 2, false, false, false, true},
        {"type 3 with the custom item", 3, true, false, false, true},
        {"type 3 without it", 3, false, false, false, false},
        {"type 0 shown with the program switch", 0, false, true, true, true},
        {"type 0 converted ignores the program switch", 0, false, false, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventMarkSwitch(c.siType, c.custom, c.display, c.dspEvtmk), c.on) << c.name;
}

} // namespace

namespace {

FrameTextValues BzRecording()
{
    FrameTextValues v;
    v.recordRate = 2000;
    v.effectiveRate = 500;
    v.estMode = 1;
    v.frameTimeModel = true;
    v.idText = "ID-1";
    v.cidText = "CID-9";
    v.cameraType = "bz8";
    v.modelName = "Model B8";
    v.scene = 3;
    v.triggerMode = 1;
    v.name = "rec.tvr";
    v.comment = "%s%n comment";
    v.shutter.value24 = 4000;
    v.shutter.cappedShutterText = "1/500";
    return v;
}

TEST(FrameTexts, ItemsOfADisplayedFrame)
{
    EXPECT_EQ(MakeFrameTextItems(BzRecording()),
              (FrameTextItems{"ID-1", "3", "CENTER", "rec.tvr", "CID-9", "2000EST1", {"", "4k"}, "Model B8",
                              "%s%n comment"}));
}

TEST(FrameTexts, ItemsOfAConvertedFrame)
{
    struct Case {
        const char* name;
        int32_t rateCap;
        const char* rate;
        const char* shutter;
    };
    const Case cases[] = {
        // Without a cap every non-zero rate counts as capped: the
        // conversion's rate without a mark and the document's shutter text.
        {"no cap", 0, "500", "1/500"},
        {"cap below the rate", 1000, "500", "1/500"},
        {"cap equal to the rate", 2000, "500EST1", "4k"},
    };
    for (const Case& c : cases) {
        FrameTextValues v = BzRecording();
        v.conversion = true;
        v.rateCap = c.rateCap;
        const FrameTextItems items = MakeFrameTextItems(v);
        EXPECT_EQ(items.rate, c.rate) << c.name;
        EXPECT_EQ(items.shutter.text, c.shutter) << c.name;
    }
}

TEST(FrameTexts, ItemsOfAJcamRecordingWithoutModelName)
{
    FrameTextValues v = BzRecording();
    v.cameraType = "jcam";
    v.modelName.clear();
    v.recordRate = 0;
    const FrameTextItems items = MakeFrameTextItems(v);
    EXPECT_EQ(items.cid, "");
    EXPECT_EQ(items.model, "***");
    EXPECT_EQ(items.rate, "0EST1");
}

TEST(FrameTexts, AbsoluteCounterRoundsAsTheApplicationShowsTimes)
{
    const SBILIST list(2, "1/0 200101120000 000 000 0.9", 1);
    CounterInput in = CounterAt(list, 2, 0, 3);
    in.converterAbsTime.emplace("2020/01/01 12:00:00 123 456 789", 1, 3, true);
    const std::string micro = CounterItemOf(in).value;
    in.layout.time100ns = true;
    const std::string tenths = CounterItemOf(in).value;
    EXPECT_NE(micro, tenths);
    EXPECT_NE(micro.find("123457"), std::string::npos) << micro;
    EXPECT_NE(tenths.find("1234568"), std::string::npos) << tenths;
}

} // namespace
