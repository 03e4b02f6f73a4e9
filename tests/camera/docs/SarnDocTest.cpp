// The third-generation camera document over the simulated control: each
// operation's camera traffic (methods called, values written) and answer;
// events reach the document as posted messages, handled while it waits.

#include "camera/docs/CSarnDoc.h"
#include "camera/docs/CameraDocHost.h"
#include "camparam/VeltranoKttblParam.h"
#include "camera/sdk/V3ControlSink.h"
#include "outside/camsim/SimulatedV3Control.h"
#include "SarnDocFixture.h"

#include "camparam/RecPlayParam.h"
#include "support/TempDir.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using camsim::SimulatedV3Control;

namespace {

using v3test::SarnDocTest;

struct WriteCase {
    const char* name;
    std::map<int32_t, std::string> camera;
    std::function<int(CSarnDoc&)> run;
    std::vector<com::DISPID> methods;
    std::vector<std::pair<int32_t, std::string>> written;
    int answer;
};

class SarnDocWrites : public SarnDocTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SarnDocWrites, TrafficAndAnswer)
{
    const WriteCase& c = GetParam();
    Camera(c.camera);
    doc.SetCameraState(3);
    EXPECT_EQ(c.run(doc), c.answer);
    EXPECT_EQ(Methods(), c.methods);
    EXPECT_EQ(control->Writes(), c.written);
}

using W = std::vector<std::pair<int32_t, std::string>>;
using M = std::vector<com::DISPID>;

