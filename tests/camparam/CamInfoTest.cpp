// Camera information parts, the N-CAM part and camera information sets.

#include "camparam/CamInfoSet.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::vector<int32_t> Ports(const CBZ5CamParamList& list)
{
    std::vector<int32_t> ports;
    for (const CBZ5CamParam& e : list)
        ports.push_back(e.PortNo);
    return ports;
}

enum class PartKind { Po, Cam, CamcfgEx, NCam };

std::unique_ptr<CBaseInfoParam> MakePart(PartKind kind, const std::string& text)
{
    switch (kind) {
    case PartKind::Po: return std::make_unique<CPoInfoParam>(text);
    case PartKind::Cam: return std::make_unique<CCamInfoParam>(text);
    case PartKind::CamcfgEx: return std::make_unique<CCamcfgExParam>(text);
    case PartKind::NCam: return std::make_unique<CNCamInfoParam>(text);
    }
    return nullptr;
}

struct ParseCase {
    const char* name;
    PartKind kind;
    const char* text;
    std::vector<int32_t> ports; // of the accepted items
    bool mixed;
};

class InfoParse : public testing::TestWithParam<ParseCase> {};

TEST_P(InfoParse, AcceptsWellFormedItemsOnly)
{
    const std::unique_ptr<CBaseInfoParam> part = MakePart(GetParam().kind, GetParam().text);
    EXPECT_EQ(Ports(part->GetItems()), GetParam().ports);
    EXPECT_EQ(part->HasMixedTypes(), GetParam().mixed);
    EXPECT_EQ(part->GetSourceText(), GetParam().text);
    for (const CBZ5CamParam& item : part->GetItems())
        EXPECT_TRUE(item.Valid);
}

