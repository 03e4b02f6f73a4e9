#include "TvrsFixtures.h"
#include "foundation/Dib.h"
#include "obrLib/utility/obrException.h"
#include "outside/tvrs/ConverterClass.h"
#include "recfile/SbiList.h"
#include "recfile/TrigTimeList.h"
#include "recfile/TvrsConverter.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

using com::Variant;

namespace {

// Records what the driver sends: dispatch id, kind and the type of every
// argument, and answers with a value of the type asked for.
class RecordingServer : public com::IDispatch {
public:
    struct Call {
        com::DISPID dispid;
        com::DispatchFlags kind;
        std::vector<com::VARTYPE> types;
    };
    std::vector<Call> calls;
    Variant answer;

    com::HRESULT Invoke(com::DISPID dispid, com::DispatchFlags kind, std::span<Variant> args, Variant* result,
                        com::ExcepInfo*) override
    {
        Call call{dispid, kind, {}};
        for (Variant& a : args)
            call.types.push_back(a.Type());
        calls.push_back(call);
        if (result)
            *result = answer;
        return com::S_OK;
    }
};

TEST(TvrsConverterWire, MembersSendExactlyTheirTypes)
{
    auto server = std::make_shared<RecordingServer>();
    CTvrsConverter driver(server);
    using namespace com;
    driver.ConvertToFile("/x/out.tvr", 0, -5, 1, 7);
    driver.SetValue203(8);
    std::string text;
    int32_t num = 0, den = 0;
    driver.QueryFrame151(0, 3, &text, &num, &den);
    driver.SetCutoutRect(0, 0, 63, 47);
    driver.SetWbRGain(1.5);
    driver.SetCutoutEnable(1);
    driver.SetGain(6);
    const std::vector<RecordingServer::Call> expected = {
        {97, DISPATCH_METHOD, {VT_BSTR, VT_I2, VT_I4, VT_I2, VT_I4}},
        {203, DISPATCH_PROPERTYPUT, {VT_UI2}},
        {151, DISPATCH_METHOD, {VT_I2, VT_I4, VT_BYREF | VT_BSTR, VT_BYREF | VT_I4, VT_BYREF | VT_I4}},
        {79, DISPATCH_METHOD, {VT_I2, VT_I2, VT_I2, VT_I2}},
        {83, DISPATCH_PROPERTYPUT, {VT_R8}},
        {216, DISPATCH_PROPERTYPUT, {VT_I4}},
        {30, DISPATCH_PROPERTYPUT, {VT_I2}},
    };
    ASSERT_EQ(server->calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(server->calls[i].dispid, expected[i].dispid);
        EXPECT_EQ(server->calls[i].kind, expected[i].kind) << expected[i].dispid;
        EXPECT_EQ(server->calls[i].types, expected[i].types) << expected[i].dispid;
    }
}

TEST(TvrsConverterWire, UnsignedResultsReadAsUnsignedAndNullTextAsEmpty)
{
    auto server = std::make_shared<RecordingServer>();
    CTvrsConverter driver(server);
    server->answer = Variant(uint16_t{0xFFFF});
    EXPECT_EQ(driver.GetValue166(), 65535);
    EXPECT_EQ(driver.GetValue192(), 65535);
    server->answer = Variant(static_cast<const char*>(nullptr));
    EXPECT_EQ(driver.GetText3(), "");
    EXPECT_EQ(server->calls.back().kind, com::DISPATCH_PROPERTYGET);
}

TEST(TvrsConverterWire, CreationFailsWhileNoServerIsRegistered)
{
    CTvrsConverter driver;
    com::HRESULT error = com::S_OK;
    EXPECT_FALSE(driver.CreateConverter(&error));
    EXPECT_EQ(error, com::CO_E_CLASSSTRING);
    // Without an object every call does nothing and keeps its defaults.
    EXPECT_EQ(driver.GetRecordRate(), 0);
    EXPECT_EQ(driver.GetCameraTypeText(), "");
}

class TvrsConverterOnFixtures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    CTvrsConverter Open(const tvrsfix::Options& options, const std::string& name = "rec.tvr")
    {
        const std::string path = (dir_ / name).string();
        EXPECT_FALSE(tvrsfix::WriteRecording(path, options).empty());
        CTvrsConverter driver;
        EXPECT_TRUE(driver.CreateConverter());
        driver.Open(path);
        return driver;
    }

    testing_support::TempDir dir_;
};

