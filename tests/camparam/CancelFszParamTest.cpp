// Frame-size snapshots of several cameras and the walk that puts them back
// once per camera head.

#include "FakeCameraDoc.h"

#include "camparam/CancelFszParam.h"
#include "camparam/JCamType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace {

// What restoring an untouched BZ camera that does not run its custom size sends.
const std::vector<std::string> kPlainRestore = {"SetCustomFrameSize 300 320x240 0", "SetRecShutterSpeed 1/1000",
                                                "SetRecParam2006 7", "SetRecParam2078 A",
                                                "SetVariableFrameRate OFF"};

class Cameras {
public:
    FakeCameraDoc& Add(const std::string& head, const std::string& type = "BZ8")
    {
        FakeCameraDoc& doc = docs_.emplace_back();
        doc.bz8 = true;
        doc.bzSeries = true;
        doc.param2006 = 7;
        doc.customRate = 300;
        doc.customWidth = 320;
        doc.customHeight = 240;
        doc.texts = {{"head", head},         {"type", type}, {"rate", "500"},      {"size", "640x480"},
                     {"shutter", "1/1000"},  {"2078", "A"},  {"vfr", "OFF"},       {"straddling", "OFF"}};
        pointers_.push_back(&doc);
        return doc;
    }

    const std::vector<CameraDocQuery*>& List() const { return pointers_; }

private:
    std::list<FakeCameraDoc> docs_;
    std::vector<CameraDocQuery*> pointers_;
};

TEST(CancelFszParam, TakesOnlyCamerasOfTheBzPzAndLSeries)
{
    Cameras cameras;
    cameras.Add("H1");
    cameras.Add("H2").bzSeries = false; // another series
    FakeCameraDoc& pz = cameras.Add("H3");
    pz.bzSeries = false;
    pz.pzSeries = true;
    FakeCameraDoc& l = cameras.Add("H4");
    l.bzSeries = false;
    l.lSeries = true;
    CancelFszParam set(cameras.List());
    EXPECT_EQ(set.GetCount(), 3);

    CancelFszParam empty(std::vector<CameraDocQuery*>{});
    EXPECT_EQ(empty.GetCount(), 0);
    empty.SaveAll();
    empty.RestoreAll();
    EXPECT_FALSE(empty.RoundAll());
}

// A snapshot keeps what the camera showed at Save; the kept parameter 2006
// is what Restore sends back.
TEST(CancelFszParam, SnapshotKeepsTheSavedSettingsForRestore)
{
    Cameras cameras;
    FakeCameraDoc& doc = cameras.Add("H1");
    OneCamFszParam_Bz bz(&doc, 0);
    EXPECT_EQ(bz.GetDoc(), &doc);
    bz.Save();
    EXPECT_EQ(bz.GetSavedParam2006(), 7);
    EXPECT_EQ(bz.GetSizeParam().m_rateText, "500");
    EXPECT_EQ(bz.GetSizeParam().m_sizeText, "640x480");
    EXPECT_EQ(bz.GetSizeParam().m_shutterText, "1/1000");
    EXPECT_EQ(bz.GetCustomParam().m_rate, 300);
    EXPECT_EQ(bz.GetCustomParam().m_width, 320);
    EXPECT_EQ(bz.GetCustomParam().m_height, 240);
    EXPECT_FALSE(bz.WasCustomSize());

    doc.param2006 = 1;
    doc.texts["rate"] = "1000";
    EXPECT_EQ(bz.GetSizeParam().m_rateText, "500") << "the snapshot does not follow the camera";
    bz.SetSavedParam2006(9);
    EXPECT_EQ(bz.GetSavedParam2006(), 9);
    bz.Restore();
    EXPECT_NE(std::find(doc.sent.begin(), doc.sent.end(), "SetRecParam2006 9"), doc.sent.end());

    // The window-move form keeps the window list and names its first window.
    FakeCameraDoc& pzDoc = cameras.Add("H2");
    pzDoc.windowList = CIFSZWParam2("250,OFF,ON,1,0 0 320 240");
    OneCamFszParam_Pz pz(&pzDoc, 0);
    pz.Save();
    EXPECT_EQ(pz.GetSizeParam().m_rateText, "250*");
    EXPECT_EQ(pz.GetSizeParam().m_sizeText, "320x240*");
    EXPECT_EQ(pz.GetSavedParam2006(), 7);
}