const ParseCase kParseCases[] = {
    {"PoTwoItemsMixed", PartKind::Po, "1 N1W1 0 0,2 G1R4 5 0,", {1, 2}, true},
    {"PoLastItemWithoutCommaIsNotRead", PartKind::Po, "1 N1W1 0 0,2 G1R4 5 0", {1}, false},
    {"PoAtMostEightItems", PartKind::Po,
     "1 NONE 0 0,2 NONE 0 0,3 NONE 0 0,4 NONE 0 0,5 NONE 0 0,6 NONE 0 0,7 NONE 0 0,8 NONE 0 0,9 NONE 0 0,",
     {1, 2, 3, 4, 5, 6, 7, 8}, false},
    {"PoEmpty", PartKind::Po, "", {}, false},
    {"PoOnlyComma", PartKind::Po, ",", {}, false},
    {"PoDoubledBlankRefused", PartKind::Po, "1  N1W1 0 0,2 N1W1 0 0,", {2}, false},
    {"PoTypeWordsAreCaseSensitive", PartKind::Po, "1 none 0 0,2 n1w1 0 0,3 N2W2 1 0,", {3}, false},
    {"PoTypeWithTabPasses", PartKind::Po, "1 N1W1\t 0 0,", {1}, false},
    {"PoWrongFieldCount", PartKind::Po, "1 N1W1 0,2 N1W1 0 0 0,", {}, false},
    {"CamDropsNoneItems", PartKind::Cam, "1 1 NONE 0 0,2 2 N1W1 3 0,", {2}, false},
    {"CamcfgExKeepsNoneItems", PartKind::CamcfgEx, "1 1 NONE 0 0,2 2 N1W1 3 0,", {1, 2}, false},
    {"CamNeedsFiveFields", PartKind::Cam, "1 N1W1 3 0,", {}, false},
    {"NCamTwoHeads", PartKind::NCam, "2/1 N1W1 10 20 120304 05:06:07.89/2 G1R4 11 21 120304 05:06:07.89", {1, 2},
     true},
    {"NCamNoneIsNotKept", PartKind::NCam, "1/1 NONE 10 20 120304 05:06:07.89", {}, false},
    {"NCamNoHeads", PartKind::NCam, "0/", {}, false},
    {"NCamNegativeCount", PartKind::NCam, "-1/1 N1W1 1 2 120304 00:00:00.0", {}, false},
    {"NCamCountBeyondItems", PartKind::NCam, "2000000000/1 N2W2 1 2 120304 00:00:00.0", {1}, false},
    {"NCamNoItemLimitOfEight", PartKind::NCam,
     "9/1 N1W1 1 0 a b/2 N1W1 2 0 a b/3 N1W1 3 0 a b/4 N1W1 4 0 a b/5 N1W1 5 0 a b/6 N1W1 6 0 a b/7 N1W1 7 0 a b/"
     "8 N1W1 8 0 a b/9 N1W1 9 0 a b",
     {1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
};

INSTANTIATE_TEST_SUITE_P(Texts, InfoParse, testing::ValuesIn(kParseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(CamInfoParts, ItemFieldsAndTypeWordsAsWritten)
{
    const CPoInfoParam po("7 N1W1\t 42 -3,");
    ASSERT_EQ(po.GetCount(), 1);
    const CBZ5CamParam& item = po.GetItem(0);
    EXPECT_EQ(item.TypeName, "N1W1\t") << "the tab stays in the type";
    EXPECT_EQ(item.HeadId, 42);
    EXPECT_EQ(item.Value2, -3);
    EXPECT_EQ(item.UnitNo, -1);
    EXPECT_THROW(po.GetItem(1), std::out_of_range);
    EXPECT_THROW(po.GetItem(-1), std::out_of_range);

    const CCamcfgExParam ex("3 4 N2W2 9 1,");
    EXPECT_EQ(ex.GetKind(), 1);
    EXPECT_EQ(ex.GetItem(0).UnitNo, 3);
    EXPECT_TRUE(ex.GetItem(0).IsN2W2());
    CCamcfgExParam copy = ex;
    copy.SetKind(4);
    EXPECT_EQ(copy.GetKind(), 4);
    EXPECT_EQ(CCamInfoParam().GetKind(), 0);

    CBZ5CamParam none;
    CCamInfoParam().ParseItem("1 1 NONE 0 0", none);
    EXPECT_EQ(none.TypeName, "NONE") << "the word is stored, the item stays invalid";
    EXPECT_FALSE(none.Valid);
}

TEST(CamInfoParts, CameraInformationGroupsByUnit)
{
    const CCamInfoParam cam("2 3 N1W1 8 0,1 1 G1R4 7 0,1 2 G1R4 7 0,");
    const CBZ5CamParamList list = cam.GetParamList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].UnitNo, 1);
    EXPECT_EQ(list[0].Numbers, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list[1].UnitNo, 2);
    EXPECT_EQ(list[1].Numbers, (std::vector<int32_t>{3}));
    EXPECT_TRUE(cam.GetItem(0).Numbers.empty()) << "listing does not change the part";

    const CCamInfoParam sameHead("1 1 N1W1 7 0,1 2 N1W1 7 0,");
    EXPECT_EQ(sameHead.GetHeadIdByPort(1), 7);
    EXPECT_EQ(sameHead.GetHeadIdByPort(2), -1) << "a unit's entry carries its first port only";
    EXPECT_EQ(sameHead.GetPortByHeadId(7, "N1W1"), 1);
    EXPECT_EQ(sameHead.GetPortByHeadId(7, "G1R4"), -1);
    EXPECT_EQ(sameHead.CountHeadIds(), 1);
}

TEST(CamInfoParts, PoInformationMergesThePortsOfOneHead)
{
    const CPoInfoParam po("1 G1R4 4 0,2 G1R4 4 0,3 N1W1 5 0,");
    const CBZ5CamParamList list = po.GetParamList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].PortNo, 1);
    EXPECT_EQ(list[0].Numbers, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list[1].PortNo, 3);
    EXPECT_TRUE(list[1].Numbers.empty());
    EXPECT_EQ(po.CountNonNone(), 3);
    EXPECT_EQ(po.CountHeadIds(), 2);
    EXPECT_EQ(po.GetHeadIdByPort(9), -1);
}

struct DuplicateCase {
    const char* name;
    const char* poText;
    std::vector<int32_t> ports;
};

class DuplicateHeads : public testing::TestWithParam<DuplicateCase> {};

TEST_P(DuplicateHeads, ListsHeadsUsedTwice)
{
    CBZ5CamParamList out(3);
    EXPECT_EQ(CPoInfoParam(GetParam().poText).GetDuplicateHeadList(out), !GetParam().ports.empty());
    EXPECT_EQ(Ports(out), GetParam().ports);
}

const DuplicateCase kDuplicateCases[] = {
    {"TwoN1W1WithOneHeadId", "1 N1W1 4 0,2 N1W1 4 0,", {1, 2}},
    {"G1R4OnFivePorts", "1 G1R4 6 0,2 G1R4 6 0,3 G1R4 6 0,4 G1R4 6 0,5 G1R4 6 0,", {1}},
    {"G1R4OnFourPorts", "1 G1R4 6 0,2 G1R4 6 0,3 G1R4 6 0,4 G1R4 6 0,", {}},
    {"NonePortsNeverCount", "1 NONE 0 0,2 NONE 0 0,", {}},
    {"SameIdOtherType", "1 N1W1 4 0,2 N2W2 4 0,", {}},
};

