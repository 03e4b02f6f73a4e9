// Hub path texts as the cameras report them, parsed by both rules, and the
// connection list's lookups by node.

#include "camera/bar/CTHubConnectInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitFirstToken, TakesTheHeadBeforeADelimiterPastTheStart)
{
    struct Case {
        const char* text;
        const char* head;
        const char* rest;
    };
    for (const Case c : {Case{"M.0001", "M", "0001"}, Case{"F.", "F", ""}, Case{"/F.C", "/F.C", ""},
                         Case{"none", "none", ""}, Case{"", "", ""}}) {
        std::string text = c.text;
        std::string head = "old";
        SplitFirstToken(text, c.text[0] == '/' ? "/" : ".", head);
        EXPECT_EQ(head, c.head) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

struct Expected {
    std::string hub;
    int32_t level;
    std::string levelText;
    std::string port;
    std::string kind;
    bool camera;
    bool parsed;
};

void ExpectHub(const CTHubInfo& hub, const Expected& e, const std::string& what)
{
    EXPECT_EQ(hub.HubId, e.hub) << what;
    EXPECT_EQ(hub.Level, e.level) << what;
    EXPECT_EQ(hub.LevelText, e.levelText) << what;
    EXPECT_EQ(hub.Port, e.port) << what;
    EXPECT_EQ(hub.Kind, e.kind) << what;
    EXPECT_EQ(hub.IsCamera, e.camera) << what;
    EXPECT_EQ(hub.Parsed, e.parsed) << what;
}

TEST(HubPath, ParsesMasterKoAndSlavePaths)
{
    const Expected none{"", -1, "", "", "D", false, false};
    struct Case {
        const char* text;
        Expected master, ko, slave;
    };
    const Case cases[] = {
        {"M.0001/F.C/F.D", {"0001", 0, "0", "F", "C", true, true}, {"0001", -1, "", "", "D", false, true}, none},
        {"M.0002/-.C;S.0001/3.D/-.C",
         {"0002", 0, "0", "-", "C", true, true},
         {"0002", 0, "0", "-", "C", true, true},
         {"0001", 1, "1", "-", "C", true, true}},
        {"M.12/1.D/2.D/3.D/4.D/5.D/6.D/7.D/8.D/9.D/X.D/Y.C",
         {"000C", 10, "A", "Y", "C", true, true},
         {"000C", -1, "", "", "D", false, true},
         none},
        {"M.70000/A.C", {"11170", 0, "0", "A", "C", true, true}, {"11170", -1, "", "", "D", false, true}, none},
        {"M./F.C", {"0000", -1, "", "", "D", false, true}, {"0000", -1, "", "", "D", false, true}, none},
        {"M.0001/F.CX/G./H.", {"0001", -1, "", "", "D", false, true}, {"0001", -1, "", "", "D", false, true}, none},
        {"M", {"0000", -1, "", "", "D", false, true}, {"0000", -1, "", "", "D", false, true}, none},
        {"", none, none, none},
        {"S.0003/1.C", none, none, {"0003", 0, "0", "1", "C", true, true}},
    };
    for (const Case& c : cases) {
        CTHubPathInfo entry;
        EXPECT_TRUE(entry.Parse(c.text, "key", "type", "camera", "doc"));
        ExpectHub(entry.Master, c.master, std::string(c.text) + " master");
        ExpectHub(entry.MasterKo, c.ko, std::string(c.text) + " ko");
        ExpectHub(entry.Slave, c.slave, std::string(c.text) + " slave");
    }
}

TEST(HubPath, AParseWithoutACameraLevelKeepsTheEarlierOne)
{
    CTHubInfo hub;
    hub.Parse("0001/F.C");
    hub.Parse("0002/F.D");
    EXPECT_EQ(hub.HubId, "0002");
    EXPECT_EQ(hub.Level, 0);
    EXPECT_TRUE(hub.IsCamera);
}

TEST(HubConnectInfo, NodeLookupsGoThroughTheFirstKeySeen)
{
    CTHubConnectInfo info;
    info.AddCameraPath(1, "M.0001/F.C;S.0002/-.C", "headA", "t", "A", "docA");
    info.AddCameraPath(2, "M.0003/F.D", "headB", "t", "B", "docB");
    // A second camera on node 1 is listed, but node 1 keeps its first key.
    info.AddCameraPath(1, "M.0009/F.D", "headC", "t", "C", "docC");
    EXPECT_EQ(info.GetEntryCount(), 3u);

    struct Case {
        int32_t node;
        int32_t first, second, ko;
        const char* hub;
    };
    for (const Case c : {Case{1, 1, 1, 0, "0001"}, Case{2, 0, 0, 0, "0003"}, Case{7, -1, -1, -1, ""}}) {
        EXPECT_EQ(info.GetNodeFlagFirst(c.node), c.first) << c.node;
        EXPECT_EQ(info.GetNodeFlagSecond(c.node), c.second) << c.node;
        EXPECT_EQ(info.GetNodeFlagKo(c.node), c.ko) << c.node;
        EXPECT_EQ(info.GetMasterHubId(c.node), c.hub) << c.node;
    }

    // Each number field of the node's entry: the text kept, its decimal
    // value read back; an unmapped node reads 0 and changes nothing.
    struct Field {
        const char* name;
        void (CTHubConnectInfo::*set)(int32_t, const std::string&);
        int32_t (CTHubConnectInfo::*get)(int32_t) const;
        std::string CTHubPathInfo::*text;
    };
    const Field fields[] = {
        {"Value1", &CTHubConnectInfo::SetNodeValue1, &CTHubConnectInfo::GetNodeValue1, &CTHubPathInfo::Value1Text},
        {"Value2", &CTHubConnectInfo::SetNodeValue2, &CTHubConnectInfo::GetNodeValue2, &CTHubPathInfo::Value2Text},
        {"Value3", &CTHubConnectInfo::SetNodeValue3, &CTHubConnectInfo::GetNodeValue3, &CTHubPathInfo::Value3Text},
        {"MasterNumber", &CTHubConnectInfo::SetNodeMasterNumber, &CTHubConnectInfo::GetNodeMasterNumber, nullptr},
        {"SlaveNumber", &CTHubConnectInfo::SetNodeSlaveNumber, &CTHubConnectInfo::GetNodeSlaveNumber, nullptr},
    };
    for (const Field& f : fields) {
        (info.*f.set)(2, "42x");
        (info.*f.set)(7, "5");
        EXPECT_EQ((info.*f.get)(2), 42) << f.name;
        EXPECT_EQ((info.*f.get)(7), 0) << f.name << " unmapped";
        if (f.text != nullptr)
            EXPECT_EQ(info.GetEntry(1)->*f.text, "42x") << f.name;
    }
    EXPECT_EQ(info.GetEntry(1)->Master.NumberText, "42x");
    EXPECT_EQ(info.GetEntry(1)->Slave.NumberText, "42x");
    info.RemoveNode(1);
    EXPECT_EQ(info.GetEntryCount(), 2u);
    EXPECT_EQ(info.GetNodeFlagFirst(1), 0) << "the mapping outlives the entry";
    EXPECT_EQ(info.GetEntry(1)->Key, "headC");
    EXPECT_EQ(info.GetNodeValue1(7), 0);
}

TEST(HubConnectInfo, ReparseKeepsTheCameraAndResetsItsNumbers)
{
    CTHubConnectInfo info;
    info.AddCameraPath(4, "M.0001/F.D", "head", "type", "cam", "doc");
    info.SetNodeMasterNumber(4, "9");
    info.DisableNode(4);
    info.ReparseNode(4, "M.0005/2.C");
    const CTHubPathInfo& entry = *info.GetEntry(0);
    EXPECT_EQ(entry.Master.HubId, "0005");
    EXPECT_TRUE(entry.Master.IsCamera);
    EXPECT_EQ(entry.Master.Number, 0);
    EXPECT_TRUE(entry.Enabled);
    EXPECT_EQ(entry.CameraName, "cam");
    EXPECT_EQ(entry.DocName, "doc");
}

TEST(HubConnectInfo, SortsByLevelTextsAndKeepsAnEarlierSortWhenEmpty)
{
    CTHubConnectInfo info;
    info.AddCameraPath(1, "M.1/1.D/2.D/3.D/4.D/5.D/6.D/7.D/8.D/9.D/X.D/Y.C", "ten", "t", "", "");
    info.AddCameraPath(2, "M.1/1.D/2.D/3.D/4.D/5.D/6.D/7.D/8.D/9.C", "nine", "t", "", "");
    info.AddCameraPath(3, "M.1/1.C;S.1/2.C", "zero", "t", "", "");
    info.AddBlankEntry(4, "blank", "doc");
    info.SortPaths();
    // The blank entry has no level at all, so it sorts first; "A" after "9".
    std::vector<std::string> keys;
    for (size_t i = 0; i < info.SortedPaths.size(); ++i)
        keys.push_back(info.GetSortedKey(i));
    EXPECT_EQ(keys, (std::vector<std::string>{" ", "zero", "nine", "ten"}));
    EXPECT_EQ(info.GetSortedMasterLevel(3), 10);
    EXPECT_EQ(info.GetSortedMasterLevelText(3), "A");
    EXPECT_EQ(info.GetSortedMasterLevel(9), -1);
    EXPECT_EQ(info.GetSortedCameraName(9), "");
    EXPECT_EQ(info.GetSortedSlaveIsCamera(1), 1);
    // "zero" (index 1): M.1/1.C;S.1/2.C, both levels camera ends; index 9
    // is past the list.
    struct TextGetter {
        const char* name;
        std::string (CTHubConnectInfo::*get)(size_t) const;
        std::string atOne;
    };
    const TextGetter texts[] = {
        {"Value1Text", &CTHubConnectInfo::GetSortedValue1Text, "0"},
        {"DevType", &CTHubConnectInfo::GetSortedDevType, "t"},
        {"MasterHubId", &CTHubConnectInfo::GetSortedMasterHubId, "0001"},
        {"MasterPort", &CTHubConnectInfo::GetSortedMasterPort, "1"},
        {"SlaveHubId", &CTHubConnectInfo::GetSortedSlaveHubId, "0001"},
        {"SlaveLevelText", &CTHubConnectInfo::GetSortedSlaveLevelText, "0"},
        {"SlavePort", &CTHubConnectInfo::GetSortedSlavePort, "2"},
    };
    for (const TextGetter& g : texts) {
        EXPECT_EQ((info.*g.get)(1), g.atOne) << g.name;
        EXPECT_EQ((info.*g.get)(9), "") << g.name << " past the list";
    }
    struct NumberGetter {
        const char* name;
        int32_t (CTHubConnectInfo::*get)(size_t) const;
        int32_t atOne, past;
    };
    const NumberGetter numbers[] = {
        {"Value1", &CTHubConnectInfo::GetSortedValue1, 0, 0},
        {"Value2", &CTHubConnectInfo::GetSortedValue2, 0, 0},
        {"MasterNumber", &CTHubConnectInfo::GetSortedMasterNumber, 0, 0},
        {"SlaveNumber", &CTHubConnectInfo::GetSortedSlaveNumber, 0, 0},
        {"SlaveLevel", &CTHubConnectInfo::GetSortedSlaveLevel, 0, -1},
        {"MasterIsCamera", &CTHubConnectInfo::GetSortedMasterIsCamera, 1, 0},
    };
    for (const NumberGetter& g : numbers) {
        EXPECT_EQ((info.*g.get)(1), g.atOne) << g.name;
        EXPECT_EQ((info.*g.get)(9), g.past) << g.name << " past the list";
    }
    EXPECT_EQ(info.GetSortedMasterIsCamera(3), 1) << "ten levels down, a camera at Y";
    EXPECT_EQ(info.GetSortedSlaveLevel(3), -1) << "no slave path";
    EXPECT_EQ(info.GetSortedEntry(9), nullptr);

    const CTHubConnectInfo sorted = info;
    info.ClearPaths();
    info.SortPaths();
    EXPECT_TRUE(info.SortedPaths.empty()) << "ClearPaths empties both lists";
    CTHubConnectInfo kept = sorted;
    kept.Paths.clear();
    kept.SortPaths();
    EXPECT_EQ(kept.SortedPaths, sorted.SortedPaths) << "an empty list leaves the earlier sort";
    EXPECT_EQ(info.NodeKeys, sorted.NodeKeys) << "ClearPaths keeps the node keys";
}

} // namespace
