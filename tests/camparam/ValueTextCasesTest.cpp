// Every value class read from its camera text and written back.

#include "ValueTextCases.h"

#include "camparam/CAESettingParam.h"
#include "camparam/CChpSelParam.h"
#include "camparam/CIFSZWParam.h"
#include "camparam/CustomImageParams.h"
#include "camparam/DispModeList.h"
#include "camparam/ImageTriggerParam.h"
#include "camparam/LutParams.h"
#include "camparam/ModeValueParams.h"
#include "camparam/NumericSettingParams.h"
#include "camparam/StorageUnitRecords.h"
#include "camparam/ThreeWordParams.h"
#include "camparam/ValueListParams.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

namespace {

std::string B(bool v)
{
    return v ? "true" : "false";
}

template <class... T>
std::string Join(const T&... parts)
{
    std::ostringstream out;
    const char* sep = "";
    ((out << sep << parts, sep = "|"), ...);
    return out.str();
}

template <class List>
std::string Ints(const List& list)
{
    std::ostringstream out;
    for (size_t i = 0; i < list.size(); ++i)
        out << (i ? "," : "") << list[i];
    return "[" + out.str() + "]";
}

std::string Windows(const CIFSZWParam& p)
{
    std::ostringstream out;
    for (const auto& r : p.Windows)
        out << "(" << r.x << " " << r.y << " " << r.width << " " << r.height << ")";
    return out.str();
}

// Describers, one per class.
std::string Live(const std::string& in)
{
    CLiveSettingParam p;
    const int n = p.Parse(in);
    return Join(n, p.ToString());
}
std::string Video(const std::string& in)
{
    CVideoSettingParam p;
    const int n = p.Parse(in);
    return Join(n, p.ToString());
}
std::string DispMode(const std::string& in)
{
    CDispModeParam p;
    const bool ok = p.Parse(in);
    return Join(B(ok), p.ToString());
}
std::string DispModeLst(const std::string& in)
{
    CDispModeLstParam p(in);
    CDispModeLstParam again;
    const bool ok = again.Parse(in);
    return Join(B(ok), p.ToString());
}
std::string SegFree(const std::string& in)
{
    CSegFree p;
    p.First = 9;
    const bool ok = p.Parse(in);
    return Join(B(ok), p.First, p.Second);
}
std::string CopyFrm(const std::string& in)
{
    CSBKorCopyFrm p;
    const bool ok = p.Parse(in);
    return Join(B(ok), p.Value1, p.Value2, p.Value3);
}
std::string Est(const std::string& in)
{
    CESTParam p(in);
    return Join(p.Mode(), p.Polarity1(), p.Polarity2(), p.ToString());
}
std::string TrigIF(const std::string& in)
{
    CTrigIFParam p(in);
    return Join(B(p.IsValid()), p.ToString());
}
std::string Dio(const std::string& in)
{
    CDIOParam p(in);
    return Join(B(p.IsValid()), p.ToString());
}
std::string ImgTrg(const std::string& in)
{
    ImageTriggerParam p("ON LOW");
    p.Parse(in);
    return Join(p.Switch, p.Level, p.GetLevelCode(), "[" + p.ToString() + "]");
}
std::string PzImgTrg(const std::string& in)
{
    PZImgTrgParam p(in);
    return Join(p.Switch, p.Level, p.GetLevelCode(), "[" + p.ToString() + "]");
}
std::string ModeValue(const std::string& in)
{
    ModeValueParam p;
    const bool ok = p.Parse(in);
    return Join(B(ok), p.Mode, p.Value, p.ToString());
}
std::string GSensor(const std::string& in)
{
    GSensorPrm p;
    const bool ok = p.Parse(in);
    return Join(B(ok), B(p.IsValid()), "[" + p.ToString() + "]");
}
std::string Ifszw(const std::string& in)
{
    CIFSZWParam p;
    const bool ok = p.Parse(in);
    return Join(B(ok), p.FrameRate, p.Flag1, Windows(p), "[" + p.ToString() + "]");
}
std::string Ifszw2(const std::string& in)
{
    CIFSZWParam2 p(in);
    CIFSZWParam2 again;
    const bool ok = again.Parse(in);
    return Join(B(ok), p.FrameRate, p.Flag1, p.Flag2, Windows(p), "[" + p.ToString() + "]");
}
std::string Dres(const std::string& in)
{
    CCustomDresParam p(in);
    CCustomDresParam again;
    const bool ok = again.Parse(in);
    return Join(B(ok), p.Count, p.Points.size(), p.ToString());
}
std::string ItCustom(const std::string& in)
{
    CItCustomParam p;
    const bool ok = p.Parse(in);
    return Join(B(ok), p.Mode, p.Value1, p.Value2, p.ToString());
}
std::string PhotArea(const std::string& in)
{
    CPhotAreaParam p(in);
    return Join(B(p.IsValid()), p.Value1, p.Value4, "[" + p.ToString() + "]");
}
std::string ModeList(const std::string& in)
{
    std::vector<CDispModeLstParam> list;
    const bool ok = ParseDispModeList(in, list);
    return Join(B(ok), list.size(), DispModeListText(list));
}
std::string AeSetting(const std::string& in)
{
    CAESettingParam p(in);
    return Join(p.On, p.Area, p.Level, p.Value, "[" + p.ToString() + "]");
}
std::string CustomLut(const std::string& in)
{
    CCustomLutParam p(in);
    return Join(p.Kind, p.ToString());
}
std::string LutBlock(const std::string& in)
{
    CLutDataTable p;
    const bool ok = p.Parse(in);
    return Join(B(ok), p.Start, p.Count, p.Values.size(), "[" + p.ToString() + "]");
}
std::string ChipSel(const std::string& in)
{
    CChpSelParam p(in);
    return Join(p.Kind, p.Mask, Ints(p.Areas), "[" + p.ToString() + "]");
}
std::string CustomValues(const std::string& in)
{
    CustomValueList p;
    p.Count = 7;
    const bool ok = p.Parse(in);
    return Join(B(ok), B(p.IsCustom()), p.Count, Ints(p.Values), p.ToString());
}
std::string Triples(const std::string& in)
{
    IntTripleListParam p(in);
    IntTripleListParam again;
    const bool ok = again.Parse(in);
    return Join(B(ok), p.Value1, p.Count, Ints(p.List1), Ints(p.List2), Ints(p.List3), "[" + p.ToString() + "]");
}
std::string PairList(const std::string& in)
{
    IntPairListParam p;
    const bool ok = p.Parse(in);
    return Join(B(ok), p.Value1, p.Value2, Ints(p.Values), "[" + p.ToString() + "]");
}
std::string SaveRange(const std::string& in)
{
    SaveRangeParam p;
    const bool ok = p.Parse(in);
    return Join(B(ok), B(p == SaveRangeParam()), p.ToString());
}
std::string ThreeInts(const std::string& in)
{
    ThreeIntParam p;
    const bool ok = p.Parse(in);
    return Join(B(ok), p.Value1, p.Value2, p.Value3);
}
std::string SbKorInfo(const std::string& in)
{
    CSBKorInfo p;
    const bool ok = p.Parse(in);
    return Join(B(ok), p.Number, p.Text1, p.Text8, p.Value1, p.Size, p.Value2);
}
std::string SbKorComm(const std::string& in)
{
    CSBKorComm p(in);
    CSBKorComm again;
    const bool ok = again.Parse(in);
    return Join(B(ok), p.Text1, p.Text2, p.Text3);
}
std::string BlkInfo(const std::string& in)
{
    CBlkInfo p;
    const bool ok = p.Parse(in);
    return Join(B(ok), p.Number, p.Text);
}

} // namespace