INSTANTIATE_TEST_SUITE_P(
    Cases, SarnDocWrites,
    ::testing::Values(
        WriteCase{"EqualLongSendsNothing", {{1100, "25"}}, [](CSarnDoc& d) { return d.SetParamLong(1100, 25); },
                  M{146}, W{}, 1},
        WriteCase{"DifferentLongWritten", {{1100, "25"}}, [](CSarnDoc& d) { return d.SetParamLong(1100, 26); },
                  M{146, 147}, W{{1100, "26"}}, 1},
        WriteCase{"EqualTextSendsNothing", {{1014, "A"}}, [](CSarnDoc& d) { return d.SetParamText(1014, "A"); },
                  M{150}, W{}, 1},
        WriteCase{"CameraIdHeld", {{1014, "A"}}, [](CSarnDoc& d) { return d.SetCameraId("A"); }, M{150}, W{}, 1},
        WriteCase{"CameraIdWritten", {{1014, "A"}}, [](CSarnDoc& d) { return d.SetCameraId("B"); }, M{150, 151},
                  W{{1014, "B"}}, 1},
        WriteCase{"CameraIdOfTheParameterFileRecord", {{1014, "A"}},
                  [](CSarnDoc& d) { return d.SetRecIdText("C"); }, M{150, 151}, W{{1014, "C"}}, 1},
        WriteCase{"RecMethodWrittenAsItStands", {{2048, "1"}},
                  [](CSarnDoc& d) { return d.SetRecMethodText2("Continuous"); }, M{149}, W{{2048, "1"}}, 1},
        WriteCase{"RecMethodOtherTextIsZero", {{2048, "1"}},
                  [](CSarnDoc& d) { return d.SetRecMethodText2("Single"); }, M{149}, W{{2048, "0"}}, 1},
        WriteCase{"Text1008Written", {{1008, "X"}}, [](CSarnDoc& d) { return d.SetCameraText1008("Y"); },
                  M{150, 151}, W{{1008, "Y"}}, 1},
        // The bar's clock walk writes the PC's time as 1008's text.
        WriteCase{"ClockWritten", {{1008, "250101000000"}},
                  [](CSarnDoc& d) { return d.SetCameraClock("250203090507"); }, M{150, 151},
                  W{{1008, "250203090507"}}, 1},
        WriteCase{"ShortCutTo16Bits", {{1076, "0"}}, [](CSarnDoc& d) { return d.SetParamShort(1076, 65626); },
                  M{148, 149}, W{{1076, "90"}}, 1},
        WriteCase{"SegmentsBelow160MBRefused", {{1025, "1"}, {1026, "1200"}},
                  [](CSarnDoc& d) { return d.SetSegmentCount(8); }, M{146, 146}, W{}, 0},
        WriteCase{"SegmentsOf300MB", {{1025, "1"}, {1026, "1200"}}, [](CSarnDoc& d) { return d.SetSegmentCount(4); },
                  M{146, 146, 146, 147}, W{{1025, "4"}}, 1},
        WriteCase{"DivisorThreeRefused", {{1065, "0 0 1280 1024 2 2"}},
                  [](CSarnDoc& d) { return d.SetLiveDivisorText("1/3"); }, M{}, W{}, 0},
        WriteCase{"DivisorFour", {{1065, "0 0 1280 1024 2 2"}}, [](CSarnDoc& d) { return d.SetLiveDivisorText("1/4"); },
                  M{150, 150, 151}, W{{1065, "0 0 1280 1024 4 2"}}, 1},
        WriteCase{"PlaySpeedHeld", {{1030, "65537"}}, [](CSarnDoc& d) { return d.SetPlaySpeed("1/1"); }, M{146}, W{},
                  1},
        WriteCase{"PlaySpeedWritten", {{1030, "65537"}}, [](CSarnDoc& d) { return d.SetPlaySpeed("1/3"); },
                  M{146, 146, 147}, W{{1030, "65539"}}, 1},
        WriteCase{"SlaveAlreadySet", {{1023, "S"}}, [](CSarnDoc& d) { return d.SetSyncRole("Slave"); }, M{150}, W{},
                  1},
        WriteCase{"MasterWritten", {{1023, "S"}}, [](CSarnDoc& d) { return d.SetSyncRole("Master"); },
                  M{150, 150, 151}, W{{1023, "M"}}, 1},
        WriteCase{"AnyOtherRoleIsNone", {{1023, "S"}}, [](CSarnDoc& d) { return d.SetSyncRole("x"); },
                  M{150, 150, 151}, W{{1023, "N"}}, 1},
        WriteCase{"IrigUnlistedText", {{1043, "00001"}}, [](CSarnDoc& d) { return d.SetIrigText("IRIG2"); }, M{}, W{},
                  1},
        WriteCase{"IrigOn", {{1043, "00001"}}, [](CSarnDoc& d) { return d.SetIrigText("IRIG"); }, M{150, 151},
                  W{{1043, "11111"}}, 1},
        WriteCase{"IrigOff", {{1043, "00001"}}, [](CSarnDoc& d) { return d.SetIrigText("NONE IRIG"); }, M{150, 151},
                  W{{1043, "00111"}}, 1},
        WriteCase{"TimeSourceUnlisted", {{1043, "00001"}},
                  [](CSarnDoc& d) { return d.SetTimeSourceText("IRIG"); }, M{}, W{}, 0},
        WriteCase{"TimeSourceOn", {{1043, "00001"}},
                  [](CSarnDoc& d) { return d.SetTimeSourceText("IRIG Sync Time"); }, M{150, 150, 151},
                  W{{1043, "10001"}}, 1},
        WriteCase{"BlockRangeWritten", {{3044, "0"}, {3037, "0 5"}},
                  [](CSarnDoc& d) { return d.BlockControl().SetBlockRange(1, 10, 20) ? 1 : 0; },
                  M{146, 147, 154, 155}, W{{3044, "1"}, {3037, "10 20"}}, 1},
        WriteCase{"BlockStartOfCurrentBlock", {{3044, "1"}, {3016, "0"}},
                  [](CSarnDoc& d) { return d.BlockControl().SetBlockStart(1, 7) ? 1 : 0; }, M{146, 146, 147},
                  W{{3016, "7"}}, 1},
        WriteCase{"EventModeLeavesBurstFirst", {{2020, "4"}, {1060, "0"}, {2047, "1"}},
                  [](CSarnDoc& d) { return d.SetRecMode("EVENT", "1"); }, M{148, 148, 148, 149, 152, 153, 146},
                  W{{2020, "1"}, {1060, "1"}}, 1},
        WriteCase{"GateTimeMicroseconds", {{2057, "1"}}, [](CSarnDoc& d) { return d.SetIIGateTime("250us"); },
                  M{152, 147}, W{{2050, "250000"}}, 1},
        // In mode 1 the block ranges are read again (150 of 3046) after the write.
        WriteCase{"ModeOneStartAfterRange",
                  {{3021, "0"}, {3037, "100 500"}, {3046, "1/0 200101120000 000 000 600.600"}},
                  [](CSarnDoc& d) {
                      d.GetBlockListPtr()->mode = 1;
                      return d.SetRangeStartOnCamera({0, 600}, true);
                  },
                  M{152, 154, 154, 155, 150}, W{{3037, "600 600"}}, 1},
        WriteCase{"ModeOneEndBeforeRange",
                  {{3021, "0"}, {3037, "100 500"}, {3046, "1/0 200101120000 000 000 50.50"}},
                  [](CSarnDoc& d) {
                      d.GetBlockListPtr()->mode = 1;
                      return d.SetRangeEndOnCamera({0, 50}, true);
                  },
                  M{152, 154, 154, 155, 150}, W{{3037, "50 50"}}, 1},
        WriteCase{"ModeOneBothEnds",
                  {{3021, "0"}, {3037, "100 500"}, {3046, "1/0 200101120000 000 000 200.400"}},
                  [](CSarnDoc& d) {
                      d.GetBlockListPtr()->mode = 1;
                      return d.SetRangeOnCamera({0, 200}, {0, 400}, true);
                  },
                  M{152, 154, 154, 155, 154, 155, 150}, W{{3037, "200 500"}, {3037, "200 400"}}, 1},
        WriteCase{"ModeOneStartAtTheRangeWritesNothing", {{3021, "0"}, {3037, "100 500"}},
                  [](CSarnDoc& d) {
                      d.GetBlockListPtr()->mode = 1;
                      return d.SetRangeStartOnCamera({0, 100}, true);
                  },
                  M{152, 154}, W{}, 1},
        WriteCase{"ChromaChoiceWritten", {{2042, "COLOR"}, {3042, "COLOR"}, {2002, "50"}},
                  [](CSarnDoc& d) {
                      d.RefreshColorTypes();
                      return d.SetRecChroma("100%");
                  },
                  M{150, 150, 148, 149}, W{{2002, "100"}}, 1},
        WriteCase{"ChromaNotAChoice", {{2042, "COLOR"}, {3042, "COLOR"}, {2002, "50"}},
                  [](CSarnDoc& d) {
                      d.RefreshColorTypes();
                      return d.SetRecChroma(" 75%");
                  },
                  M{150, 150}, W{}, 0},
        WriteCase{"ChromaOfAMonochromeCamera", {{2042, "BW"}, {3042, "BW"}, {2002, "50"}},
                  [](CSarnDoc& d) {
                      d.RefreshColorTypes();
                      return d.SetRecChroma("100%");
                  },
                  M{150, 150}, W{}, 0},
        WriteCase{"PlayChromaWithoutARecording", {{3021, "1"}},
                  [](CSarnDoc& d) { return d.SetChroma("100%"); }, M{152}, W{}, 0},
        WriteCase{"LowLightRate", {{1063, "100"}}, [](CSarnDoc& d) { return d.SetLowLight(" 500pps "); },
                  M{148, 148, 149}, W{{1063, "500"}}, 1},
        WriteCase{"LowLightHeld", {{1063, "500"}}, [](CSarnDoc& d) { return d.SetLowLight("500pps"); }, M{148, 148},
                  W{}, 1},
        WriteCase{"LowLightOff", {{1063, "100"}}, [](CSarnDoc& d) { return d.SetLowLight("OFF"); }, M{148, 148, 149},
                  W{{1063, "0"}}, 1},
        WriteCase{"LowLightUnlistedTakesTheRememberedRate", {{1063, "0"}},
                  [](CSarnDoc& d) { return d.SetLowLight("77pps"); }, M{148, 148, 148, 149}, W{{1063, "100"}}, 1},
        WriteCase{"LowLightWithoutTheFunction", {{1063, "-1"}}, [](CSarnDoc& d) { return d.SetLowLight("500pps"); },
                  M{148}, W{}, 0},
        WriteCase{"TimeBaseExposure", {{1086, "0"}}, [](CSarnDoc& d) { return d.SetTimeBaseText("Exposure"); },
                  M{148, 149}, W{{1086, "1"}}, 1},
        WriteCase{"TimeBaseHeld", {{1086, "0"}}, [](CSarnDoc& d) { return d.SetTimeBaseText("Trigger"); }, M{148},
                  W{}, 1},
        WriteCase{"TimeBaseUnsupported", {{1086, "-1"}}, [](CSarnDoc& d) { return d.SetTimeBaseText("Trigger"); },
                  M{148}, W{}, 0},
        WriteCase{"TimeBaseOtherText", {{1086, "0"}}, [](CSarnDoc& d) { return d.SetTimeBaseText("Current"); }, M{},
                  W{}, 0},
        WriteCase{"CompatOlderModeOnAK5", {{1015, "ktk5"}, {2064, "STANDARD"}},
                  [](CSarnDoc& d) { return d.SetCompatMode("Y3 Compatible"); }, M{150, 150, 151},
                  W{{2064, "LEGACY"}}, 1},
        WriteCase{"CompatNewerModeOnOthers", {{1015, "wkp5"}, {2064, "STANDARD"}},
                  [](CSarnDoc& d) { return d.SetCompatMode("Y4 Compatible"); }, M{150, 150, 151},
                  W{{2064, "LEGACY2"}}, 1},
        WriteCase{"CompatPzNativeOnAK5", {{1015, "ktk5"}, {2064, "STANDARD"}},
                  [](CSarnDoc& d) { return d.SetCompatMode("PZ Native"); }, M{150}, W{}, 0},
        WriteCase{"CompatWithoutTheMode", {{1015, "wkp5"}, {2064, "  "}},
                  [](CSarnDoc& d) { return d.SetCompatMode("PZ Native"); }, M{150, 150}, W{}, 0},
        WriteCase{"InternalSyncTurnsEstOff", {{2041, "1"}},
                  [](CSarnDoc& d) { return d.SetEstSyncText("Internal Sync"); }, M{148, 149}, W{{2041, "0"}}, 1},
        WriteCase{"AnyOtherSyncTurnsEstOn", {{2041, "0"}}, [](CSarnDoc& d) { return d.SetEstSyncText("x"); },
                  M{148, 149}, W{{2041, "1"}}, 1},
        WriteCase{"EstTextTrimmedBeforeItIsChecked", {{2041, "0"}},
                  [](CSarnDoc& d) { return d.SetEstText(" \tON \r\n"); }, M{148, 149}, W{{2041, "1"}}, 1},
        WriteCase{"EstTextOtherThanOnOffRefused", {{2041, "0"}},
                  [](CSarnDoc& d) { return d.SetEstText(" EST1 "); }, M{}, W{}, 0},
        WriteCase{"RotationWithoutCompare", {{1076, "180"}}, [](CSarnDoc& d) { return d.SetRotationAngle(180); }, M{149},
                  W{{1076, "180"}}, 1},
        WriteCase{"RotationFromItsText", {{1076, "0"}}, [](CSarnDoc& d) { return d.SetRotationAngleText("270deg"); },
                  M{149}, W{{1076, "270"}}, 1},
        WriteCase{"GateTimeMilliseconds", {{2057, "1"}}, [](CSarnDoc& d) { return d.SetIIGateTime("3ms"); },
                  M{152, 147}, W{{2050, "3000000"}}, 1},
        WriteCase{"GateTimeCustom", {{2057, "1"}}, [](CSarnDoc& d) { return d.SetIIGateTime("CUSTOM"); },
                  M{152, 147}, W{{2050, "-1"}}, 1},
        // The image-intensifier values go to the camera as they are, without compare.
        WriteCase{"CustomGateTimeValue", {{2057, "1"}, {2051, "2000"}},
                  [](CSarnDoc& d) { return d.SetIIGateTimeValue(2000); }, M{152, 147}, W{{2051, "2000"}}, 1},
        WriteCase{"CustomIIValue", {{2057, "1"}}, [](CSarnDoc& d) { return d.SetIIValue2053(70000); }, M{152, 149},
                  W{{2053, "4464"}}, 1},
        WriteCase{"GateModeMulti", {{2057, "1"}}, [](CSarnDoc& d) { return d.SetRecIIGateModeText(" MULTI "); },
                  M{152, 149}, W{{2054, "1"}}, 1},
        WriteCase{"GateModeAnyOtherIsSingle", {{2057, "1"}},
                  [](CSarnDoc& d) { return d.SetRecIIGateModeText("multi"); }, M{152, 149}, W{{2054, "0"}}, 1},
        WriteCase{"IIPairText", {{2057, "1"}}, [](CSarnDoc& d) { return d.SetRecIIParam2055Text("3 4"); },
                  M{152, 151}, W{{2055, "3 4"}}, 1},
        WriteCase{"IIValue2058", {{2057, "1"}}, [](CSarnDoc& d) { return d.SetIIValue2058(-2); }, M{152, 149},
                  W{{2058, "-2"}}, 1},
        WriteCase{"IIValue2059", {{2057, "1"}}, [](CSarnDoc& d) { return d.SetIIValue2059(9); }, M{152, 149},
                  W{{2059, "9"}}, 1},
        WriteCase{"IIFlag2060On", {{2057, "1"}, {2060, "1"}}, [](CSarnDoc& d) { return d.SetIIFlag2060(true); },
                  M{152, 153}, W{{2060, "1"}}, 1},
        WriteCase{"IIFlag2061Off", {{2057, "1"}}, [](CSarnDoc& d) { return d.SetIIFlag2061(false); }, M{152, 153},
                  W{{2061, "0"}}, 1},
        WriteCase{"IIWritesNeedTheProtection", {{2057, "0"}},
                  [](CSarnDoc& d) {
                      return d.SetIIGateTimeValue(1) + d.SetIIValue2053(1) + d.SetRecIIGateModeText("MULTI") +
                             d.SetRecIIParam2055Text("1 2") + d.SetIIValue2058(1) + d.SetIIValue2059(1) +
                             d.SetIIFlag2060(true) + d.SetIIFlag2061(true);
                  },
                  M{152, 152, 152, 152, 152, 152, 152, 152}, W{}, 0},
        WriteCase{"Param1044AskedAgain", {{1044, "info"}},
                  [](CSarnDoc& d) { return d.GetCamParam1044Text(true) == "info" ? 1 : 0; }, M{137, 150}, W{}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SarnDocTest, NothingReachesACameraThatIsNotConnected)
{
    control->SetLinkState(1, 3);
    control->Drain();
    EXPECT_FALSE(doc.IsConnected());
    EXPECT_EQ(doc.SetParamLong(1100, 1), 0);
    EXPECT_EQ(doc.CameraCommand6(), 0);
    EXPECT_EQ(doc.SetIrigText("IRIG"), 0);
    EXPECT_EQ(doc.GetSyncRole(), "---");
    EXPECT_EQ(doc.GetCamParam1004(), 1);
    EXPECT_EQ(doc.SendCameraText1011("W"), 1) << "a camera that is gone counts as sent";
    EXPECT_EQ(doc.GetPlayParam3008(), 0);
    EXPECT_TRUE(Methods().empty());
    doc.ApplyCameraTableEntry(CVeltranoKttblParam("Cam A", "ktk5", "10.0.0.2", "C12", 1, 0, -1, "", "V2"));
    EXPECT_EQ(doc.GetCameraHead(), "C12") << "the camera table's head";
}

TEST_F(SarnDocTest, ASecondWriteWhileAWaitIsPendingAnswersZero)
{
    Camera({{1100, "0"}, {1101, "0"}});
    int nested = -1;
    onWait = [&] { nested = doc.SetParamLong(1101, 5); };
    EXPECT_EQ(doc.SetParamLong(1100, 7), 1);
    EXPECT_EQ(nested, 0) << "the control refuses a write while another waits";
    EXPECT_EQ(control->Writes(), (W{{1100, "7"}}));
}

TEST_F(SarnDocTest, ABlockRangeUpdateInsideAnotherIsRefused)
{
    Camera({{3044, "0"}, {3037, "0 5"}, {3017, "0"}});
    bool nested = true;
    onWait = [&] { nested = doc.BlockControl().SetBlockEnd(0, 9); };
    EXPECT_TRUE(doc.BlockControl().SetBlockRange(1, 10, 20));
    EXPECT_FALSE(nested) << "the access guard refuses the handler's update";
    EXPECT_EQ(control->Param(1, 3017), "0");
}

TEST_F(SarnDocTest, RefusedAndSilentWritesAnswerZero)
{
    Camera({{1100, "0"}, {1300, "0"}});
    control->SetFaults({.refusedParams = {1100}, .silentCodes = {1300}});
    EXPECT_EQ(doc.SetParamLong(1100, 3), 0);
    const uint32_t start = clock;
    EXPECT_EQ(doc.SetParamLong(1300, 3), 0);
    EXPECT_GE(clock - start, 30000u);
    EXPECT_LT(clock - start, 31000u);
    EXPECT_EQ(ctl->RunCmd166(1), 1) << "the long command completes with 8000";
}

TEST_F(SarnDocTest, TextsByTable)
{
    const struct {
        std::map<int32_t, std::string> camera;
        std::function<std::string(CSarnDoc&)> read;
        const char* text;
    } rows[] = {
        {{{2019, "0"}}, [](CSarnDoc& d) { return d.GetRecShutterSpeed(); }, "OPEN"},
        {{{2019, "20000"}}, [](CSarnDoc& d) { return d.GetRecShutterSpeed(); }, "20k"},
        {{{2019, "1500"}}, [](CSarnDoc& d) { return d.GetRecShutterSpeed(); }, "1k"},
        {{{2019, "500"}}, [](CSarnDoc& d) { return d.GetRecShutterSpeed(); }, ""},
        {{{2019, "-1"}, {2030, "1"}, {2032, "10000"}, {1062, "3 100 200 300"}},
         [](CSarnDoc& d) {
             d.RefreshShutterSettings();
             return d.GetRecShutterSpeed();
         },
         "100us"},
        {{{2030, "-1"}}, [](CSarnDoc& d) {
             d.RefreshShutterSettings();
             return d.GetRecShutterVal();
         }, "---"},
        {{{1063, "-1"}}, [](CSarnDoc& d) { return d.GetLowLight(); }, ""},
        {{{1063, "0"}}, [](CSarnDoc& d) { return d.GetLowLight(); }, "OFF"},
        {{{1063, "300"}}, [](CSarnDoc& d) { return d.GetLowLight(); }, "300pps"},
        {{{2042, "BW"}, {2022, "1"}}, [](CSarnDoc& d) { return d.GetRecWhiteBalance(); }, "---"},
        {{{2042, "COLOR"}, {2022, "1"}}, [](CSarnDoc& d) { return d.GetRecWhiteBalance(); }, "3100K"},
        {{{2042, "COLOR"}, {2022, "6"}}, [](CSarnDoc& d) { return d.GetRecWhiteBalance(); }, ""},
        {{{2057, "1"}, {2050, "999"}}, [](CSarnDoc& d) { return d.GetRecIIGateTimeText(); }, "999ns"},
        {{{2057, "1"}, {2050, "1000"}}, [](CSarnDoc& d) { return d.GetRecIIGateTimeText(); }, "1us"},
        {{{2057, "1"}, {2050, "2500000"}}, [](CSarnDoc& d) { return d.GetRecIIGateTimeText(); }, "2ms"},
        {{{2057, "1"}, {2050, "-1"}}, [](CSarnDoc& d) { return d.GetRecIIGateTimeText(); }, "CUSTOM"},
        {{{2057, "0"}, {2050, "1000"}}, [](CSarnDoc& d) { return d.GetRecIIGateTimeText(); }, "---"},
        {{{1030, "65537"}}, [](CSarnDoc& d) { return d.GetPlaySpeedText(); }, "1"},
        {{{1030, "65539"}}, [](CSarnDoc& d) { return d.GetPlaySpeedText(); }, "0.3"},
        {{{1030, "131075"}}, [](CSarnDoc& d) { return d.GetPlaySpeedText(); }, "0.6"},
        {{{1065, "0 0 1280 1024 4 2"}}, [](CSarnDoc& d) { return d.GetLiveDivisorText(); }, "1/4"},
        {{{1023, "M"}}, [](CSarnDoc& d) { return d.GetSyncRole(); }, "Master"},
        {{{1026, "953"}}, [](CSarnDoc& d) { return d.GetMemorySizeText(); }, "999 MB"},
        {{{1026, "954"}}, [](CSarnDoc& d) { return d.GetMemorySizeText(); }, "1.0 GB"},
        {{{1043, "10001"}}, [](CSarnDoc& d) { return d.GetTimeSourceText(); }, "IRIG Sync Time"},
        {{{1043, "0"}}, [](CSarnDoc& d) { return d.GetTimeSourceText(); }, "IRIG is not used"},
        {{{1015, "ktk5  "}}, [](CSarnDoc& d) { return d.GetDevType(); }, "ktk5"},
        {{{1014, "CAM 7"}}, [](CSarnDoc& d) { return d.GetRecId(); }, "CAM 7"},
        {{{2027, "2000"}}, [](CSarnDoc& d) { return std::to_string(d.GetRecFrameRateNumber()); }, "2000"},
        {{{1014, "CAM 8"}}, [](CSarnDoc& d) { return d.GetRecIdText(); }, "CAM 8"},
    };
    for (const auto& row : rows) {
        Camera(row.camera);
        EXPECT_EQ(row.read(doc), row.text) << row.text;
    }
    const struct {
        int32_t code;
        const char* name;
    } states[] = {{23, "TIME_END"}, {-1, "UNKNOWN"}, {3, "READY"}, {24, "UNKNOWN"}, {-7, "UNKNOWN"}};
    for (const auto& state : states) {
        doc.SetCameraState(state.code);
        EXPECT_TRUE(doc.HasStatusText(state.name)) << state.code;
    }
    EXPECT_EQ(doc.GetDocType(), 18);
}

TEST_F(SarnDocTest, SettingAndInformationTextsByTable)
{
    const struct {
        std::map<int32_t, std::string> camera;
        std::function<std::string(CSarnDoc&)> read;
        const char* text;
    } rows[] = {
        {{{2012, "1"}}, [](CSarnDoc& d) { return d.GetRecKnee(); }, "ON"},
        {{{2011, "2"}}, [](CSarnDoc& d) { return d.GetRecGamma(); }, "LOW"},
        {{{2011, "3"}}, [](CSarnDoc& d) { return d.GetRecGamma(); }, ""},
        {{{2005, "6"}}, [](CSarnDoc& d) { return d.GetRecEnhance(); }, "HIGH"},
        {{{3013, "0"}}, [](CSarnDoc& d) { return d.GetPlayKnee(); }, "OFF"},
        {{{3007, "4"}}, [](CSarnDoc& d) { return d.GetPlayEnhance(); }, "NORMAL"},
        {{{2042, "COLOR"}, {3042, "COLOR"}, {2002, "50"}},
         [](CSarnDoc& d) {
             d.RefreshColorTypes();
             return d.GetRecChroma();
         },
         " 50%"},
        // A colour camera holding a monochrome recording: the white balance
        // follows the recording, the chroma the camera.
        {{{2042, "COLOR"}, {3042, "BW"}, {3026, "1"}},
         [](CSarnDoc& d) {
             d.RefreshColorTypes();
             return d.GetPlayWhiteBalance();
         },
         "---"},
        {{{2042, "COLOR"}, {3042, "BW"}, {3002, "100"}},
         [](CSarnDoc& d) {
             d.RefreshColorTypes();
             return d.GetPlayChroma();
         },
         "100%"},
        {{{2041, "1"}}, [](CSarnDoc& d) { return d.GetRecEstSyncText(); }, "EST Sync"},
        {{{2041, "0"}}, [](CSarnDoc& d) { return d.GetRecEstSyncText(); }, "Internal Sync"},
        {{{2041, "7"}}, [](CSarnDoc& d) { return d.GetRecEstSyncText(); }, "---"},
        {{{2041, "7"}}, [](CSarnDoc& d) { return d.GetEstLabel(); }, "---"},
        {{{3041, "1"}}, [](CSarnDoc& d) { return d.GetPlayEstText(); }, "ON"},
        {{{2020, "4"}}, [](CSarnDoc& d) { return d.GetRecModeText(); }, "BURST"},
        {{{2020, "1"}, {2047, "1"}, {1060, "1"}}, [](CSarnDoc& d) { return d.GetRecModeText(); }, "EVENT"},
        {{{2020, "1"}, {2047, "1"}, {1060, "0"}}, [](CSarnDoc& d) { return d.GetRecModeText(); }, "NORMAL"},
        {{{2020, "1"}, {2047, "3"}, {2048, "1"}}, [](CSarnDoc& d) { return d.GetRecModeText(); }, "MULTI(C)"},
        {{{2020, "1"}, {2047, "3"}, {2048, "0"}}, [](CSarnDoc& d) { return d.GetRecModeText(); }, "MULTI(A)"},
        {{{2047, "3"}}, [](CSarnDoc& d) { return d.GetRecBlockCount(); }, "3"},
        {{{2047, "3"}}, [](CSarnDoc& d) { return d.GetBlockCountText(); }, "3"},
        {{{1086, "1"}}, [](CSarnDoc& d) { return d.GetTimeBaseText(); }, "Exposure"},
        {{{1086, "0"}}, [](CSarnDoc& d) { return d.GetTimeBaseText(); }, "Trigger"},
        {{{1076, "65535"}}, [](CSarnDoc& d) { return std::to_string(d.GetParamLong2(1076)); }, "-1"},
        {{{2063, "  AUTO 3 "}}, [](CSarnDoc& d) { return d.GetRecAESettingText(); }, "AUTO 3"},
        {{{1015, "ktk5"}, {2064, ""}}, [](CSarnDoc& d) { return d.GetRecCompatModeValue(); }, "STANDARD"},
        {{{1015, "ktk5"}, {2064, ""}}, [](CSarnDoc& d) { return d.GetRecCompatModeText(); }, "Y4 Compatible"},
        {{{1015, "ktk5"}, {2064, "legacy"}}, [](CSarnDoc& d) { return d.GetRecCompatModeText(); }, "Y3 Compatible"},
        {{{1015, "abcd"}, {2064, ""}}, [](CSarnDoc& d) { return d.GetRecCompatModeValue(); }, "LEGACY"},
        {{{1015, "abcd"}, {2064, ""}}, [](CSarnDoc& d) { return d.GetRecCompatModeText(); }, "Y3 Compatible"},
        {{{1015, "wkp5"}, {2064, "LEGACY2 "}}, [](CSarnDoc& d) { return d.GetRecCompatModeText(); }, "Y4 Compatible"},
        {{{3021, "1"}, {3064, "LEGACY"}}, [](CSarnDoc& d) { return d.GetPlayCompatModeValue(); }, "---"},
        {{{2030, "1"}, {2032, "10000"}, {1062, "3 100 200 300"}, {3023, "-1"}, {3057, "0"}, {3034, "3"},
          {3036, "20000"}},
         [](CSarnDoc& d) {
             d.RefreshShutterSettings();
             return d.GetPlayShutterSpeed();
         },
         "150us"},
        {{{3023, "20000"}, {3057, "1"}}, [](CSarnDoc& d) { return d.GetPlayShutterSpeed(); }, "---"},
        {{{3024, "5"}}, [](CSarnDoc& d) { return d.GetPlayTrigger(); }, "LINEAR"},
        {{{3022, "-12"}}, [](CSarnDoc& d) { return d.GetPlayValueText(); }, "-12"},
        {{{3044, "65537"}}, [](CSarnDoc& d) { return d.GetPlayBlockText(); }, "1"},
        {{{3044, "65535"}}, [](CSarnDoc& d) { return d.GetPlayBlockText(); }, "-1"},
        {{{3021, "1"}, {3056, "x"}}, [](CSarnDoc& d) { return d.GetTrigTimeInfoText(); }, ""},
        {{{1030, "-65534"}}, [](CSarnDoc& d) { return d.GetPlaySpeedRatioText(); }, "-1/2"},
        {{{1076, "90"}}, [](CSarnDoc& d) { return d.GetRotationText(); }, "90 "},
        {{{1053, "00:11:22:33:44:55"}}, [](CSarnDoc& d) { return d.GetMacIdText(); }, "00-11-22-33-44-55"},
        {{{1052, "V1.2"}, {1055, "V9"}}, [](CSarnDoc& d) { return d.GetFirmwareVersionText(); }, "V1.2"},
        {{{1078, "65535"}}, [](CSarnDoc& d) { return d.GetCameraNumberText(); }, "-1"},
        {{{2057, "1"}, {2052, "-1"}}, [](CSarnDoc& d) { return d.GetRecIIValue2052Text(); }, "CUSTOM"},
        {{{2057, "1"}, {2054, "1"}}, [](CSarnDoc& d) { return d.GetRecIIGateModeText(); }, "MULTI"},
        {{{2057, "1"}, {2054, "3"}}, [](CSarnDoc& d) { return d.GetRecIIGateModeText(); }, "SINGLE"},
        {{{2057, "0"}, {2055, "a b"}}, [](CSarnDoc& d) { return d.GetRecIIParam2055Text(); }, "--- ---"},
        {{{3057, "1"}, {3021, "0"}, {3050, "2500000"}}, [](CSarnDoc& d) { return d.GetPlayIIGateTimeText(); }, "2ms"},
        {{{3057, "1"}, {3021, "1"}, {3050, "2500000"}}, [](CSarnDoc& d) { return d.GetPlayIIGateTimeText(); }, "---"},
        {{{3057, "0"}, {3021, "0"}, {3054, "1"}}, [](CSarnDoc& d) { return d.GetPlayIIGateModeText(); }, "---"},
        {{{3057, "1"}, {3021, "0"}, {3052, "-1"}}, [](CSarnDoc& d) { return d.GetPlayIIValue3052Text(); }, "CUSTOM"},
        {{{3057, "1"}, {3021, "1"}, {3052, "7"}}, [](CSarnDoc& d) { return d.GetPlayIIValue3052Text(); }, "---"},
        {{{3057, "1"}, {3021, "0"}, {3055, "c d"}}, [](CSarnDoc& d) { return d.GetPlayIIParam3055Text(); }, "c d"},
        {{{3057, "0"}, {3021, "0"}, {3055, "c d"}}, [](CSarnDoc& d) { return d.GetPlayIIParam3055Text(); }, "--- ---"},
        {{{2057, "1"}, {1085, "II-1"}}, [](CSarnDoc& d) { return d.GetIIParam1085Text(); }, "II-1"},
        {{{2057, "0"}, {1085, "II-1"}}, [](CSarnDoc& d) { return d.GetIIParam1085Text(); }, "---"},
        {{{2057, "1"}, {2058, "65535"}}, [](CSarnDoc& d) { return d.GetIIValue2058Text(); }, "-1"},
        {{{2057, "1"}, {2059, "12"}}, [](CSarnDoc& d) { return d.GetIIValue2059Text(); }, "12"},
        {{{2057, "0"}, {2059, "12"}}, [](CSarnDoc& d) { return d.GetIIValue2059Text(); }, ""},
        {{{2057, "1"}, {2062, "70000"}}, [](CSarnDoc& d) { return d.GetIIValue2062Text(); }, "70000"},
        {{{2057, "0"}, {2062, "70000"}}, [](CSarnDoc& d) { return d.GetIIValue2062Text(); }, ""},
        {{{3057, "1"}, {3051, "500"}}, [](CSarnDoc& d) { return std::to_string(d.GetPlayIIGateTimeValue()); }, "500"},
        {{{3057, "0"}, {3051, "500"}}, [](CSarnDoc& d) { return std::to_string(d.GetPlayIIGateTimeValue()); }, "0"},
        {{{3057, "1"}, {3053, "9"}}, [](CSarnDoc& d) { return std::to_string(d.GetPlayIIValue3053()); }, "9"},
        {{{3057, "0"}, {3053, "9"}}, [](CSarnDoc& d) { return std::to_string(d.GetPlayIIValue3053()); }, "0"},
        {{{2057, "1"}, {2060, "1"}}, [](CSarnDoc& d) { return std::to_string(d.GetIIFlag2060()); }, "1"},
        {{{2057, "0"}, {2060, "1"}}, [](CSarnDoc& d) { return std::to_string(d.GetIIFlag2060()); }, "0"},
        {{{2057, "1"}, {2061, "1"}}, [](CSarnDoc& d) { return std::to_string(d.GetIIFlag2061()); }, "1"},
        {{{3063, "  ON FULL LOW "}}, [](CSarnDoc& d) { return d.GetPlayAESettingText(); }, "ON FULL LOW"},
        {{{3041, "0"}}, [](CSarnDoc& d) { return d.GetPlayEstSyncText(); }, "Internal Sync"},
        {{{1015, "ktk5"}, {3021, "0"}, {3064, "LEGACY"}}, [](CSarnDoc& d) { return d.GetPlayCompatModeText(); },
         "Y3 Compatible"},
        {{{3039, "1 100 200"}}, [](CSarnDoc& d) { return d.GetRecordInfoText(); }, "1 100 200"},
        {{{1026, "1200"}, {1025, "4"}}, [](CSarnDoc& d) { return d.GetSegmentSizeText(); }, "300MBx4"},
        {{{1044, "info"}}, [](CSarnDoc& d) { return d.GetCamParam1044Text(false); }, "info"},
        {{{1047, "65535"}}, [](CSarnDoc& d) { return d.GetVersionText(); }, "-1"},
        {{{1042, "SYNC OK"}}, [](CSarnDoc& d) { return d.GetSyncStatusText(); }, "SYNC OK"},
        {{{1070, "3"}}, [](CSarnDoc& d) { return d.GetPlayFrameText(); }, "3"},
        {{{1070, "0"}}, [](CSarnDoc& d) { return d.GetPlayFrameText(); }, "1"},
        {{{1070, "3"}}, [](CSarnDoc& d) { return d.GetLiveFrameText(); }, "3"},
        {{{1070, "3"}}, [](CSarnDoc& d) { return d.GetDownloadRangeModeText(); }, "---"},
        {{{2041, "1"}, {3041, "0"}}, [](CSarnDoc& d) { return d.IsRecEstOn() ? "on" : "off"; }, "on"},
        {{{2041, "0"}, {3041, "1"}}, [](CSarnDoc& d) { return d.IsRecEstOn() ? "on" : "off"; }, "off"},
        {{},
         [](CSarnDoc& d) {
             d.TableEntry().Nickname = "CAM7";
             return d.GetCameraTableName();
         },
         "CAM7"},
        {{{2057, "1"}}, [](CSarnDoc& d) { return d.GetIIText645(); }, ""},
        {{}, [](CSarnDoc& d) { return d.GetFrameRateFactor() == 1.0 ? "1" : "other"; }, "1"},
        {{}, [](CSarnDoc& d) { return std::to_string(d.WaitParamCompletion(2041, 10)); }, "1"},
    };
    for (const auto& row : rows) {
        Camera(row.camera);
        EXPECT_EQ(row.read(doc), row.text) << row.text;
    }

    Camera({{2001, "rec"}, {3001, "play"}, {3021, "0"}});
    doc.SetCameraState(6);
    EXPECT_EQ(doc.GetStateParamText(), "rec") << "ARM shows the recording side";
    doc.SetCameraState(3);
    EXPECT_EQ(doc.GetStateParamText(), "play");

    doc.SetIIGateUnit(2);
    EXPECT_EQ(doc.GetIIGateUnitText(), "ms");
    doc.SetIIGateUnit(9);
    EXPECT_EQ(doc.GetIIGateUnitText(), "ns");
}

TEST_F(SarnDocTest, OfflineTextsComeFromTheBaseWithoutCameraAccess)
{
    control->SetLinkState(1, 3);
    control->Drain();
    Methods();
    doc.TableEntry().Extra = "V0.9";
    EXPECT_EQ(doc.GetRecKnee(), "") << "the loaded file has no knee";
    EXPECT_EQ(doc.GetRecGamma(), "---");
    EXPECT_EQ(doc.GetRecModeText(), "---");
    EXPECT_EQ(doc.GetPlayRecModeText(), "---");
    EXPECT_EQ(doc.GetPlayTrigger(), "---");
    EXPECT_EQ(doc.GetMacAddressText(), "--:--:--:--:--:--");
    EXPECT_EQ(doc.GetMacIdText(), "-----------------");
    EXPECT_EQ(doc.GetFirmwareVersionText(), "V0.9") << "the camera table's text for these connections";
    EXPECT_EQ(doc.GetRotationText(), "---");
    EXPECT_EQ(doc.GetHubPathText(), "");
    EXPECT_FALSE(doc.IsEstOn());
    EXPECT_EQ(doc.SetCompatMode("Y3 Compatible"), 0);
    EXPECT_EQ(doc.SetRotationAngle(90), 0);
    EXPECT_EQ(doc.SetDownloadRangeMode("SETTING"), 0);
    EXPECT_EQ(doc.GetDownloadRangeModeText(), "---");
    EXPECT_EQ(doc.GetTimeBaseText(), "---");
    EXPECT_EQ(doc.SetFlipText("All"), 0);
    EXPECT_EQ(doc.GetFlipText(), "---");
    EXPECT_EQ(doc.GetPlayAESettingText(), "---");
    EXPECT_EQ(doc.GetPlayEstSyncText(), "---");
    EXPECT_EQ(doc.GetSegmentSizeText(), "---");
    EXPECT_EQ(doc.GetPlayFrameText(), "---");
    EXPECT_EQ(doc.GetSyncStatusText(), "");
    EXPECT_EQ(doc.GetCamParam1044Text(true), "") << "nothing is asked of a camera that is gone";
    EXPECT_EQ(doc.GetVersionText(), "");
    EXPECT_EQ(doc.GetIIParam1085Text(), "---");
    EXPECT_EQ(doc.GetIIValue2058Text(), "");
    EXPECT_EQ(doc.GetPlayIIValue3052Text(), "---");
    EXPECT_EQ(doc.GetPlayIIParam3055Text(), "--- ---");
    EXPECT_EQ(doc.GetPlayIIGateTimeValue(), 0);
    EXPECT_FALSE(doc.GetIIFlag2061());
    EXPECT_EQ(doc.SetIIFlag2060(true), 0);
    EXPECT_EQ(doc.SetRecIIParam2055Text("1 2"), 0);
    EXPECT_EQ(doc.SetIIGateTimeValue(5), 0);
    EXPECT_EQ(doc.GetRecId(), "---") << "the loaded file has no ID";
    EXPECT_EQ(doc.SetCameraId("B"), 0);
    EXPECT_EQ(doc.SetCameraText1008("Y"), 0);
    EXPECT_TRUE(Methods().empty());
}

// Full resolution forced on keeps the live setting and shows 1/1 through
// the frame's live-resolution command; off, the command of the kept
// divisor brings the reduction back.
TEST_F(SarnDocTest, ForcedFullResolutionGoesThroughTheFramesLiveCommand)
{
    const struct {
        const char* setting;
        uint32_t restored;
    } rows[] = {
        {"0 0 1280 1024 1 2", 32888},
        {"0 0 1280 1024 2 2", 32889},
        {"0 0 1280 1024 4 2", 32890},
        {"0 0 1280 1024 3 2", 32888},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setting);
        std::vector<uint32_t> commands;
        doc.SetLiveResolutionCommand([&commands](uint32_t id) { commands.push_back(id); });
        Camera({{1065, row.setting}});
        EXPECT_EQ(doc.ForceFullResolution(true), 1);
        Camera({{1065, "0 0 1280 1024 1 2"}});
        EXPECT_EQ(doc.ForceFullResolution(false), 1);
        EXPECT_EQ(commands, std::vector<uint32_t>({32888, row.restored}));
    }
    doc.SetLiveResolutionCommand({});
    EXPECT_EQ(doc.ForceFullResolution(true), 0) << "no frame, no command";
}

// The frame list marks the root document's frames; a recording of one
// trigger marks the same images, a multi-block one keeps its image marks.
TEST_F(SarnDocTest, EventMarksOfTheFrameList)
{
    const struct {
        const char* name;
        int16_t mode;
        bool blocks;
        std::vector<BlockFrame> imageMarks;
    } rows[] = {
        {"OneTrigger", 0, true, {{0, 0}, {0, 5}, {0, 9}}},
        {"MultiBlock", 2, true, {}},
        {"NoBlocks", 0, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CSarnDoc fresh;
        SBILIST& list = *fresh.GetBlockListPtr();
        list.mode = row.mode;
        if (row.blocks) {
            SbiBlock block;
            block.number = 0;
            block.first = 0;
            block.last = 99;
            list.blocks = {block};
            list.count = 1;
        }
        EXPECT_TRUE(fresh.SetEventMarksText("5 9"));
        std::vector<BlockFrame> marks(fresh.GetImageMarkSet().begin(), fresh.GetImageMarkSet().end());
        EXPECT_EQ(marks, row.imageMarks);
        FrameMarkSet frameMarks;
        fresh.GetFrameMarkSet(frameMarks);
        EXPECT_TRUE(frameMarks.Contains({0, 9})) << "the root document's marks in every case";
    }
    CSarnDoc empty;
    EXPECT_FALSE(empty.SetEventMarksText(""));
}

// The player's view of the camera: stopped while the document is set up and
// the camera connected; its own table of play rates.
// The current frame goes to the camera again only while it holds a
// recording.
TEST_F(SarnDocTest, PlayPositionIsReappliedOnlyOverARecording)
{
    Camera({{3021, "1"}, {3044, "0"}, {3004, "0"}});
    EXPECT_EQ(doc.ReapplyPlayPosition(), 0);
    EXPECT_TRUE(control->Writes().empty());
    Camera({{3021, "0"}, {3044, "0"}, {3004, "0"}});
    doc.SetCurFrame(BlockFrame(0, 42));
    const size_t before = control->Writes().size();
    EXPECT_EQ(doc.ReapplyPlayPosition(), 1);
    const W written = control->Writes();
    ASSERT_GT(written.size(), before);
    EXPECT_EQ(written.back(), std::make_pair(3004, std::string("42")));
}

TEST_F(SarnDocTest, StoppedOnlyWhileSetUpAndConnected)
{
    EXPECT_EQ(doc.GetPlayRateTableType(), 1);
    doc.SetInitialized(false);
    EXPECT_FALSE(doc.IsStopped());
    doc.SetInitialized(true);
    EXPECT_TRUE(doc.IsStopped());
    control->SetLinkState(1, 3);
    control->Drain();
    EXPECT_FALSE(doc.IsStopped());
}

TEST_F(SarnDocTest, LowLightRateIsRememberedAndResolved)
{
    Camera({{1063, "0"}});
    EXPECT_EQ(doc.SetLowLight("250pps"), 1);
    EXPECT_EQ(host->lowLightRate, "250pps") << "an accepted rate is remembered";
    EXPECT_EQ(doc.SetLowLight("OFF"), 1);
    EXPECT_EQ(host->lowLightRate, "250pps") << "off is not a rate to remember";
    EXPECT_EQ(doc.SetLowLightResolved("ON"), 1);
    EXPECT_EQ(control->Param(1, 1063), "250");

    host->lowLightRate = "12pps";
    EXPECT_EQ(doc.SetLowLight("ON"), 0) << "the remembered text is no choice either: tried once, refused";
    EXPECT_EQ(control->Param(1, 1063), "250");
}

TEST_F(SarnDocTest, RecordedInfoTakesBlocksTimesAndEstFromTheCamera)
{
    const std::string blocks = "2/0 200101120000 000 000 0.99/1 200101120000 000 000 200.249";
    Camera({{3024, "1"}, {3039, blocks}, {3046, "2/0 200101120000 000 000 10.20/1 200101120000 000 000 0.-1"},
            {3041, "1"}, {3021, "0"}, {3033, "5 6"}, {3048, "0"}});
    EXPECT_EQ(doc.RefreshPlayInfo(), 1);
    EXPECT_EQ(doc.GetPlayNumBlocksText(), "2");
    EXPECT_EQ(doc.GetStartFrame(), BlockFrame(0, 10));
    EXPECT_EQ(doc.GetEstMode(), 1) << "the recording's EST was on";
    EXPECT_EQ(doc.GetPlayRecModeText(), "MULTI(A)");
    EXPECT_EQ(doc.RefreshPlayInfo(), 0) << "unchanged texts are not taken over again";

    Camera({{3024, "4"}, {3039, blocks + " "}});
    doc.RefreshPlayInfo();
    EXPECT_EQ(doc.GetEventFramesText(), "0 200") << "a burst's events are its blocks";
    EXPECT_EQ(doc.GetPlayRecModeText(), "BURST");

    Camera({{3039, ""}, {3024, "0"}});
    EXPECT_EQ(doc.RefreshPlayInfo(), 0) << "no block list, nothing to take";
}

TEST_F(SarnDocTest, ContextMenuItemsDisabledByState)
{
    using Items = std::vector<int32_t>;
    std::vector<int32_t> items{99};
    // READY with one segment, a recording held, AE available and no I.I.
    Camera({{1028, "3"}, {1025, "1"}, {3021, "0"}, {2063, "ON CENTER"}, {2057, "0"}});
    doc.SetCameraState(3);
    doc.GetDisabledMenuItems(items);
    EXPECT_EQ(items, (Items{4, 7, 12}));

    Camera({{1025, "4"}, {3021, "1"}, {2063, ""}, {2057, "1"}});
    doc.GetDisabledMenuItems(items);
    EXPECT_EQ(items, (Items{6, 7, 9})) << "segments shown, nothing to download, no AE, I.I. there";

    doc.SetCameraState(5);
    Camera({{2063, "ON"}});
    doc.GetDisabledMenuItems(items);
    EXPECT_EQ(items, (Items{4, 6, 7})) << "VIEW keeps AE";

    host->busy = true;
    doc.GetDisabledMenuItems(items);
    EXPECT_EQ(items, (Items{2, 0, 3, 4, 5, 6, 7, 9, 11, 12}));

    control->SetLinkState(1, 3);
    control->Drain();
    doc.GetDisabledMenuItems(items);
    EXPECT_EQ(items, (Items{3, 4, 5, 6, 7, 9, 12})) << "close, attach and property stay";
}

TEST_F(SarnDocTest, ServicesAfterAConnection)
{
    Camera({{1025, "0"}, {2041, "-1"}, {3044, "-1"}, {2012, "-1"}, {2030, "-1"}, {2063, "ON FULL HIGH"}});
    doc.LoadCameraCapabilities();
    EXPECT_EQ(doc.Facts().capabilities, 0u);
    EXPECT_EQ(doc.Facts().aeSetting.Level, "HIGH");
    CSarnParam plain;
    plain.CurSeg = "kept";
    plain.EstMode = "kept";
    doc.GetParamFileRecord(plain);
    EXPECT_EQ(plain.CurSeg, "kept") << "no segments: the base's value stays";
    EXPECT_EQ(plain.EstMode, "kept");

    Camera({{1025, "4"}, {1070, "3"}, {2041, "1"}, {3044, "65538"}});
    doc.LoadCameraCapabilities();
    EXPECT_EQ(doc.Facts().capabilities, SarnV3CameraFacts::kCapSegments | SarnV3CameraFacts::kCapExternalSync | SarnV3CameraFacts::kCapBlockNumber);
    EXPECT_EQ(doc.Facts().connectionBlock, 2) << "the block number's 16 bits";
    CSarnParam record;
    doc.GetParamFileRecord(record);
    EXPECT_EQ(record.CurSeg, "3");
    EXPECT_EQ(record.EstMode, "ON");

    Camera({{1025, "0"}, {2041, "-1"}, {3044, "-1"}});
    doc.LoadCameraCapabilities();
    EXPECT_EQ(doc.Facts().capabilities & SarnV3CameraFacts::kCapSegments, SarnV3CameraFacts::kCapSegments) << "bits are only added";

    host->connectionType = 1;
    doc.ApplyCameraTableEntry(CVeltranoKttblParam("Cam A", "ktk5", "10.0.0.2", "C12", 1, 0, -1, "", "V2"));
    EXPECT_EQ(doc.GetTitle(), "Cam A");
    EXPECT_EQ(doc.Facts().modelName, DeviceTypeToModelName("ktk5"));
    EXPECT_EQ(doc.Facts().entryTextLine, doc.TableEntry().GetText());
    EXPECT_EQ(doc.Facts().docMode, 5);
    Camera({{1052, "old"}, {1055, "new"}, {1061, "AA:BB"}});
    EXPECT_EQ(doc.GetFirmwareVersionText(), "new") << "the entry's connection type picks the parameter";
    EXPECT_EQ(doc.GetMacIdText(), "AA-BB");

    Camera({{1028, "2"}});
    EXPECT_EQ(doc.IsBusyForCommand(), 1) << "WAIT";
    Camera({{1028, "3"}});
    EXPECT_EQ(doc.IsBusyForCommand(), 0) << "READY without the program's window";
}

TEST_F(SarnDocTest, OptionListsByCameraAndState)
{
    using L = std::vector<std::string>;
    using Lister = int (CSarnDoc::*)(std::vector<std::string>&);
    const struct {
        const char* name;
        std::map<int32_t, std::string> camera;
        int32_t state;
        Lister list;
        L texts;
        int answer;
    } rows[] = {
        {"AllShutterChoicesWithOpen", {{1051, "OPEN 1k 2k 5k"}, {2018, "1"}, {2013, "1"}, {2030, "-1"}}, 3,
         &CSarnDoc::GetShutterList, L{"OPEN", "1k", "2k", "5k"}, 1},
        {"ShutterChoicesFromTheFirstSelectable", {{1051, "OPEN 1k 2k 5k"}, {2018, "0"}, {2013, "2"}, {2030, "-1"}}, 3,
         &CSarnDoc::GetShutterList, L{"2k", "5k"}, 1},
        {"NoShutterChoices", {{1051, ""}}, 3, &CSarnDoc::GetShutterList, L{}, 0},
        {"MonochromeWhiteBalance", {{2042, "BW"}}, 5, &CSarnDoc::GetRecWhiteBalanceList, L{"---"}, 0},
        {"MonochromeChroma", {{2042, "BW"}}, 5, &CSarnDoc::GetRecChromaList, L{"---"}, 0},
        {"ChromaSteps", {{2042, "COLOR"}}, 5, &CSarnDoc::GetRecChromaList, L{"  0%", " 50%", "100%", "150%", "200%"}, 1},
        {"WhiteBalanceSetInView", {{2042, "COLOR"}}, 5, &CSarnDoc::GetRecWhiteBalanceList,
         L{"AUTO", "3100K", "5000K", "9000K", "REG", "SET"}, 1},
        {"WhiteBalanceInReady", {{2042, "COLOR"}}, 3, &CSarnDoc::GetRecWhiteBalanceList,
         L{"AUTO", "3100K", "5000K", "9000K", "REG"}, 1},
        {"TriggerOfABurst", {{2047, "1"}, {2020, "4"}}, 3, &CSarnDoc::GetTriggerPositionList,
         L{"START", "CENTER", "END", "BURST", "CUSTOM"}, 1},
        {"TriggerOfSeveralBlocks", {{2047, "2"}, {2020, "4"}}, 3, &CSarnDoc::GetTriggerPositionList,
         L{"START", "CENTER", "END", "CUSTOM"}, 1},
        {"LowLightModesWithoutTheFunction", {{1063, "-1"}}, 3, &CSarnDoc::GetLowLightModeList, L{}, 1},
        {"LowLightModes", {{1063, "0"}}, 3, &CSarnDoc::GetLowLightModeList,
         L{"OFF", "100pps", "250pps", "500pps", "1000pps"}, 1},
        {"SmallestPartition", {{1025, "1"}, {1026, "100"}}, 3, &CSarnDoc::GetPartitionChoices, L{"104MBx1"}, 1},
        {"Partitions", {{1025, "1"}, {1026, "16384"}, {1015, "ktk5"}}, 3, &CSarnDoc::GetPartitionChoices,
         L{"17GBx1", "8.5GBx2", "4.2GBx4", "2.1GBx8", "1.0GBx16", "531MBx32", "265MBx64"}, 1},
        {"PartitionsOfAnExtraTextModel", {{1025, "1"}, {1026, "16384"}, {1015, "ktp5"}}, 3, &CSarnDoc::GetFactorList,
         L{"x1", "x2", "x4", "x8", "x16", "x32"}, 1},
        {"GateTimesInMicroseconds", {{2057, "1"}, {2051, "1500"}}, 3, &CSarnDoc::GetRecIIGateTimeList,
         L{"1ms", "100us", "10us", "1us", "100ns", "20ns", "1.5us", "CUSTOM"}, 1},
        {"GateTimesOutsideViewAndReady", {{2057, "1"}, {2051, "2000"}}, 7, &CSarnDoc::GetRecIIGateTimeList,
         L{"1ms", "100us", "10us", "1us", "100ns", "20ns", "2us", "CUSTOM"}, 0},
        {"CompatModesOfAK5WithoutTheMode", {{1015, "ktk5"}, {2064, " "}}, 3, &CSarnDoc::GetCompatModeList,
         L{"Y4 Compatible"}, 1},
        {"CompatModesOfOthers", {{1015, "wkp5"}, {2064, "STANDARD"}}, 3, &CSarnDoc::GetCompatModeList,
         L{"Y3 Compatible", "Y4 Compatible"}, 1},
        {"Rotations", {}, 3, &CSarnDoc::GetRotationList, L{"0 ", "90 ", "180 ", "270 "}, 1},
        {"OnOff", {}, 3, &CSarnDoc::GetOnOffList, L{"ON", "OFF"}, 1},
        {"DownloadRangeModes", {}, 3, &CSarnDoc::GetDownloadRangeModeList, L{"PLAY", "SETTING"}, 1},
    };
    Camera({{2012, "-1"}});
    doc.LoadCameraCapabilities();
    L knees;
    EXPECT_EQ(doc.GetKneeList(knees), 0);
    EXPECT_TRUE(knees.empty()) << "no knee on this camera";

    for (const auto& row : rows) {
        Camera(row.camera);
        doc.RefreshColorTypes();
        doc.LoadCameraCapabilities();
        doc.SetCameraState(row.state);
        if (row.list == &CSarnDoc::GetRecIIGateTimeList)
            doc.SetIIGateUnit(1);
        L list;
        EXPECT_EQ((doc.*row.list)(list), row.answer) << row.name;
        EXPECT_EQ(list, row.texts) << row.name;
    }

    Camera({{1025, "0"}, {3044, "0"}});
    doc.LoadCameraCapabilities();
    L counts;
    EXPECT_EQ(doc.GetSegmentCountList(counts), 1);
    EXPECT_EQ(counts.size(), 16u);
    EXPECT_EQ(counts.back(), "16");
}

TEST_F(SarnDocTest, BlockNumbersOnlyOfAMultiBlockRecording)
{
    SBILIST blocks;
    blocks.mode = 2;
    for (const int16_t number : {0, 4}) {
        SbiBlock block;
        block.number = number;
        blocks.blocks.push_back(block);
    }
    blocks.count = 2;
    doc.SetBlockList(blocks);
    std::vector<std::string> list{"x"};
    EXPECT_EQ(doc.GetBlockNumberList(list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"x", "1", "5"}));
    blocks.mode = 0;
    doc.SetBlockList(blocks);
    list.clear();
    EXPECT_EQ(doc.GetBlockNumberList(list), 0);
    EXPECT_TRUE(list.empty());
}

TEST_F(SarnDocTest, OfflineListsAreTheDefaults)
{
    control->SetLinkState(1, 3);
    control->Drain();
    std::vector<std::string> shutters, sizes, rates, knees;
    EXPECT_EQ(doc.GetShutterList(shutters), 1);
    EXPECT_EQ(shutters.size(), 9u);
    EXPECT_EQ(doc.GetRecFrameSizeList(sizes), 1);
    EXPECT_EQ(sizes.size(), 11u);
    EXPECT_EQ(doc.GetRecFrameRateList(rates), 1);
    EXPECT_EQ(rates.front(), "100");
    EXPECT_EQ(doc.GetKneeList(knees), 0);
    EXPECT_TRUE(knees.empty());
}

TEST_F(SarnDocTest, AFrameSizeChangeMovesTheRateFirst)
{
    const std::string table = "1 250 250 640x480 0 480 640 0,2 500 500 640x480 0 480 640 0,"
                              "3 1000 1000 640x480 0 480 640 0,4 1000 1000 1280x1024 0 1024 1280 0";
    Camera({{2009, table}, {2026, "4"}, {2008, "1000"}, {2027, "750"}, {2028, "1280x1024"}});
    host->ratePriority = false;
    std::vector<std::string> sizes;
    EXPECT_EQ(doc.GetRecFrameSizeList(sizes), 1);
    EXPECT_EQ(sizes, (std::vector<std::string>{"1280x1024", "640x480"})) << "larger first";

    EXPECT_EQ(doc.SetRecFrameSizeStr("640x480"), 1);
    EXPECT_EQ(control->Writes(), (W{{2027, "500"}, {2028, "640x480"}})) << "of 500 and 1000, the smaller wins a tie";

    EXPECT_EQ(doc.SetRecFrameSizeStr("320x240"), 0);
    EXPECT_EQ(control->Writes().size(), 2u) << "a size not offered writes nothing";

    Camera({{2026, "5"}});
    EXPECT_FALSE(doc.RefreshFrameSizeCode()) << "a table whose count is not the announced one";
    Camera({{2026, "4"}, {2028, "640x480"}, {2008, "500"}});
    EXPECT_TRUE(doc.RefreshFrameSizeCode());
    EXPECT_EQ(doc.Facts().frameSizeCode, 2);
}

TEST_F(SarnDocTest, SettingWritersMapWordsToCameraValues)
{
    const struct {
        const char* name;
        std::map<int32_t, std::string> camera;
        std::function<int(CSarnDoc&)> run;
        W written;
        int answer;
    } rows[] = {
        {"ShutterThousands", {{2019, "0"}}, [](CSarnDoc& d) { return d.SetRecShutterSpeed("2k"); }, W{{2019, "2000"}}, 1},
        {"ShutterOpen", {{2019, "500"}}, [](CSarnDoc& d) { return d.SetRecShutterSpeed(" OPEN "); }, W{{2019, "0"}}, 1},
        {"ShutterUnknownWord", {{2019, "500"}}, [](CSarnDoc& d) { return d.SetRecShutterSpeed("fast"); }, W{}, 0},
        {"CustomShutterFirst",
         {{2019, "500"}, {2030, "0"}, {2032, "1000000"}, {1062, "2 5 10"}},
         [](CSarnDoc& d) {
             d.RefreshShutterSettings();
             return d.SetRecShutterSpeed("12us");
         },
         W{{2030, "12"}, {2019, "-1"}}, 1},
        {"CustomShutterWithoutTheTable", {{2019, "500"}, {2030, "-1"}},
         [](CSarnDoc& d) {
             d.RefreshShutterSettings();
             return d.SetRecShutterSpeed("12us");
         },
         W{}, 0},
        {"GainInDecibels", {{2010, "0"}}, [](CSarnDoc& d) { return d.SetRecGain("6db"); }, W{{2010, "6"}}, 1},
        {"GainWithoutUnitChangesNothing", {{2010, "0"}}, [](CSarnDoc& d) { return d.SetRecGain("6"); }, W{}, 1},
        {"TriggerKeptInABurst", {{2020, "4"}}, [](CSarnDoc& d) { return d.SetRecTrigger("END"); }, W{}, 1},
        {"TriggerWritten", {{2020, "0"}}, [](CSarnDoc& d) { return d.SetRecTrigger("END"); }, W{{2020, "2"}}, 1},
        {"WhiteBalanceSet", {{2042, "COLOR"}, {2022, "0"}},
         [](CSarnDoc& d) {
             d.RefreshColorTypes();
             return d.SetRecWhiteBalance("SET");
         },
         W{{2022, "5"}}, 1},
        {"WhiteBalanceOfAMonochromeCamera", {{2042, "BW"}, {2022, "0"}},
         [](CSarnDoc& d) {
             d.RefreshColorTypes();
             return d.SetRecWhiteBalance("AUTO");
         },
         W{}, 0},
        {"PlayWhiteBalanceHasNoSet", {{3021, "0"}, {3042, "COLOR"}, {3026, "0"}},
         [](CSarnDoc& d) {
             d.RefreshColorTypes();
             return d.SetWhiteBalance("SET");
         },
         W{}, 0},
        {"PlayGammaWithoutARecording", {{3021, "1"}}, [](CSarnDoc& d) { return d.SetGamma("LOW"); }, W{}, 0},
        {"PlayGamma", {{3021, "0"}, {3012, "0"}}, [](CSarnDoc& d) { return d.SetGamma("LOW"); }, W{{3012, "2"}}, 1},
        {"IIValueCustom", {{2057, "1"}}, [](CSarnDoc& d) { return d.SetRecIIValue2052Text("CUSTOM"); },
         W{{2052, "-1"}}, 1},
        {"IIWithTheGateClosed", {{2057, "0"}}, [](CSarnDoc& d) { return d.SetIIValue2062(5); }, W{}, 0},
        {"AeOfAnR6", {{1015, "wkr6"}, {2063, "OFF"}}, [](CSarnDoc& d) { return d.SetAeSetting("ON CENTER"); }, W{}, 1},
        {"AeWritten", {{1015, "ktk5"}, {2063, "OFF"}}, [](CSarnDoc& d) { return d.SetAeSetting("ON CENTER"); },
         W{{2063, "ON CENTER"}}, 1},
    };
    for (const auto& row : rows) {
        Camera(row.camera);
        NewWrites();
        EXPECT_EQ(row.run(doc), row.answer) << row.name;
        EXPECT_EQ(NewWrites(), row.written) << row.name;
    }
}

TEST_F(SarnDocTest, RecordingParameterFilesRoundTripForTheirOwnCamera)
{
    doc.TableEntry().Nickname = "Cam A";
    doc.TableEntry().Cid = "C12";
    doc.TableEntry().DevType = "ktk5";
    doc.TableEntry().IpAddress = "10.0.0.2";
    Camera({{2042, "COLOR"}, {2010, "6"}, {2011, "4"}, {2012, "1"}, {2005, "6"}, {2022, "3"}, {2003, "drop test"},
            {2019, "2000"}, {2020, "1"}, {2021, "250"}, {1060, "1"}, {1063, "0"}, {2030, "-1"}, {2002, "100"}});
    doc.RefreshColorTypes();
    const testing_support::TempDir dir;
    const std::string path = (dir / "cam.rec").string();
    ASSERT_TRUE(doc.SaveRecParams(path));
    CRecParam saved;
    ASSERT_TRUE(saved.Read(path));
    EXPECT_EQ(saved.Value(CRecParam::GAIN), "+6db");
    EXPECT_EQ(saved.Value(CRecParam::EVTFRM_ENB), "TRUE");
    EXPECT_EQ(saved.Value(CRecParam::CURSEG), "") << "a camera without segments";

    Camera({{2010, "0"}, {2011, "0"}, {2012, "0"}, {2005, "0"}, {2022, "0"}, {2003, ""}, {2019, "1000"},
            {2020, "0"}, {2021, "0"}, {1060, "0"}, {2002, "0"}});
    EXPECT_EQ(doc.LoadRecParams(saved), 1);
    for (const auto& [id, text] : std::map<int32_t, std::string>{{2010, "6"}, {2011, "4"}, {2012, "1"}, {2005, "6"},
                                                                  {2022, "3"}, {2003, "drop test"}, {2019, "2000"},
                                                                  {2020, "1"}, {2021, "250"}, {1060, "1"},
                                                                  {2002, "100"}})
        EXPECT_EQ(control->Param(1, id), text) << id;

    CRecParam other = saved;
    other.SetValue(CRecParam::CID, "C13");
    Camera({{2010, "0"}});
    NewWrites();
    {
        ui::MessageBoxAnswers boxes;
        EXPECT_EQ(doc.LoadRecParams(other), 1);
        ASSERT_EQ(boxes.Asked().size(), 1u) << "the user is told the file is another camera's";
        EXPECT_NE(boxes.Asked()[0].text.find("C13"), std::string::npos) << boxes.Asked()[0].text;
    }
    EXPECT_TRUE(NewWrites().empty()) << "a file of another camera applies nothing";
    EXPECT_FALSE(doc.SaveRecParams((dir / "missing" / "cam.rec").string()));
}

TEST_F(SarnDocTest, BlockRangesFromInfoTexts)
{
    Camera({{3046, "2/0 200101120000 000 000 100.200/1 200101120000 000 000 0.-1"},
            {3039, "3/0 200101120000 000 000 0.99/1 200101120000 000 000 5.5/2 200101120000 000 000 10.3"}});
    EXPECT_EQ(doc.GetStartFrame(), BlockFrame(0, 100));
    EXPECT_EQ(doc.GetEndFrame(), BlockFrame(0, 200));
    EXPECT_EQ(doc.GetRecordedFrameTotal(), 103) << "100 + 1, and 2 for a reversed item";
    EXPECT_EQ(doc.RefreshBlockRanges(), 1);
    EXPECT_EQ(doc.RefreshBlockRanges(), 0) << "an unchanged text is not taken over again";

    Camera({{3021, "0"}, {2015, "1234"}, {1015, "zz"}, {3030, "1024x1024"},
            {3046, "1/0 200101120000 000 000 100.199"}});
    EXPECT_EQ(doc.GetSaveFrameCount(true), 1234);
    EXPECT_EQ(doc.GetSaveFrameCount(false), 100);
    EXPECT_EQ(doc.GetPlayRangeByteSize(), 100 * 1310720LL) << "10 bits per pixel";
    EXPECT_EQ(doc.GetPlayFrameBytes(), 1310720);
    Camera({{2028, "640x480"}});
    EXPECT_EQ(doc.GetRecFrameBytes(), 384000) << "the recording frame size at 10 bits per pixel";

    const char* bad[] = {"", "abc", "2/", "1/0 garbage", "9999999999/x"};
    for (const char* text : bad) {
        Camera({{3046, text}, {3039, text}});
        BlockFrame start(3, 3);
        BlockFrame end(4, 4);
        EXPECT_FALSE(doc.GetPlayRangeFromCamera(start, end)) << text;
        EXPECT_EQ(start, BlockFrame(3, 3)) << "a failed read leaves the positions";
        EXPECT_EQ(doc.GetStartFrame(), BlockFrame(0, 0)) << text;
        EXPECT_EQ(doc.GetRecordedFrameTotal(), 0) << text;
    }
}

TEST_F(SarnDocTest, SegmentSwitchNeedsReadyAndAConfirmation)
{
    Camera({{1025, "4"}, {1070, "1"}, {1028, "5"}, {2041, "-1"}, {3044, "-1"}, {2012, "-1"}, {2030, "-1"}});
    doc.LoadCameraCapabilities();
    doc.SetCameraState(5);
    Methods();
    EXPECT_FALSE(doc.SelectSegment(2)) << "VIEW refuses a switch";
    EXPECT_TRUE(Methods().empty());

    doc.SetCameraState(3);
    EXPECT_TRUE(doc.SelectSegment(1)) << "the current segment needs nothing";
    EXPECT_EQ(Methods(), (M{146}));

    const uint32_t start = clock;
    EXPECT_FALSE(doc.SelectSegment(2)) << "no confirmation within the limit";
    EXPECT_EQ(clock - start, 60000u);

    onWait = [&] { control->Raise(11, {com::Variant(int16_t{1}), com::Variant(int16_t{3})}); };
    EXPECT_TRUE(doc.SelectSegment(3)) << "the state notification confirms";
}

TEST_F(SarnDocTest, SegmentSwitchKeepsTheSegmentAndSendsTheLiveSettingAgain)
{
    struct Case {
        const char* name;
        bool confirmed;
        bool answer;
        int32_t keptSegment; // after the switch
        std::vector<std::map<int32_t, int32_t>> changed; // told to the segment-status refresh
    };
    const Case cases[] = {
        {"confirmed: the new segment is kept", true, true, 3, {{{1, 1}, {3, 1}}}},
        {"unconfirmed: the segment before stays kept", false, false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A READY camera on segment 1 of 4, holding no recording; the next
        // recording's size differs from the live setting's.
        Camera({{1025, "4"}, {1070, "1"}, {1028, "3"}, {3021, "1"}, {2041, "-1"}, {3044, "-1"}, {2012, "-1"},
                {2030, "-1"}, {1065, "0 0 1280 1024 2 2"}, {2004, std::to_string((640 << 16) | 480)}});
        doc.LoadCameraCapabilities();
        doc.SetCameraState(3);
        doc.SetSavedSegmentState(0, 0);
        doc.changedSegments.clear();
        NewWrites();
        bool changingDuringTheWait = false;
        int32_t keptDuringTheWait = -1;
        onWait = [&] {
            changingDuringTheWait = doc.IsSegmentChanging();
            keptDuringTheWait = doc.GetSavedSegment();
            if (c.confirmed)
                control->Raise(11, {com::Variant(int16_t{1}), com::Variant(int16_t{3})});
        };
        EXPECT_EQ(doc.SelectSegment(3), c.answer);
        EXPECT_TRUE(changingDuringTheWait);
        EXPECT_EQ(keptDuringTheWait, 1) << "the segment shown before the switch";
        EXPECT_FALSE(doc.IsSegmentChanging());
        EXPECT_EQ(doc.GetSavedSegment(), c.keptSegment);
        EXPECT_EQ(doc.changedSegments, c.changed) << "the segment left and the segment shown";
        // The live setting goes out again whatever the camera answered.
        EXPECT_EQ(NewWrites(), (std::vector<std::pair<int32_t, std::string>>{{1070, "3"}, {1065, "0 0 640 480 2 2"}}));
    }
}

TEST_F(SarnDocTest, WaitsRunOnThePumpWithDeadlines)
{
    Camera({{1028, "2"}, {1021, "1"}, {2027, "500"}, {2026, "2"},
            {2009, "1 500 500 640x480 0 480 640 0,2 1000 1000 640x480 0 480 640 0"}});
    const uint32_t start = clock;
    EXPECT_EQ(doc.WaitForReady(), 0);
    EXPECT_GT(clock - start, 30000u);
    EXPECT_LT(clock - start, 31000u);
    EXPECT_TRUE(doc.HasStatusText("WAIT"));

    doc.SetCameraState(3);
    const uint32_t liveStart = clock;
    EXPECT_EQ(doc.SetLive("OFF"), 1);
    EXPECT_EQ(control->Param(1, 1021), "0");
    EXPECT_EQ(clock - liveStart, 4000u) << "the live-off pause passes on the pump";

    control->SetFaults({.refusedParams = {2027}, .silentCodes = {}});
    EXPECT_EQ(doc.SetRecFrameRateStr("1000"), 0);
    EXPECT_FALSE(doc.IsLiveSizeCheckArmed()) << "a refused rate leaves the live size as it was";
    control->SetFaults({});
    EXPECT_EQ(doc.SetRecFrameRateStr("2000"), 0) << "not a rate of the camera's table";
    EXPECT_EQ(doc.SetRecFrameRateStr("1000"), 1);
    EXPECT_TRUE(doc.IsLiveSizeCheckArmed());

    Camera({{1028, "2"}});
    onWait = [&] { control->Raise(11, {com::Variant(int16_t{1}), com::Variant(int16_t{3})}); };
    EXPECT_EQ(doc.WaitForReady(), 1) << "READY arrives as a posted state notification";
}

// The stopping wait: a READY camera is left alone; another is stopped until
// its READY arrives.
TEST_F(SarnDocTest, StoppingWaitForReady)
{
    const auto stops = [this] {
        const M methods = Methods();
        return std::count(methods.begin(), methods.end(), 156);
    };
    Camera({{1028, "3"}});
    stops();
    EXPECT_EQ(doc.WaitForReadySleep(), 1);
    EXPECT_EQ(stops(), 0) << "a READY camera is not stopped";

    Camera({{1028, "2"}});
    onWait = [&] { control->Raise(11, {com::Variant(int16_t{1}), com::Variant(int16_t{3})}); };
    EXPECT_EQ(doc.WaitForReadySleep(), 1);
    EXPECT_GE(stops(), 1) << "stopped until READY arrived";
    EXPECT_TRUE(doc.IsReady());
}

} // namespace