struct ValueCase {
    const char* name;
    std::string cameraType;
    std::function<std::string(CTvrsConverter&)> read;
    std::string expected;
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string Text(auto value)
{
    return std::to_string(value);
}

class TvrsConverterValues : public TvrsConverterOnFixtures, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(TvrsConverterValues, ReadsTheFixturesValue)
{
    tvrsfix::Options options;
    options.cameraType = GetParam().cameraType;
    CTvrsConverter driver = Open(options);
    EXPECT_EQ(GetParam().read(driver), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TvrsConverterValues,
    ::testing::Values(
        ValueCase{"camera type", "kt7", [](CTvrsConverter& c) { return c.GetCameraTypeText(); }, "kt7"},
        ValueCase{"image size packs width and height", "kt7",
                  [](CTvrsConverter& c) { return Text(c.GetImageSize()); }, Text((64 << 16) | 48)},
        ValueCase{"whole frames per second", "kt7", [](CTvrsConverter& c) { return Text(c.GetRecordRate()); }, "1000"},
        ValueCase{"exact rate", "kt7", [](CTvrsConverter& c) { return Text(c.GetRecordRateReal()); }, Text(1000.0)},
        ValueCase{"recording mode of a multi-block file", "kt7",
                  [](CTvrsConverter& c) { return Text(c.GetRecMode()); }, "0"},
        ValueCase{"block count", "kt7", [](CTvrsConverter& c) { return Text(c.GetValue95()); }, "2"},
        ValueCase{"frames in the part", "kt7", [](CTvrsConverter& c) { return Text(c.GetValue23()); }, "36"},
        ValueCase{"first frame", "kt7", [](CTvrsConverter& c) { return Text(c.GetValue11()); }, "-10"},
        ValueCase{"last frame", "kt7", [](CTvrsConverter& c) { return Text(c.GetValue12()); }, "7"},
        ValueCase{"bytes of one stored frame", "kt7", [](CTvrsConverter& c) { return Text(c.GetValue21()); },
                  Text(64 * 48)},
        ValueCase{"serial", "kt7", [](CTvrsConverter& c) { return Text(c.GetValue27()); }, "4711"},
        ValueCase{"colour code of a mono file", "kt7", [](CTvrsConverter& c) { return c.GetText92(); }, "BW"},
        ValueCase{"size text", "kt7", [](CTvrsConverter& c) { return c.GetText227(); }, "64x48"},
        ValueCase{"unsigned flags of 65535", "bz8", [](CTvrsConverter& c) { return Text(c.GetValue166()); },
                  "65535"},
        ValueCase{"camera head of the l series", "l5  ", [](CTvrsConverter& c) { return c.GetText186(); },
                  "L-HEAD-2"},
        ValueCase{"open size of the pz series", "pz5", [](CTvrsConverter& c) { return Text(c.GetValue19()); },
                  Text((128 << 16) | 96)},
        ValueCase{"current block after opening", "kt7", [](CTvrsConverter& c) { return Text(c.GetCurrentBlock()); },
                  "0"},
        ValueCase{"trigger frame", "kt7", [](CTvrsConverter& c) { return Text(c.GetTrigFrame2()); }, "0"},
        ValueCase{"converter mode", "kt7", [](CTvrsConverter& c) { return Text(c.GetConverterMode()); }, "0"},
        ValueCase{"conversion type by default", "kt7", [](CTvrsConverter& c) { return Text(c.GetConvertType()); },
                  "2"},
        ValueCase{"white-balance YR gain of a mono file", "kt7",
                  [](CTvrsConverter& c) { return Text(c.GetWbYRGain()); }, Text(-1.0)},
        ValueCase{"event frame numbers", "kt7", [](CTvrsConverter& c) { return c.GetText73(); }, "2 2"},
        ValueCase{"file size", "kt7",
                  [](CTvrsConverter& c) { return Text(std::stoll(c.GetFileSizeText()) > 36 * 64 * 48); }, "1"},
        ValueCase{"frame buffer holds any rotation", "kt7",
                  [](CTvrsConverter& c) { return Text(c.GetFrameBufferSize() >= 40 + 1024 + 64 * 3 * 48); }, "1"},
        ValueCase{"a value put reads back", "kt7",
                  [](CTvrsConverter& c) {
                      c.SetValue58(17);
                      c.SetEnhance(4);
                      return Text(c.GetValue58()) + "," + Text(c.GetEnhance());
                  },
                  "17,4"},
        ValueCase{"cut-out rectangle reads back", "kt7",
                  [](CTvrsConverter& c) {
                      int16_t l = 0, t = 0, r = 0, b = 0;
                      c.GetCutoutRect(&l, &t, &r, &b);
                      const std::string whole = Text(l) + Text(t) + "," + Text(r) + "," + Text(b);
                      c.SetCutoutRect(4, 8, 35, 39);
                      c.GetCutoutRect(&l, &t, &r, &b);
                      return whole + "/" + Text(l) + "," + Text(t) + "," + Text(r) + "," + Text(b);
                  },
                  "00,63,47/4,8,35,39"}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(TvrsConverterOnFixtures, BlockTriggerAndEventTextsParseWithTheProgramsLists)
{
    tvrsfix::Options options;
    CTvrsConverter c = Open(options);
    SBILIST blocks;
    ASSERT_TRUE(blocks.Parse(2, c.GetBlockInfoText(), 1));
    ASSERT_EQ(blocks.GetBlockCount(), 2);
    EXPECT_EQ(blocks.GetBlock(0).first, -10);
    EXPECT_EQ(blocks.GetBlock(0).last, 9);
    EXPECT_EQ(blocks.GetBlock(1).first, -8);
    EXPECT_EQ(blocks.GetBlock(1).time.date.second, 1);
    EXPECT_EQ(blocks.GetBlock(1).time.us, 250);

    SBILIST part;
    ASSERT_TRUE(part.Parse(2, c.GetText98(), 1));
    EXPECT_EQ(part.GetBlockCount(), 2);
    c.SetValue203(8);
    SBILIST alt;
    ASSERT_TRUE(alt.Parse(2, c.GetBlockInfoTextAlt(), 1)) << c.GetBlockInfoTextAlt();
    EXPECT_EQ(alt.GetBlock(1).last, 7);

    CTrigTimeList triggers;
    ASSERT_TRUE(triggers.Parse(c.GetText117(), 1));
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers.entries[1].block, 1);
    CEventTimeList events;
    ASSERT_TRUE(events.Parse(c.GetText113(), 1));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.entries[0].frame, 2);
    EXPECT_EQ(events.entries[0].time.ms, 2);
}

TEST_F(TvrsConverterOnFixtures, EveryCameraFamilyFixtureOpensAsItsCameraType)
{
    int n = 0;
    for (const std::string& type : tvrsfix::FamilyCameraTypes()) {
        tvrsfix::Options options;
        options.cameraType = type;
        options.parts = 2;
        CTvrsConverter c = Open(options, "family" + std::to_string(n++) + ".tvr");
        EXPECT_EQ(c.GetCameraTypeText(), type);
        EXPECT_EQ(c.GetValue27(), 4711) << type;
    }
}

TEST_F(TvrsConverterOnFixtures, SplitPartsDescribeThemselvesAndTheWholeRecording)
{
    tvrsfix::Options options;
    options.parts = 3;
    Open(options);
    CTvrsConverter second;
    ASSERT_TRUE(second.CreateConverter());
    second.Open((dir_ / "rec-V2.tvr").string());
    EXPECT_EQ(second.GetValue23(), 12);
    SBILIST own;
    ASSERT_TRUE(own.Parse(2, second.GetText98(), 1));
    EXPECT_EQ(own.GetBlockCount(), 2) << "the middle part holds the end of block 0 and the start of block 1";
    SBILIST whole;
    ASSERT_TRUE(whole.Parse(2, second.GetBlockInfoText(), 1));
    EXPECT_EQ(whole.GetBlock(0).first, -10);
}

TEST_F(TvrsConverterOnFixtures, FramesTheirTextsAndFlags)
{
    tvrsfix::Options options;
    options.format = tvrs::PixelFormat::Bgr24;
    CTvrsConverter c = Open(options);
    c.SelectFrame(0, 2);
    std::vector<std::byte> buffer(static_cast<size_t>(c.GetFrameBufferSize()));
    c.ReadFrame(buffer);
    PackedDib dib;
    ASSERT_TRUE(ReadPackedDib(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size(), dib));
    EXPECT_EQ(dib.header.biBitCount, 24);
    const auto [cx, cy] = tvrsfix::BlobCentre(options, 12);
    const size_t at = DibStride(64, 24) * static_cast<size_t>(47 - cy) + static_cast<size_t>(cx) * 3;
    EXPECT_EQ(dib.pixels[at], 40);
    EXPECT_EQ(dib.pixels[at + 2], 240) << "red last, as bitmaps keep it";

    std::string text;
    int32_t num = 0, den = 0;
    c.QueryFrame151(0, 2, &text, &num, &den);
    EXPECT_EQ(text, "2026/12/17 12:00:00 002 000");
    EXPECT_EQ(num, 500000);
    EXPECT_EQ(den, 1000000000);
    c.QueryFrame196(1, -3, &text, &num, &den);
    EXPECT_EQ(text, "2026/12/17 12:00:00 997 250 000");
    int16_t flags = 0;
    c.QueryFrame169(0, 2, &flags);
    EXPECT_EQ(flags, 0x41) << "event mark and a valid time stamp";
    c.QueryFrame169(0, 0, &flags);
    EXPECT_EQ(flags, 0x44) << "a signal every tenth frame";

    int32_t count = 0;
    c.QueryValue179(6, &count, {});
    EXPECT_EQ(count, 64 * 48 * 6);
    c.QueryValue179(4, &count, {});
    EXPECT_EQ(count, 0) << "no 16-bit mono form of a colour file";
}

TEST_F(TvrsConverterOnFixtures, LookupTableRoundTripsAndShapesTheImage)
{
    CTvrsConverter c = Open(tvrsfix::Options{});
    std::vector<uint16_t> table(4096);
    int32_t count = 4096;
    c.GetLutTableData(&count, table);
    EXPECT_EQ(count, 4096);
    EXPECT_EQ(table[1234], 1234);
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint16_t>(4095 - i);
    c.SetLutTableData(4096, table);
    std::vector<uint16_t> back(4096);
    c.GetLutTableData(&count, back);
    EXPECT_EQ(back, table);
    EXPECT_EQ(c.GetLuminanceEncoding(), 3);

    c.SelectFrame(0, -10);
    std::vector<std::byte> buffer(static_cast<size_t>(c.GetFrameBufferSize()));
    c.ReadFrame(buffer);
    const auto [cx, cy] = tvrsfix::BlobCentre(tvrsfix::Options{}, 0);
    const size_t at = 40 + 1024 + DibStride(64, 8) * static_cast<size_t>(47 - cy) + static_cast<size_t>(cx);
    EXPECT_EQ(std::to_integer<int>(buffer[at]), 15) << "the blob of 240 inverted";
}

TEST_F(TvrsConverterOnFixtures, FailuresComeAsTheServersRecordsAndTheLastError)
{
    CTvrsConverter c = Open(tvrsfix::Options{});
    EXPECT_THROW(c.SelectFrame(0, 100), obrException);
    int32_t code = 0, os = 0, detail = 0;
    std::string text;
    c.Operation219(&code, &os, &detail, &text);
    EXPECT_EQ(code, 3);
    EXPECT_FALSE(text.empty());
    EXPECT_THROW(c.SetConvertAngle(45), com::DispatchException);
    CTvrsConverter fresh;
    ASSERT_TRUE(fresh.CreateConverter());
    try {
        fresh.Open((dir_ / "missing.tvr").string());
        FAIL() << "opened a missing file";
    } catch (const obrException& e) {
        EXPECT_EQ(e.nErr_, 1);
    }
}

TEST_F(TvrsConverterOnFixtures, ConvertedRangeReopensThroughTheDriver)
{
    CTvrsConverter c = Open(tvrsfix::Options{});
    const std::string out = (dir_ / "range.tvr").string();
    c.ConvertToFile(out, 0, 0, 1, 0);
    CTvrsConverter back;
    ASSERT_TRUE(back.CreateConverter());
    back.Open(out);
    EXPECT_EQ(back.GetValue23(), 19);
    SBILIST blocks;
    ASSERT_TRUE(blocks.Parse(2, back.GetBlockInfoText(), 1));
    ASSERT_EQ(blocks.GetBlockCount(), 2);
    EXPECT_EQ(blocks.GetBlock(0).first, 0);
    EXPECT_EQ(blocks.GetBlock(1).last, 0);
}

TEST_F(TvrsConverterOnFixtures, TriggerRewriteReopensThroughTheDriver)
{
    CTvrsConverter c = Open(tvrsfix::Options{});
    c.Close();
    c.OpenWithMode((dir_ / "rec.tvr").string(), 2);
    c.SetCurrentBlock(0);
    c.SetTrigFrame2(5);
    c.SetCurrentBlock(1);
    c.SetTrigFrame2(-2);
    c.Close();
    c.Open((dir_ / "rec.tvr").string());
    EXPECT_EQ(c.GetTrigFrame2(), 5);
    c.SetCurrentBlock(1);
    EXPECT_EQ(c.GetTrigFrame2(), -2);
}

} // namespace