std::vector<ValueTextCase> NumericSettingCases()
{
    return {
        {"LiveSettingRoundTrip", Live, "0 0 640 480 2 0", "6|0 0 640 480 2 0"},
        {"LiveSettingEmptyText", Live, "", "-1|0 0 0 0 2 2"},
        {"LiveSettingBlanksOnly", Live, "   ", "-1|0 0 0 0 2 2"},
        {"LiveSettingStopsAtWord", Live, "1 2 x 4", "2|1 2 0 0 2 2"},
        {"LiveSettingClampsTo32Bits", Live, "99999999999 -99999999999 +7 -0 4 1",
         "6|2147483647 -2147483648 7 0 4 1"},
        {"VideoSettingQuarterScale", Video, "1 2 3 4 65536 65536", "6|1 2 3 4 65536 65536"},
        {"VideoSettingLeadingBlanks", Video, "  \t1 2", "2|1 2 0 0 2 2"},
        {"DispModeAllFour", DispMode, "640 480 0 0", "true|640 480 0 0"},
        {"DispModeShort", DispMode, "640 480", "false|640 480 0 0"},
        {"DispModeListEntryShortLeavesZeros", DispModeLst, "10 20 30", "false|10 20 30 0 0"},
        {"DispModeListEntryFull", DispModeLst, "1 640 480 0 0", "true|1 640 480 0 0"},
        {"SegmentEmptyIsZero", SegFree, "", "false|0|0"},
        {"SegmentBoth", SegFree, "3 7", "true|3|7"},
        {"CopyRangeAllThree", CopyFrm, "-1 20 30", "true|-1|20|30"},
        {"CopyRangeTwo", CopyFrm, "5 6", "false|5|6|0"},
    };
}