TEST(CancelFszParam, RestoresEachCameraHeadOnce)
{
    Cameras cameras;
    FakeCameraDoc& first = cameras.Add("H1");
    FakeCameraDoc& sameHead = cameras.Add("H1");
    FakeCameraDoc& otherType = cameras.Add("H1", "BZ8X");
    FakeCameraDoc& jcam = cameras.Add("H1");
    jcam.texts["tableType"] = "bz8jcam2";
    FakeCameraDoc& outside = cameras.Add("H9");
    outside.bzSeries = false;

    CancelFszParam set(cameras.List());
    set.SaveAll();
    set.RestoreAll();
    EXPECT_EQ(first.sent, kPlainRestore);
    EXPECT_TRUE(sameHead.sent.empty()) << "a second document of the same camera";
    EXPECT_EQ(otherType.sent, kPlainRestore) << "head and type together name the camera";
    EXPECT_EQ(jcam.sent, kPlainRestore) << "jcam cameras are each their own";
    EXPECT_TRUE(outside.sent.empty());
}

TEST(CancelFszParam, ChangedSpecialSizeIsRestoredWhateverItsHead)
{
    Cameras cameras;
    cameras.Add("H1");
    FakeCameraDoc& special = cameras.Add("H1");
    special.specialSizeModel = true;
    special.texts["size"] = "640x416";
    CancelFszParam set(cameras.List());
    set.SaveAll();
    special.texts["size"] = "640x480";
    set.RestoreAll();
    // Only the size snapshot: the variable-frame-rate values stay.
    EXPECT_EQ(special.sent, (std::vector<std::string>{"SetCustomFrameSize 300 320x240 0",
                                                      "SetRecFrameRateSize 500 640x416",
                                                      "SetRecShutterSpeed 1/1000", "SetRecParam2006 7"}));

    EXPECT_TRUE(set.IsSpecialSizeOk(0));
    EXPECT_FALSE(set.IsSpecialSizeOk(1));
    special.texts["size"] = "640x416";
    EXPECT_TRUE(set.IsSpecialSizeOk(1));
    special.specialSizeModel = false;
    special.texts["size"] = "640x480";
    EXPECT_TRUE(set.IsSpecialSizeOk(1)) << "only the special-size models";
}

TEST(CancelFszParam, RunningCustomSizeGoesBackThroughItsMarkedTexts)
{
    Cameras cameras;
    FakeCameraDoc& doc = cameras.Add("H1");
    doc.customActive = true;
    doc.texts["rate"] = "300*";
    doc.texts["size"] = "320x240*";
    CancelFszParam set(cameras.List());
    set.SaveAll();
    // Still running it: counted as changed, yet nothing of the size is written.
    EXPECT_FALSE(set.IsUnchanged(0));
    set.RestoreAll();
    EXPECT_EQ(doc.sent, (std::vector<std::string>{"SetRecShutterSpeed 1/1000", "SetRecParam2006 7",
                                                  "SetRecParam2078 A", "SetVariableFrameRate OFF"}));

    // Switched back to a listed size: the marked texts go back.
    doc.sent.clear();
    doc.customActive = false;
    doc.texts["rate"] = "500";
    doc.texts["size"] = "640x480";
    set.RestoreAll();
    EXPECT_EQ(doc.sent.front(), "SetRecFrameRateSize 300* 320x240*");
}

TEST(CancelFszParam, StraddlingCameraSwitchesTheVariableRateOnFirst)
{
    Cameras cameras;
    FakeCameraDoc& doc = cameras.Add("H1");
    doc.texts["straddling"] = "ON";
    CancelFszParam set(cameras.List());
    set.SaveAll();
    set.RestoreAll();
    ASSERT_FALSE(doc.sent.empty());
    EXPECT_EQ(doc.sent.front(), "SetVariableFrameRate ON");
    EXPECT_EQ(doc.sent.back(), "SetVariableFrameRate OFF");
}