INSTANTIATE_TEST_SUITE_P(PoTexts, DuplicateHeads, testing::ValuesIn(kDuplicateCases),
                         [](const testing::TestParamInfo<DuplicateCase>& info) { return std::string(info.param.name); });

TEST(CamInfoParts, CoversItems)
{
    const CPoInfoParam po("1 N1W1 0 0,2 NONE 0 0,");
    EXPECT_TRUE(po.CoversItems(CPoInfoParam("1 N1W1 3 0,").GetItems()));
    EXPECT_FALSE(po.CoversItems(CPoInfoParam("1 G1R4 3 0,").GetItems()));
    EXPECT_FALSE(po.CoversItems(CPoInfoParam("1 N1W1 0 0,2 NONE 0 0,3 NONE 0 0,").GetItems()))
        << "fewer items than the list";
    EXPECT_FALSE(CPoInfoParam("1 N1W1 0 0,").CoversItems({})) << "a head the list lacks";
    EXPECT_TRUE(CPoInfoParam("").CoversItems({}));
}

TEST(NCamInfo, ItemsDatesAndPorts)
{
    const CNCamInfoParam part("2/1 N1W1 10 20 120304 05:06:07.89/2 G1R4 11 21 120304 05:06:07.89");
    EXPECT_EQ(part.GetItemCount(), 2);
    EXPECT_FALSE(part.IsTruncated());
    EXPECT_EQ(part.GetItem(0).DateTime, "12/03/04 05:06:07.89");
    EXPECT_EQ(part.GetItem(0).Value3, 20);
    EXPECT_EQ(part.GetItem(0).UnitNo, -1);
    EXPECT_EQ(part.GetKind(), 0);
    const CBZ5CamParamList list = part.GetParamList();
    EXPECT_EQ(list[0].Numbers, (std::vector<int32_t>{1}));
    EXPECT_EQ(list[1].Numbers, (std::vector<int32_t>{2, 3, 4, 5}));

    EXPECT_EQ(CNCamInfoParam("1/1 N1W1 1 2 1203 10:00").GetItem(0).DateTime, "// 10:00");
    EXPECT_EQ(CNCamInfoParam("").GetItemCount(), -1);
    EXPECT_EQ(CNCamInfoParam("0/").GetItemCount(), 0);
    EXPECT_EQ(CNCamInfoParam("1/1 NONE 10 20 120304 05:06:07.89").GetItemCount(), 1);
    const CNCamInfoParam truncated("3/1 N1W1 1 2 120304 00:00:00.0");
    EXPECT_TRUE(truncated.IsTruncated());
    EXPECT_EQ(truncated.GetCount(), 1);
    EXPECT_EQ(CNCamInfoParam("1/2147483647 G1R4 1 2 120304 0").GetParamList()[0].Numbers.size(), 4u);
}

TEST(NCamInfo, BuildFromCameraInformation)
{
    const std::string cam = "1 1 N1W1 0 0,2 2 G1R4 0 0,";
    const std::vector<std::string> stamp = {"a/X 120304050607 8 9/b"};
    const std::string text = BuildNCamInfoText(cam, {"20", "21"}, {"10", "11"}, stamp);
    EXPECT_EQ(text, "2/1 N1W1 10 20 120304 05:06:07.89/2 G1R4 11 21 120304 05:06:07.89");
    EXPECT_EQ(CNCamInfoParam(text).GetCount(), 2) << "the built text reads back";

    EXPECT_EQ(BuildNCamInfoText(cam, {"20", "21"}, {"10"}, stamp), "");
    EXPECT_EQ(BuildNCamInfoText(cam, {}, {"10", "11"}, stamp), "0/");
    EXPECT_EQ(BuildNCamInfoText(cam, {"20"}, {"10", "11"}, stamp), "") << "too few values for the units";
    const std::string noStamp = BuildNCamInfoText(cam, {"20", "21"}, {"10", "11"}, {"a/X 12030405060 8 9"});
    EXPECT_EQ(noStamp, "2/1 N1W1 10 20 /2 G1R4 11 21 ");
    EXPECT_EQ(CNCamInfoParam(noStamp).GetCount(), 0) << "items without date and time are refused";
    EXPECT_EQ(BuildNCamInfoText(cam, {"20", "21"}, {"10", "11"}, {"a/X 1203040506071 8 9"}),
              "2/1 N1W1 10 20 /2 G1R4 11 21 ");
    EXPECT_EQ(BuildNCamInfoText(cam, {"20", "21"}, {"10", "11"}, {}), "2/1 N1W1 10 20 /2 G1R4 11 21 ");
}