std::vector<ValueTextCase> TriggerSettingCases()
{
    return {
        {"EstRoundTrip", Est, "EST1 POSI ---", "EST1|POSI|---|EST1 POSI ---"},
        {"EstTwoWordsNotTaken", Est, "EST1 POSI", "|||"},
        {"EstDoubleBlankNotTaken", Est, "EST1  POSI NEGA", "|||"},
        {"EstTrailingBlankNotTaken", Est, "EST1 POSI NEGA ", "|||"},
        {"EstInvalidWordKeptButNotWritten", Est, "est1 POSI NEGA", "est1|POSI|NEGA|"},
        {"TrigIfBothValid", TrigIF, "BOTH NEGA ---", "true|BOTH NEGA ---"},
        {"TrigIfSecondPolarityMustBeSet", TrigIF, "ANY --- POSI", "false|"},
        {"DioDashesNotValid", Dio, "POSI NEGA ---", "false|"},
        {"DioThreePolarities", Dio, "POSI NEGA POSI", "true|POSI NEGA POSI"},
        {"ImageTriggerAnyBlanks", ImgTrg, "  ON   HIGH  ", "ON|HIGH|2|[ON HIGH]"},
        {"ImageTriggerOneWordResets", ImgTrg, "ON", "OFF||-1|[OFF ]"},
        {"ImageTriggerExtraWordsIgnored", ImgTrg, "ON MID X", "ON|MID|1|[ON MID]"},
        {"ImageTriggerCustomUnknownToBase", ImgTrg, "ON CUSTOM", "ON|CUSTOM|-1|[ON CUSTOM]"},
        {"PzImageTriggerCustom", PzImgTrg, "HW CUSTOM", "HW|CUSTOM|3|[HW CUSTOM]"},
        {"PzImageTriggerLow", PzImgTrg, "HW LOW", "HW|LOW|0|[HW LOW]"},
        {"ModeValueRoundTrip", ModeValue, "EST 12", "true|EST|12|EST 12"},
        {"ModeValueOneWord", ModeValue, "EST", "false|EST|0|EST 0"},
        {"ModeValueRunsOfBlanks", ModeValue, "  INT    -3 ", "true|INT|-3|INT -3"},
        {"ModeValueNumberPrefix", ModeValue, "EST 12abc", "true|EST|12|EST 12"},
        {"GSensorDefaultWritesNothing", GSensor, "", "false|false|[]"},
        {"GSensorAtLimits", GSensor, "ON 65535 4095", "true|true|[ON 65535 4095]"},
        {"GSensorSecondValueAbove4095", GSensor, "ON 1 4096", "true|false|[]"},
        {"GSensorNegative", GSensor, "OFF -1 0", "true|false|[]"},
    };
}

