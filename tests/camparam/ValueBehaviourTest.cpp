// What the value classes do besides reading and writing their texts.

#include "camparam/CAESettingParam.h"
#include "camparam/CIFSZWParam.h"
#include "camparam/CWaitEventParam.h"
#include "camparam/CustomImageParams.h"
#include "camparam/ImageTriggerParam.h"
#include "camparam/ParamTextHelpers.h"
#include "camparam/ValueListParams.h"

#include <gtest/gtest.h>

namespace {

TEST(WaitEvent, IsSameMatchesTheEventOnlyAndEqualityEverything)
{
    CWaitEventParam waiting(3, 1001, 7, 5000, 123456, 0);
    waiting.Armed = 1;
    EXPECT_EQ(waiting.Key1, -1);
    EXPECT_EQ(waiting.Key2, 0);
    const CWaitEventParam probe(3, 1001, 7, 0, 0, 1);
    EXPECT_TRUE(waiting.IsSame(probe));
    EXPECT_FALSE(waiting == probe);
    CWaitEventParam copy = waiting;
    EXPECT_TRUE(copy == waiting);
    copy.Key2 = 1;
    EXPECT_FALSE(copy.IsSame(probe)) << "a different key is another wait";
    const CWaitEventParam negativeNode(-2, 1001, 7, 0, 0, 0);
    EXPECT_EQ(negativeNode.Node, -2);
}

TEST(ImageTrigger, SwitchAndLevelCodesPerVariant)
{
    ImageTriggerParam base;
    PZImgTrgParam pz;
    base.SetSwitch(true);
    pz.SetSwitch(true);
    EXPECT_EQ(base.Switch, "ON");
    EXPECT_EQ(pz.Switch, "HW");
    pz.SetSwitch(false);
    EXPECT_EQ(pz.Switch, "OFF");

    base.SetLevel(3);
    pz.SetLevel(3);
    EXPECT_EQ(base.Level, "");
    EXPECT_EQ(pz.Level, "CUSTOM");
    pz.SetLevel(1);
    EXPECT_EQ(pz.Level, "MID");
    pz.SetLevel(-1);
    EXPECT_EQ(pz.Level, "");

    std::vector<std::string> list = {"a", "b"};
    base.GetLevelChoices(list);
    EXPECT_EQ(list.size(), 6u);
    list = {"a", "b"};
    const ImageTriggerParam& asBase = pz;
    asBase.GetLevelChoices(list);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "OFF", "LOW", "MID", "HIGH", "CUSTOM"}));

    std::vector<std::string> switches;
    FillSwitchChoices(switches);
    EXPECT_EQ(switches, (std::vector<std::string>{"OFF", "ON", "HW"}));
}

TEST(AutoExposure, AreaAndLevelCodes)
{
    CAESettingParam p;
    p.SetArea(6);
    EXPECT_EQ(p.Area, "CUSTOM");
    EXPECT_EQ(p.GetAreaCode(), 6);
    p.SetArea(7);
    EXPECT_EQ(p.Area, "");
    EXPECT_EQ(p.GetAreaCode(), -1);
    p.Level = "MID";
    EXPECT_EQ(p.GetLevelCode(), -1);
    p.SetLevel(1);
    EXPECT_EQ(p.Level, "NORMAL");
    std::vector<std::string> areas = {"x"};
    CAESettingParam::FillAreaPositionList(areas);
    EXPECT_EQ(areas, (std::vector<std::string>{"x", "FULL", "CENTER", "UPPER", "LOWER", "LEFT", "RIGHT"}));
}

TEST(WindowList, AccessorsStayInsideTheList)
{
    CIFSZWParam2 a("250,OFF,ON,2,0 0 640 480 64 8 640 480");
    uint32_t v = 99;
    EXPECT_TRUE(a.GetY(v, 1));
    EXPECT_EQ(v, 8u);
    v = 99;
    EXPECT_FALSE(a.GetX(v, 2));
    EXPECT_EQ(v, 99u);
    EXPECT_FALSE(a.SetHeight(1, 2));
    EXPECT_TRUE(a.SetWidth(320, 0));
    EXPECT_EQ(a.ToString(), "250,OFF,ON,2,0 0 320 480 64 8 640 480 ");

    const CIFSZWParam2 same("250,OFF,ON,2,0 0 320 480 64 8 640 480");
    const CIFSZWParam2 otherSwitch("250,OFF,OFF,2,0 0 320 480 64 8 640 480");
    EXPECT_TRUE(a.IsSame(same));
    EXPECT_FALSE(a.IsSame(otherSwitch));
    EXPECT_TRUE(a.CIFSZWParam::IsSame(otherSwitch)) << "the base ignores the second switch";
}