// The set's texts reach each of its four parts and only the text named.
TEST(CamInfoSets, PartTextsReachEveryPart)
{
    CamInfoSet set;
    set.SetPartsText1("first");
    set.SetPartsText3("third");
    set.SetName("name");
    const struct {
        const char* name;
        const CBaseInfoParam& part;
    } parts[] = {{"PoInfo", set.PoInfo}, {"CamInfo", set.CamInfo}, {"CamcfgEx", set.CamcfgEx}, {"NCamInfo", set.NCamInfo}};
    for (const auto& p : parts) {
        EXPECT_EQ(p.part.GetText1(), "first") << p.name;
        EXPECT_EQ(p.part.GetText3(), "third") << p.name;
        EXPECT_EQ(p.part.GetName(), "name") << p.name;
    }
    set.SetPartsText1("");
    EXPECT_EQ(set.NCamInfo.GetText1(), "");
    EXPECT_EQ(set.NCamInfo.GetText3(), "third");
}

TEST(CamInfoSets, TypeNameDecidesN2W2Exactly)
{
    CBZ5CamParam item;
    for (const auto& [type, n2w2] : {std::pair{"N2W2", true}, {"N2W2 ", false}, {"n2w2", false}, {"N1W1", false}}) {
        item.SetTypeName(type);
        EXPECT_EQ(item.TypeName, type);
        EXPECT_EQ(item.IsN2W2(), n2w2) << "'" << type << "'";
    }
}

TEST(CamInfoSets, NamesLookupsAndSearches)
{
    CamInfoSet set;
    set.PoInfo = CPoInfoParam("1 N1W1 0 0,2 N1W1 3 0,");
    set.CamInfo = CCamInfoParam("1 1 N1W1 0 0,2 2 G1R4 9 0,");
    set.SetName("3");
    set.SetPartsText3("extra");
    EXPECT_EQ(set.Name, "3");
    EXPECT_EQ(set.PoInfo.GetName(), "3");
    EXPECT_EQ(set.NCamInfo.GetName(), "3");
    EXPECT_EQ(set.CamcfgEx.GetText3(), "extra");
    EXPECT_EQ(set.GetHeadIdByPort(1, 4), -1);
    EXPECT_EQ(set.GetHeadIdText(1, CamInfoSet::PartPoInfo), "0");
    EXPECT_EQ(set.GetHeadIdText(2, CamInfoSet::PartPoInfo), "3");
    EXPECT_EQ(set.GetHeadIdText(7, CamInfoSet::PartPoInfo), "");
    EXPECT_TRUE(set.HasNoNCamItems());

    std::vector<CamInfoSet> out(2);
    EXPECT_EQ(FindSetsByCamHead({}, 9, "G1R4", out), 2u);
    EXPECT_EQ(FindSetsByCamHead({set, CamInfoSet()}, 9, "G1R4", out), 3u);
    EXPECT_EQ(out.back().Name, "3");
    set.NCamInfo = CNCamInfoParam("1/4 N2W2 5 0 120304 00:00:00.0");
    EXPECT_EQ(FindSetsByNCamHead({set}, 5, "N2W2", out), 4u);
    EXPECT_EQ(FindSetsByNCamHead({set}, 5, "N1W1", out), 4u);
}

TEST(CamInfoSets, BuildExtendedConfiguration)
{
    EXPECT_EQ(BuildCamcfgExText("1 1 N1W1 5 0,", "1 N1W1 0 0,2 NONE 0 0,3 NONE 0 0,"),
              "1 1 N1W1 5 0,2 2 NONE 0 0,3 3 NONE 0 0,");
    EXPECT_EQ(BuildCamcfgExText("1 7 N1W1 5 0,", "1 N1W1 0 0,"), "1 1 NONE 0 0,") << "port 7 is outside";
    EXPECT_EQ(BuildCamcfgExText("1 1 none 5 0,1 1 N1W1 5,", "1 N1W1 0 0,"), "1 1 NONE 0 0,");
    EXPECT_EQ(BuildCamcfgExText("", "1 N1W1 0 0,"), "");
    EXPECT_EQ(BuildCamcfgExText("1 1 N1W1 5 0,", ""), "");
    EXPECT_EQ(BuildCamcfgExText("1 1 N1W1 5 0,2 1 G1R4 6 0,", "1 N1W1 0 0,"), "2 1 G1R4 6 0,")
        << "a later item for the port replaces an earlier one";
    const std::string text = BuildCamcfgExText("1 2 N2W2 5 0,", "a,b,c,");
    EXPECT_EQ(CCamcfgExParam(text).GetCount(), 3) << "every entry reads back";
}

} // namespace