std::vector<ValueTextCase> ImageWindowCases()
{
    return {
        {"WindowListRoundTripWithTrailingBlank", Ifszw, "500,ON,1,0 0 1280 960",
         "true|500|1|(0 0 1280 960)|[500,ON,1,0 0 1280 960 ]"},
        {"WindowListIncompleteGroup", Ifszw, "500,ON,1,0 0 1280", "false|500|1||[500,ON,0,]"},
        {"WindowListSwitchIsCaseSensitive", Ifszw, "500,on,1,0 0 1280 960",
         "true|500|0|(0 0 1280 960)|[500,OFF,1,0 0 1280 960 ]"},
        {"WindowListCountBelowGroups", Ifszw, "500,ON,1,0 0 8 8 1 1 8 8",
         "true|500|1|(0 0 8 8)|[500,ON,1,0 0 8 8 ]"},
        {"WindowListCountAboveGroups", Ifszw, "500,ON,3,0 0 8 8", "false|500|1||[500,ON,0,]"},
        {"WindowListNoWindowsRefused", Ifszw, "30,ON,0,", "false|0|0||[0,OFF,0,]"},
        {"WindowListNegativeFieldRoundTrips", Ifszw, "60,ON,1,-1 0 64 8",
         "true|60|1|(4294967295 0 64 8)|[60,ON,1,-1 0 64 8 ]"},
        {"WindowList2TwoWindows", Ifszw2, "250,OFF,ON,2,0 0 640 480 64 8 640 480",
         "true|250|0|1|(0 0 640 480)(64 8 640 480)|[250,OFF,ON,2,0 0 640 480 64 8 640 480 ]"},
        {"WindowList2FourPiecesRefused", Ifszw2, "250,OFF,2,0 0 640 480", "false|0|0|0||[0,OFF,OFF,0,]"},
        {"DresTwoPoints", Dres, "2 10 20 30 40", "true|2|2|2 10 20 30 40"},
        {"DresMissingValue", Dres, "2 10 20 30", "false|2|0|2"},
        {"DresZeroPoints", Dres, "0", "true|0|0|0"},
        {"DresEmptyText", Dres, "", "false|1|0|1"},
        {"DresHugeCount", Dres, "2147483647 1 2", "false|2147483647|0|2147483647"},
        {"ItCustomLow16Bits", ItCustom, "RATE 50000 2", "true|RATE|-15536|2|RATE -15536 2"},
        {"ItCustomTwoWords", ItCustom, "RATE 5", "false|RATE|0|0|RATE 0 0"},
        {"PhotAreaValid", PhotArea, "1 2 3 4", "true|1|4|[1 2 3 4]"},
        {"PhotAreaZeroWritesNothing", PhotArea, "1 0 3 4", "false|1|4|[]"},
        {"PhotAreaDoubleBlankRefused", PhotArea, "1  2 3 4", "false|0|0|[]"},
        {"ModeListTwoEntries", ModeList, "2/1 640 480 0 0/2 1280 960 0 0", "true|2|2/1 640 480 0 0/2 1280 960 0 0"},
        {"ModeListFewerThanAnnounced", ModeList, "3/1 640 480 0 0", "false|1|1/1 640 480 0 0"},
        {"ModeListEmpty", ModeList, "", "false|0|0"},
    };
}

std::vector<ValueTextCase> ExposureLutChipCases()
{
    return {
        {"AeAreaOnly", AeSetting, "ON CENTER", "1|CENTER||-1|[ON CENTER]"},
        {"AeWithLevel", AeSetting, "OFF FULL HIGH", "0|FULL|HIGH|-1|[OFF FULL HIGH]"},
        {"AeWithValue", AeSetting, "ON FULL NORMAL 120", "1|FULL|NORMAL|120|[ON FULL NORMAL 120]"},
        {"AeOneWordResets", AeSetting, "ON", "0|||-1|[OFF ]"},
        {"AeSwitchIsCaseSensitive", AeSetting, "on FULL", "0|FULL||-1|[OFF FULL]"},
        {"AeBlanksAround", AeSetting, "  ON   LEFT  ", "1|LEFT||-1|[ON LEFT]"},
        {"CustomLutThree", CustomLut, "10 20 30", "1|10 20 30"},
        {"CustomLutTwo", CustomLut, "10 20", "0|0 0 0"},
        {"CustomLutWordsShaped", CustomLut, "a b c", "1|0 0 0"},
        {"LutBlockRoundTrip", LutBlock, "128,3,5 6 7", "true|128|3|3|[128,3,5 6 7 ]"},
        {"LutBlockNoValues", LutBlock, "128,3", "false|0|0|0|[0,0,]"},
        {"LutBlockCountBelowValues", LutBlock, "0,2,10 20 30", "true|0|2|3|[0,2,10 20 ]"},
        {"ChipSelectionAreasOneAndThree", ChipSel, "1 00000101", "1|5|[1,3]|[1 00000101]"},
        {"ChipSelectionNotValid", ChipSel, "0 00000101", "0|5|[1,3]|[]"},
        {"ChipSelectionShortMask", ChipSel, "1 101", "1|5|[1,3]|[1 00000101]"},
        {"ChipSelectionLongMaskKeepsEight", ChipSel, "2 1000000011", "2|128|[8]|[2 10000000]"},
        {"ChipSelectionBadMaskCharacter", ChipSel, "3 10x", "3|0|[]|[3 00000000]"},
        {"ChipSelectionOneWord", ChipSel, "1", "0|0|[]|[]"},
    };
}