// Each setter changes its own number of the window it names, and a window
// past the list is refused with the list unchanged.
TEST(WindowList, SettersChangeTheirNumberOfTheNamedWindow)
{
    const char* const kText = "500,ON,2,0 0 640 480 64 8 320 240";
    const struct {
        const char* name;
        bool (CIFSZWParam::*set)(uint32_t, size_t);
        bool (CIFSZWParam::*get)(uint32_t&, size_t) const;
        const char* changed;
    } cases[] = {
        {"X", &CIFSZWParam::SetX, &CIFSZWParam::GetX, "500,ON,2,0 0 640 480 7 8 320 240 "},
        {"Y", &CIFSZWParam::SetY, &CIFSZWParam::GetY, "500,ON,2,0 0 640 480 64 7 320 240 "},
        {"Width", &CIFSZWParam::SetWidth, &CIFSZWParam::GetWidth, "500,ON,2,0 0 640 480 64 8 7 240 "},
        {"Height", &CIFSZWParam::SetHeight, &CIFSZWParam::GetHeight, "500,ON,2,0 0 640 480 64 8 320 7 "},
    };
    for (const auto& c : cases) {
        CIFSZWParam w(kText);
        EXPECT_TRUE((w.*c.set)(7, 1)) << c.name;
        EXPECT_EQ(w.ToString(), c.changed) << c.name;
        uint32_t v = 0;
        EXPECT_TRUE((w.*c.get)(v, 1)) << c.name;
        EXPECT_EQ(v, 7u) << c.name;
        EXPECT_FALSE((w.*c.set)(9, 2)) << c.name << ": no third window";
        EXPECT_EQ(w.ToString(), c.changed) << c.name;
    }
    CIFSZWParam empty;
    EXPECT_FALSE(empty.SetX(1, 0)) << "an empty list has no first window";
    EXPECT_TRUE(empty.Windows.empty());
}

TEST(DresPoints, SetPointsReplacesTheListAndTheCountLimitsTheText)
{
    CCustomDresParam p("2 10 20 30 40");
    p.SetPoints({{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(p.Points.size(), 3u) << "replaced, not appended";
    EXPECT_EQ(p.Count, 2) << "the count is not the list's";
    EXPECT_EQ(p.ToString(), "2 1 2 3 4");
    p.SetPoints({});
    EXPECT_TRUE(p.Points.empty());
    EXPECT_EQ(p.ToString(), "2");
}

TEST(TripleList, InsertUpToTheCount)
{
    IntTripleListParam t("1,2,10 11 12 20 21 22");
    EXPECT_TRUE(t.Insert(2, 30, 31, 32));
    EXPECT_EQ(t.Count, 3);
    EXPECT_EQ(t.List3.back(), 32);
    EXPECT_FALSE(t.Insert(4, 0, 0, 0));
    EXPECT_TRUE(t.Insert(0, 1, 2, 3));
    EXPECT_EQ(t.ToString(), "1,4,1 2 3 10 11 12 20 21 22 30 31 32 ");
    t.Clear();
    EXPECT_EQ(t.ToString(), "1,0,");

    // A declared count above the triples present never inserts past them.
    IntTripleListParam declared("1,5,1 2 3");
    EXPECT_FALSE(declared.Insert(3, 0, 0, 0));
}

TEST(ParamTextHelpers, ThreeIntsAndRatios)
{
    int32_t a = 9;
    int32_t b = 9;
    int32_t c = 9;
    EXPECT_TRUE(ScanThreeInts("", a, b, c));
    EXPECT_EQ(a + b + c, 0);
    EXPECT_FALSE(ScanThreeInts("-1 5 6", a, b, c));
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 6);

    EXPECT_EQ(ParseRatioText("3/4"), (3u << 16) | 4u);
    EXPECT_EQ(RatioText(ParseRatioText("3/4")), "3/4");
    EXPECT_EQ(ParseRatioText(""), 0u);
    EXPECT_EQ(RatioText(ParseRatioText("-2/65535")), "-2/65535");
    EXPECT_EQ(RatioText(ParseRatioText("40000/70000")), "-25536/4464") << "only 16 bits of each part survive";
    EXPECT_EQ(CountSuffixText(4), "x4");

    EXPECT_EQ(FrameBytesFromSizeText("640x480", 10), 384000);
    EXPECT_EQ(FrameBytesFromSizeText("640", 8), 0);
    EXPECT_EQ(FrameBytesFromSizeText("", 8), 0);
}

TEST(ParamTextHelpers, SyncWordsAndModes)
{
    struct Case {
        const char* word;
        bool alternate;
        int32_t estCode;
        int32_t syncCode;
    };
    for (const Case c : {Case{"OFF", false, 1, -2}, Case{"EST1", false, 4, -2}, Case{"EST2", true, 5, -2},
                         Case{"ON", true, 5, -2}, Case{"SYNC1K", false, 6, -2}, Case{"PERIOD", false, 7, -2},
                         Case{"EST", false, -2, 4}, Case{"INT", false, -2, 1}, Case{"est1", false, -2, -2}}) {
        int32_t est = -2;
        int32_t sync = -2;
        EstModeWordToSyncCode(c.word, c.alternate, est);
        SyncWordToSyncCode(c.word, sync);
        EXPECT_EQ(est, c.estCode) << c.word;
        EXPECT_EQ(sync, c.syncCode) << c.word;
    }

    EXPECT_TRUE(IsMulti1Mode("MULTI1(C)"));
    EXPECT_FALSE(IsMulti1Mode("MULTI1(B)"));
    EXPECT_FALSE(IsMulti1Mode("multi1(A)"));
    EXPECT_TRUE(IsMultiMode("MULTI3(A)"));
    EXPECT_FALSE(IsMultiMode("MULTIM3(A)"));
    int32_t flag = 5;
    IsOnText("ON", flag);
    EXPECT_EQ(flag, 1);
    IsOnText("ON ", flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(IsTextGreater("b", "a"));
    EXPECT_FALSE(IsTextGreater("a", "a"));
}

} // namespace