TEST(CancelFszParam, WindowMoveCameraRestoresOnlyAChangedList)
{
    Cameras cameras;
    FakeCameraDoc& doc = cameras.Add("H1");
    doc.bzSeries = false;
    doc.pzSeries = true;
    doc.pz1 = true;
    doc.windowMoveDoc = true;
    doc.windowList = CIFSZWParam2("500,ON,OFF,1,0 0 640 480 ");
    doc.params[2054] = "500 500 640x480 640 480 640 480";
    CancelFszParam set(cameras.List());
    set.SaveAll();
    EXPECT_TRUE(set.IsUnchanged(0));
    set.RestoreAll();
    EXPECT_TRUE(doc.sent.empty()) << "an unchanged camera is left alone";

    doc.windowList = CIFSZWParam2("500,ON,OFF,1,0 0 320 240 ");
    EXPECT_FALSE(set.IsUnchanged(0));
    set.RestoreAll();
    EXPECT_EQ(doc.sent, (std::vector<std::string>{"SetWindowSizeList 500,ON,OFF,1,0 0 640 480 ",
                                                  "SetParamText 2054 500 500 640x480 640 480 640 480",
                                                  "SetRecShutterSpeed 1/1000", "SetRecParam2006 7",
                                                  "SetRecParam2078 A", "SetVariableFrameRate OFF"}));
}

TEST(CancelFszParam, RoundAllFitsTheCustomSizeToFrameStraddling)
{
    struct Case {
        const char* name;
        std::string straddling;
        int listedAnswer;
        std::vector<std::string> entries;
        std::vector<std::string> sent;
    } cases[] = {
        {"StraddlingOnRoundsTheCustomSize",
         "ON",
         1,
         {"RoundFrameSizeEx 500 640x480", "RoundFrameSize 300 320x240"},
         {"SetCustomFrameSize 300 512x240 1"}},
        {"ListedSizeNotRoundableLeavesIt", "ON", 0, {"RoundFrameSizeEx 500 640x480"}, {}},
        {"StraddlingOffDoesNothing", "OFF", 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cameras cameras;
        FakeCameraDoc& doc = cameras.Add("H1");
        doc.texts["straddling"] = c.straddling;
        std::vector<std::string> entries;
        doc.roundScript = [&](const std::string& entry, int32_t& rate, int32_t& width, int32_t& height) {
            entries.push_back(entry + " " + std::to_string(rate) + " " + std::to_string(width) + "x" +
                              std::to_string(height));
            if (entry == "RoundFrameSizeEx")
                return c.listedAnswer;
            width = 512;
            return 0;
        };
        CancelFszParam set(cameras.List(), 1);
        set.SaveAll();
        EXPECT_TRUE(set.RoundAll());
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(doc.sent, c.sent);
    }
}

TEST(BZTRecParam, KeepsAndRestoresBothTexts)
{
    Cameras cameras;
    FakeCameraDoc& doc = cameras.Add("H1");
    BZTRecParam kept(&doc);
    EXPECT_EQ(kept.GetVariableFrameRate(), "OFF");
    EXPECT_EQ(kept.GetRecParam2078(), "A");
    EXPECT_FALSE(kept.IsChanged());
    doc.texts["2078"] = "B";
    EXPECT_TRUE(kept.IsChanged());
    EXPECT_FALSE(kept.IsEqual(BZTRecParam(&doc)));
    EXPECT_TRUE(kept.Restore());
    EXPECT_EQ(doc.sent, (std::vector<std::string>{"SetRecParam2078 A", "SetVariableFrameRate OFF"}));

    BZTRecParam none(nullptr);
    EXPECT_FALSE(none.Restore());
    EXPECT_FALSE(none.IsChanged());
    EXPECT_FALSE(none.Read(nullptr));
}

TEST(JCamType, ContainsJcamAnywhere)
{
    struct Case {
        const char* text;
        bool jcam;
    } cases[] = {{"jcam", true}, {"xjcamy", true}, {"pz1jcam", true}, {"", false}, {"bz8", false}, {"jca", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsJCamTypeText(c.text), c.jcam) << c.text;
}

} // namespace