std::vector<ValueTextCase> ValueListCases()
{
    return {
        {"CustomValuesRoundTrip", CustomValues, "CUSTOM,3,10 20 30", "true|true|3|[10,20,30]|CUSTOM,3,10 20 30"},
        {"CustomValuesNotCustom", CustomValues, "FIX,3,10 20 30", "true|false|3|[]|CUSTOM,3,"},
        {"CustomValuesOnePiece", CustomValues, "CUSTOM", "false|false|7|[]|CUSTOM,7,"},
        {"CustomValuesFewerThanCount", CustomValues, "CUSTOM,4,1 2", "true|true|4|[1,2]|CUSTOM,4,1 2"},
        {"CustomValuesMoreThanCount", CustomValues, "CUSTOM,1,1 2", "true|true|1|[1]|CUSTOM,1,1"},
        {"CustomValuesNoThirdPiece", CustomValues, "CUSTOM,2", "true|true|2|[]|CUSTOM,2,"},
        {"TriplesTwo", Triples, "1,2,10 11 12 20 21 22",
         "true|1|2|[10,20]|[11,21]|[12,22]|[1,2,10 11 12 20 21 22 ]"},
        {"TriplesIncomplete", Triples, "1,2,10 11", "false|1|2|[]|[]|[]|[1,2,]"},
        {"TriplesThirdPieceTrimmed", Triples, "1,2, 10 11 12 ", "true|1|2|[10]|[11]|[12]|[1,2,10 11 12 ]"},
        {"TriplesNoneWritten", Triples, "5,0,", "true|5|0|[]|[]|[]|[5,0,]"},
        {"TriplesDoubleBlankBreaksGroups", Triples, "1,1,10  11 12", "false|1|1|[]|[]|[]|[1,1,]"},
        {"PairListRoundTrip", PairList, "5,7,1 2 3", "true|5|7|[1,2,3]|[5,7,1 2 3 ]"},
        {"PairListTwoPieces", PairList, "5,7", "false|-1|-1|[]|[-1,-1,]"},
        {"SaveRangeDefault", SaveRange, "1,2,1,1,START,START,0,0,1,1", "true|true|1,2,1,1,START,START,0,0,1,1"},
        {"SaveRangeNinePieces", SaveRange, "9,2,1,1,START,START,0,0,1", "false|true|1,2,1,1,START,START,0,0,1,1"},
        {"SaveRangeOtherModes", SaveRange, "3,4,5,6,END,TRIG,7,8,9,10", "true|false|3,4,5,6,END,TRIG,7,8,9,10"},
        {"ThreeIntsRunsOfBlanks", ThreeInts, "1  2 3", "true|1|2|3"},
        {"ThreeIntsTwo", ThreeInts, "1 2", "false|0|0|0"},
    };
}

std::vector<ValueTextCase> StorageUnitCases()
{
    return {
        {"BlockRoundTrip", BlkInfo, "3,BLOCK3", "true|3|BLOCK3"},
        {"BlockOnePiece", BlkInfo, "3", "false|-1|"},
        {"BlockEmptyPieceDropped", BlkInfo, "3,,BLOCK3", "true|3|BLOCK3"},
        {"BlockTextKeepsBlanks", BlkInfo, " 4, B ", "true|4| B "},
        {"InfoSizeAbove32Bits", SbKorInfo, "1,a,b,c,d,e,f,g,h,2,8589934592,3", "true|1|a|h|2|8589934592|3"},
        {"InfoElevenPieces", SbKorInfo, "1,a,b,c,d,e,f,g,h,2,3", "false|0|||0|0|0"},
        {"CommFourPieces", SbKorComm, "a,b,c,d", "false|||"},
        {"CommThree", SbKorComm, "a,b,c", "true|a|b|c"},
    };
}

namespace {

class ValueText : public testing::TestWithParam<ValueTextCase> {};

TEST_P(ValueText, ReadsAndWritesBack)
{
    const ValueTextCase& c = GetParam();
    EXPECT_EQ(c.describe(c.input), c.expected) << "input: \"" << c.input << "\"";
}

std::string CaseName(const testing::TestParamInfo<ValueTextCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(NumericSettings, ValueText, testing::ValuesIn(NumericSettingCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(TriggerSettings, ValueText, testing::ValuesIn(TriggerSettingCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(ImageWindows, ValueText, testing::ValuesIn(ImageWindowCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(ExposureLutChip, ValueText, testing::ValuesIn(ExposureLutChipCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(ValueLists, ValueText, testing::ValuesIn(ValueListCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(StorageUnit, ValueText, testing::ValuesIn(StorageUnitCases()), CaseName);

} // namespace
