// The file set over scripted converter objects: routing, the broadcast and
// current-part failure rules, creation and release, events, converter mode.

#include "FakeConverter.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recfile/ConverterMode.h"
#include "recfile/RecordFileSet.h"
#include "recfile/TvrsEventSink.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <latch>
#include <thread>

using com::DISPATCH_METHOD;
using com::DISPATCH_PROPERTYGET;
using com::DISPATCH_PROPERTYPUT;
using com::Variant;
using fake::Failure;

namespace {

class Owner : public RecordFileSetOwner {
public:
    BlockFrame position{0, 0};
    std::vector<int64_t> notices;
    BlockFrame FileSetPosition() const override { return position; }
    void OnFileSetNotify(int64_t value, const std::shared_ptr<const std::vector<std::byte>>&) override
    {
        notices.push_back(value);
    }
};

// Block texts of a two-block recording split over three parts.
const char* const kWhole = "2/0 261217120000 000 000 -10.9/1 261217120001 000 000 -8.7";
// Each part lists every block, with no frames (0.-1) where it holds none.
const char* const kOwn[] = {"2/0 261217120000 000 000 -10.1/1 261217120001 000 000 0.-1",
                            "2/0 261217120000 000 000 2.9/1 261217120001 000 000 -8.-1",
                            "2/0 261217120000 000 000 0.-1/1 261217120001 000 000 0.7"};

class FakeFileSet : public ::testing::Test {
protected:
    // Parts of one recording, each converter scripted with its block texts.
    void Fill(int parts)
    {
        for (int i = 0; i < parts; ++i) {
            const std::string name = i == 0 ? "rec.tvr" : "rec-V" + std::to_string(i + 1) + ".tvr";
            dir_.write(name, "x");
            server_.Script(static_cast<size_t>(i), [i, parts](fake::Converter& c) {
                c.answers[4] = Variant(std::string("kt7"));
                c.answers[138] = Variant(std::string("MULTI"));
                c.answers[91] = Variant(std::string(kWhole));
                c.answers[98] = Variant(std::string(parts == 1 ? kWhole : kOwn[i]));
                c.answers[195] = c.answers[98];
            });
        }
        ASSERT_TRUE(set_.AddFile(Path("rec.tvr"), false, -1, -1));
        set_.OpenAll();
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    fake::Converter& Part(size_t i) { return server_[i]; }

    testing_support::TempDir dir_;
    fake::Server server_;
    ui::MessageBoxAnswers boxes_;
    Owner owner_;
    RecordFileSet set_{&owner_};
};

TEST_F(FakeFileSet, FillsOnePartPerFileAndMergesTheirBlocks)
{
    Fill(3);
    ASSERT_EQ(set_.Files().size(), 3u);
    EXPECT_EQ(set_.GetCurrentConverter(), set_.Files()[0].converter.get());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Part(i).CallsOf(1, DISPATCH_METHOD).size(), 1u) << "part " << i << " opened once";
        EXPECT_EQ(set_.Files()[i].state, TvrsFileData::kOpen);
    }
    EXPECT_EQ(set_.GetStartFrame(), -10);
    const SBILIST& c = set_.CombinedBlocks();
    ASSERT_EQ(c.GetBlockCount(), 2);
    EXPECT_EQ(c.GetBlock(0).rangeStart, -10);
    EXPECT_EQ(c.GetBlock(0).rangeEnd, 9);
    EXPECT_EQ(c.GetBlock(1).rangeStart, -8);
    EXPECT_EQ(c.GetBlock(1).rangeEnd, 7);
    std::string offending;
    EXPECT_EQ(set_.CheckSplitSet(offending), RecordFileSet::kSplitOk) << offending;
}

struct RouteCase {
    const char* name;
    BlockFrame position;
    int part; // -1: none
};

void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.name;
}

class FakeRouting : public FakeFileSet, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(FakeRouting, SelectGoesToThePartHoldingTheFrame)
{
    Fill(3);
    const RouteCase& c = GetParam();
    set_.SelectFrame(c.position.block, c.position.frame);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Part(static_cast<size_t>(i)).CallsOf(116, DISPATCH_METHOD).size(), i == c.part ? 1u : 0u)
            << "part " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, FakeRouting,
    ::testing::Values(RouteCase{"first frame", {0, -10}, 0}, RouteCase{"end of part one", {0, 1}, 0},
                      RouteCase{"start of part two", {0, 2}, 1}, RouteCase{"second block in part two", {1, -8}, 1},
                      RouteCase{"second block in part three", {1, 0}, 2}, RouteCase{"last frame", {1, 7}, 2},
                      RouteCase{"after the end", {1, 8}, -1}, RouteCase{"block nobody holds", {5, 0}, -1}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(FakeFileSet, NearestPartTakesPositionsOutsideTheRecording)
{
    Fill(3);
    std::string text;
    set_.QueryFrame151(1, 100, &text, nullptr, nullptr);
    EXPECT_EQ(Part(2).CallsOf(151, DISPATCH_METHOD).size(), 1u) << "past the end: the last part";
    set_.QueryFrame151(-1, 0, &text, nullptr, nullptr);
    EXPECT_EQ(Part(0).CallsOf(151, DISPATCH_METHOD).size(), 1u) << "before the start: the first part";
}

TEST_F(FakeFileSet, SinglePartTakesEveryPosition)
{
    Fill(1);
    set_.SelectFrame(9, 999);
    EXPECT_EQ(Part(0).CallsOf(116, DISPATCH_METHOD).size(), 1u);
}

TEST_F(FakeFileSet, OperationsAtTheCurrentPositionFollowTheDocument)
{
    Fill(3);
    owner_.position = {1, 5};
    set_.SetTrigFrameAtPosition(4);
    EXPECT_TRUE(Part(2).Put(131));
    EXPECT_FALSE(Part(0).Put(131));
    owner_.position = {7, 0};
    EXPECT_EQ(set_.GetValue29AtPosition(), 0) << "no part at the position";
}

// --- Broadcast setters ------------------------------------------------------

struct BroadcastCase {
    const char* name;
    com::DISPID dispid;
    std::function<void(RecordFileSet&)> set;
    Failure failure;
    std::vector<bool> reached; // which parts got the value
    bool escapes;
};

void PrintTo(const BroadcastCase& c, std::ostream* os)
{
    *os << c.name;
}

class Broadcasts : public FakeFileSet, public ::testing::WithParamInterface<BroadcastCase> {};

TEST_P(Broadcasts, FailingMiddlePartIsHandledAsTheSetterSays)
{
    const BroadcastCase& c = GetParam();
    server_.Script(1, [&c](fake::Converter& conv) { conv.failures[c.dispid] = c.failure; });
    for (const char* name : {"rec.tvr", "rec-V2.tvr", "rec-V3.tvr"})
        dir_.write(name, "x");
    ASSERT_TRUE(set_.AddFile(Path("rec.tvr"), false, -1, -1));
    bool escaped = false;
    try {
        c.set(set_);
    } catch (...) {
        escaped = true;
    }
    EXPECT_EQ(escaped, c.escapes);
    for (size_t i = 0; i < 3; ++i) {
        const bool put = !Part(i).CallsOf(c.dispid, DISPATCH_PROPERTYPUT).empty() ||
                         !Part(i).CallsOf(c.dispid, DISPATCH_METHOD).empty();
        // The failing part was asked but kept nothing: count it as reached
        // only where it did not fail.
        EXPECT_EQ(put && !(i == 1 && c.failure != Failure::None), c.reached[i]) << "part " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Setters, Broadcasts,
    ::testing::Values(
        BroadcastCase{"gain skips a failing part", 30, [](RecordFileSet& s) { s.SetGain(6); }, Failure::Utility,
                      {true, false, true}, false},
        BroadcastCase{"gain skips a foreign failure too", 30, [](RecordFileSet& s) { s.SetGain(6); }, Failure::Std,
                      {true, false, true}, false},
        BroadcastCase{"cut-out rectangle skips a failing part", 79,
                      [](RecordFileSet& s) { s.SetCutout(0, 0, 63, 47); }, Failure::Dispatch, {true, false, true},
                      false},
        BroadcastCase{"sample position stops quietly", 56, [](RecordFileSet& s) { s.SetAwbSamplePos(1, 2); },
                      Failure::Ole, {true, false, false}, false},
        BroadcastCase{"convert type lets the failure through", 88, [](RecordFileSet& s) { s.SetConvertType(2); },
                      Failure::Utility, {true, false, false}, true},
        BroadcastCase{"sample size lets the failure through", 85,
                      [](RecordFileSet& s) { s.SetAwbSampleSize(8, 8); }, Failure::ClassLibrary,
                      {true, false, false}, true},
        BroadcastCase{"every part without failure", 175, [](RecordFileSet& s) { s.SetCustomLutMax(900); },
                      Failure::None, {true, true, true}, false}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(FakeFileSet, EmptySetAnswersItsNoPartValues)
{
    RecordFileSet empty;
    empty.SetGain(6);
    empty.SetConvertType(2);
    EXPECT_EQ(empty.GetGain(), 0);
    EXPECT_EQ(empty.GetWbRGain(), 0.0);
    EXPECT_EQ(empty.GetLuminanceEncoding(), 0xFFFF);
    EXPECT_EQ(empty.GetRecordRateReal(), -1.0);
    EXPECT_EQ(empty.GetRecordRateInt(), 0);
    EXPECT_EQ(empty.GetText92(), "RGB1");
    EXPECT_EQ(empty.GetText117(), "");
    EXPECT_EQ(empty.GetTotalValue23(), 0);
    EXPECT_EQ(empty.GetTotalFileSizeText(), "0");
    EXPECT_EQ(empty.GetFirstFilePath(), "");
    EXPECT_EQ(empty.GetStartFrame(), -1);
    EXPECT_EQ(empty.FindFile({0, 0}), nullptr);
    int32_t count = 5;
    EXPECT_FALSE(empty.QueryValue137({}, 0, &count));
    int32_t code = 0;
    empty.Operation219(&code, nullptr, nullptr, nullptr);
    EXPECT_EQ(code, -1);
}

// --- Getters of the current part -------------------------------------------

struct GetterCase {
    const char* name;
    com::DISPID dispid;
    std::function<std::string(RecordFileSet&)> get;
    Failure failure;
    std::string expected; // "throws" when the failure reaches the caller
};

void PrintTo(const GetterCase& c, std::ostream* os)
{
    *os << c.name;
}

class Getters : public FakeFileSet, public ::testing::WithParamInterface<GetterCase> {};

TEST_P(Getters, FailureIsDroppedOrPassedOnAsTheGetterSays)
{
    const GetterCase& c = GetParam();
    server_.Script(0, [&c](fake::Converter& conv) { conv.failures[c.dispid] = c.failure; });
    dir_.write("rec.tvr", "x");
    ASSERT_TRUE(set_.AddFile(Path("rec.tvr"), false, -1, -1));
    std::string got;
    try {
        got = c.get(set_);
    } catch (...) {
        got = "throws";
    }
    EXPECT_EQ(got, c.expected);
}

std::string N(auto v)
{
    return std::to_string(v);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Getters,
    ::testing::Values(
        GetterCase{"gain passes every failure on", 30, [](RecordFileSet& s) { return N(s.GetGain()); },
                   Failure::Ole, "throws"},
        GetterCase{"luminance encoding drops a record", 170,
                   [](RecordFileSet& s) { return N(s.GetLuminanceEncoding()); }, Failure::Utility, "65535"},
        GetterCase{"luminance encoding passes a foreign failure", 170,
                   [](RecordFileSet& s) { return N(s.GetLuminanceEncoding()); }, Failure::Std, "throws"},
        GetterCase{"real rate drops anything", 218, [](RecordFileSet& s) { return N(s.GetRecordRateReal()); },
                   Failure::Std, N(-1.0)},
        GetterCase{"value 182 drops a dispatch failure", 182, [](RecordFileSet& s) { return N(s.GetValue182()); },
                   Failure::Dispatch, "0"},
        GetterCase{"trigger list text drops class-library failures", 117,
                   [](RecordFileSet& s) { return s.GetText117(); }, Failure::ClassLibrary, ""},
        GetterCase{"trigger list text passes a record", 117, [](RecordFileSet& s) { return s.GetText117(); },
                   Failure::UtilityWithDetail, "throws"},
        GetterCase{"text 180 drops a gpu record", 180, [](RecordFileSet& s) { return s.GetText180(); },
                   Failure::Gpu, ""},
        GetterCase{"text 180 passes a foreign failure", 180, [](RecordFileSet& s) { return s.GetText180(); },
                   Failure::Std, "throws"},
        GetterCase{"text 205 drops anything", 205, [](RecordFileSet& s) { return s.GetText205(); }, Failure::Std,
                   ""},
        GetterCase{"colour text passes failures", 92, [](RecordFileSet& s) { return s.GetText92(); },
                   Failure::Utility, "throws"},
        GetterCase{"sample query drops a record", 137,
                   [](RecordFileSet& s) {
                       int32_t n = 0;
                       return N(s.QueryValue137({}, 0, &n));
                   },
                   Failure::Utility, "0"}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

struct RateCase {
    const char* name;
    double real;
    int32_t rate;
    int32_t expected;
};

void PrintTo(const RateCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordRates : public FakeFileSet, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RecordRates, IntegerRateFromTheRealOne)
{
    const RateCase& c = GetParam();
    server_.Script(0, [&c](fake::Converter& conv) {
        conv.answers[218] = Variant(c.real);
        conv.answers[18] = Variant(c.rate);
    });
    dir_.write("rec.tvr", "x");
    ASSERT_TRUE(set_.AddFile(Path("rec.tvr"), false, -1, -1));
    EXPECT_EQ(set_.GetRecordRateInt(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rates, RecordRates,
                         ::testing::Values(RateCase{"below one is one", 0.5, 7, 1},
                                           RateCase{"fraction cut off", 29.97, 7, 29},
                                           RateCase{"unknown real rate", -1.0, 250, 250},
                                           RateCase{"exact", 1000.0, 7, 1000}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(FakeFileSet, SumsOverPartsKeepLargeValues)
{
    for (size_t i = 0; i < 3; ++i) {
        server_.Script(i, [i](fake::Converter& c) {
            c.answers[9] = Variant(std::string(i == 1 ? "size unknown" : "  3000000000 bytes"));
            c.answers[23] = Variant(int32_t{12});
        });
    }
    for (const char* name : {"rec.tvr", "rec-V2.tvr", "rec-V3.tvr"})
        dir_.write(name, "x");
    ASSERT_TRUE(set_.AddFile(Path("rec-V3.tvr"), false, -1, -1));
    EXPECT_EQ(set_.GetTotalFileSizeText(), "6000000000");
    EXPECT_EQ(set_.GetTotalValue23(), 36);
    EXPECT_EQ(set_.GetFirstFilePath(), Path("rec.tvr"));
}

struct AngleCase {
    int16_t degrees;
    int first, second;
    int16_t sent;
};

class FlippedAngles : public FakeFileSet, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(FlippedAngles, OneFlipExchangesTheQuarterTurns)
{
    const AngleCase& c = GetParam();
    dir_.write("rec.tvr", "x");
    ASSERT_TRUE(set_.AddFile(Path("rec.tvr"), false, -1, -1));
    set_.SetConvertAngleFlipped(c.degrees, c.first, c.second);
    const auto puts = Part(0).CallsOf(93, DISPATCH_PROPERTYPUT);
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].value.I2(), c.sent);
}

INSTANTIATE_TEST_SUITE_P(Angles, FlippedAngles,
                         ::testing::Values(AngleCase{90, 1, 0, 270}, AngleCase{270, 0, 1, 90}, AngleCase{90, 1, 1, 90},
                                           AngleCase{90, 0, 0, 90}, AngleCase{180, 1, 0, 180}));

TEST_F(FakeFileSet, AutoWhiteBalanceSpreadsOnlyTheGainsTheFileHas)
{
    server_.Script(0, [](fake::Converter& c) {
        for (com::DISPID id : {83, 84, 103, 104, 105})
            c.answers[id] = Variant(-1.0);
        c.failures[89] = Failure::Dispatch;
    });
    server_.Script(1, [](fake::Converter&) {});
    Fill(2);
    set_.AutoWhiteBalance();
    for (size_t i = 0; i < 2; ++i)
        for (com::DISPID id : {83, 84, 103, 104, 105})
            EXPECT_FALSE(Part(i).Put(id)) << "gain " << id << " on part " << i + 1;

    Part(0).failures.clear();
    Part(0).answers[103] = Variant(1.25);
    Part(0).answers[104] = Variant(1.0);
    Part(0).answers[105] = Variant(0.75);
    set_.AutoWhiteBalance();
    std::vector<com::DISPID> order;
    for (const fake::Call& call : Part(1).calls)
        if (call.kind == DISPATCH_PROPERTYPUT)
            order.push_back(call.dispid);
    EXPECT_EQ(order, (std::vector<com::DISPID>{103, 105, 104}));
}

// --- Creation, release and events ------------------------------------------

TEST(FileSetCreation, NoServerShowsTheCreationFailureAndKeepsNothing)
{
    testing_support::TempDir dir;
    ui::MessageBoxAnswers boxes;
    RecordFileSet set;
    const std::string path = dir.write("rec.tvr", "x").string();
    EXPECT_FALSE(set.AddFile(path, false, -1, -1));
    EXPECT_TRUE(set.Files().empty());
    EXPECT_EQ(set.GetCurrentConverter(), nullptr);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text.rfind("TVRS CreateDispatch Failed[", 0), 0u) << boxes.Asked()[0].text;
}

TEST(FileSetCreation, ConverterWithoutEventsCannotBeAdvised)
{
    testing_support::TempDir dir;
    ui::MessageBoxAnswers boxes;
    fake::Server mute(true);
    RecordFileSet set;
    EXPECT_FALSE(set.AddFile(dir.write("rec.tvr", "x").string(), false, -1, -1));
    EXPECT_TRUE(set.Files().empty());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "TVRS Event AtlAdvise Failed.");
}

TEST(FileSetCreation, MissingFileIsRefusedSilently)
{
    testing_support::TempDir dir;
    ui::MessageBoxAnswers boxes;
    fake::Server server;
    RecordFileSet set;
    EXPECT_FALSE(set.AddFile((dir / "missing.tvr").string(), false, -1, -1));
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_TRUE(server.Made().empty());
}

TEST_F(FakeFileSet, OpenLimitTakesTheClickedFileAloneAndSaysSo)
{
    for (const char* name : {"rec.tvr", "rec-V2.tvr", "rec-V3.tvr"})
        dir_.write(name, "x");
    ASSERT_TRUE(set_.AddFile(Path("rec-V2.tvr"), false, 48, 50));
    ASSERT_EQ(set_.Files().size(), 1u);
    EXPECT_EQ(set_.Mode(), RecordFileSet::kSplitOverLimit);
    std::string text;
    EXPECT_EQ(set_.CheckSplitSet(text), RecordFileSet::kSplitOverLimit);
    EXPECT_EQ(text, Path("rec-V2.tvr") + "\r\n");
    set_.Clear();
    ASSERT_TRUE(set_.AddFile(Path("rec-V2.tvr"), false, 47, 50));
    EXPECT_EQ(set_.Files().size(), 3u) << "47 + 3 is within the limit";
    EXPECT_EQ(set_.Mode(), 0);
}

TEST_F(FakeFileSet, FailingCloseStillReleasesEveryPart)
{
    server_.Script(0, [](fake::Converter& c) { c.failures[2] = Failure::Utility; });
    server_.Script(1, [](fake::Converter& c) { c.failures[2] = Failure::Std; });
    Fill(3);
    EXPECT_NO_THROW(set_.Clear());
    EXPECT_TRUE(set_.Files().empty());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Part(i).CallsOf(2, DISPATCH_METHOD).size(), 1u) << "part " << i + 1 << " asked to close";
        EXPECT_TRUE(Part(i).sinks.empty()) << "part " << i + 1 << " unadvised";
        EXPECT_EQ(server_.Made()[i].use_count(), 1) << "part " << i + 1 << " released";
    }
}

TEST_F(FakeFileSet, CloseAllLetsTheFailureThrough)
{
    server_.Script(1, [](fake::Converter& c) { c.failures[2] = Failure::Utility; });
    Fill(3);
    EXPECT_THROW(set_.CloseAll(), obrException);
    EXPECT_EQ(set_.Files()[0].state, TvrsFileData::kNotOpen);
    EXPECT_EQ(set_.Files()[2].state, TvrsFileData::kOpen) << "parts after the failure are not reached";
}

TEST_F(FakeFileSet, EventsReachTheDocumentFromEveryPartUntilReleased)
{
    Fill(2);
    Part(1).Fire(7);
    Part(0).Fire(8);
    EXPECT_EQ(owner_.notices, (std::vector<int64_t>{7, 8}));
    auto& kept = server_.Made()[0];
    set_.Clear();
    kept->Fire(9);
    EXPECT_EQ(owner_.notices.size(), 2u);
}

// The converter raises its event on the thread of the call that raised it;
// the set may be released meanwhile on another. The release waits for the
// notice under way, so the set is never called once it has let go.
class BlockingOwner : public RecordFileSetOwner {
public:
    BlockFrame FileSetPosition() const override { return {0, 0}; }
    void OnFileSetNotify(int64_t, const std::shared_ptr<const std::vector<std::byte>>&) override
    {
        entered.count_down();
        leave.wait();
        ended = true;
    }
    std::latch entered{1};
    std::latch leave{1};
    std::atomic<bool> ended{false};
};

TEST(FileSetEvents, AReleaseWaitsForTheNoticeUnderWay)
{
    testing_support::TempDir dir;
    dir.write("rec.tvr", "x");
    fake::Server server;
    server.Script(0, [](fake::Converter& c) {
        c.answers[4] = Variant(std::string("kt7"));
        c.answers[138] = Variant(std::string("MULTI"));
        c.answers[91] = Variant(std::string(kWhole));
        c.answers[98] = c.answers[91];
        c.answers[195] = c.answers[91];
    });
    BlockingOwner owner;
    RecordFileSet set{&owner};
    ASSERT_TRUE(set.AddFile((dir / "rec.tvr").string(), false, -1, -1));
    set.OpenAll();
    std::shared_ptr<fake::Converter> kept = server.Made()[0];
    std::thread notice([&] { kept->Fire(5); });
    owner.entered.wait();
    std::atomic<bool> releasing{false};
    bool endedBeforeRelease = false;
    std::thread release([&] {
        releasing = true;
        set.Clear();
        endedBeforeRelease = owner.ended;
    });
    while (!releasing)
        std::this_thread::yield();
    owner.leave.count_down();
    notice.join();
    release.join();
    EXPECT_TRUE(endedBeforeRelease) << "the release returned while the set was still being told";
}

TEST(FileSetEvents, SinkAnswersOnlyItsOneEvent)
{
    CktTVRSEvents sink;
    std::vector<Variant> one{Variant(int64_t{5})};
    std::vector<Variant> two{Variant(int64_t{5}), Variant(int64_t{6})};
    EXPECT_EQ(sink.Invoke(2, DISPATCH_METHOD, one, nullptr, nullptr), com::DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(sink.Invoke(1, DISPATCH_METHOD, two, nullptr, nullptr), com::DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(sink.Invoke(1, DISPATCH_METHOD, one, nullptr, nullptr), com::S_OK) << "no owner yet: ignored";
}

TEST_F(FakeFileSet, EventFromAStrangeSinkIsIgnored)
{
    Fill(1);
    CktTVRSEvents stranger;
    set_.OnConvertNotify(3, &stranger, nullptr);
    EXPECT_TRUE(owner_.notices.empty());
}

TEST_F(FakeFileSet, ImageDeliveredFlagsBelongToTheirPart)
{
    Fill(3);
    set_.SetImageDelivered(1, 0);
    EXPECT_EQ(set_.IsImageDelivered(1, 0), 1);
    EXPECT_EQ(set_.IsImageDelivered(0, 0), 0) << "another part";
    EXPECT_EQ(set_.IsImageDelivered(9, 0), 0) << "no part";
    set_.ClearImageDelivered();
    EXPECT_EQ(set_.IsImageDelivered(1, 0), 0);
}

// --- Block lists -------------------------------------------------------------

TEST_F(FakeFileSet, EmptyBlockTextBecomesOneBlockFromFirstToLastFrame)
{
    server_.Script(0, [](fake::Converter& c) {
        c.answers[91] = Variant(std::string("0"));
        c.answers[11] = Variant(int32_t{-5});
        c.answers[12] = Variant(int32_t{40});
        c.answers[13] = Variant(std::string("2026/12/17 12:00:00 000 000"));
    });
    dir_.write("rec.tvr", "x");
    ASSERT_TRUE(set_.AddFile(Path("rec.tvr"), false, -1, -1));
    set_.OpenAll();
    const SBILIST& whole = set_.Files()[0].recordingBlocks;
    ASSERT_EQ(whole.GetBlockCount(), 1);
    EXPECT_EQ(whole.GetBlock(0).first, -5);
    EXPECT_EQ(whole.GetBlock(0).last, 40);
    EXPECT_EQ(set_.CombinedBlocks().GetBlock(0).rangeEnd, 40);
}

TEST_F(FakeFileSet, StartTimeThatIsNoTimeStampIsReported)
{
    server_.Script(0, [](fake::Converter& c) {
        c.answers[91] = Variant(std::string(""));
        c.answers[13] = Variant(std::string("not a time"));
    });
    dir_.write("rec.tvr", "x");
    ASSERT_TRUE(set_.AddFile(Path("rec.tvr"), false, -1, -1));
    try {
        set_.OpenAll();
        FAIL() << "opened without a start time";
    } catch (const InvalidBlockTime& e) {
        EXPECT_NE(std::string(e.what()).find("not a time"), std::string::npos) << e.what();
    }
}

TEST_F(FakeFileSet, UnparsableRecordingTextKeepsTheCombinedList)
{
    Fill(2);
    const SBILIST before = set_.CombinedBlocks();
    Part(1).answers[91] = Variant(std::string("garbage"));
    EXPECT_FALSE(set_.LoadBlockLists());
    EXPECT_EQ(set_.CombinedBlocks().GetRangeSummaryText(), before.GetRangeSummaryText());
}

// --- Converter mode ----------------------------------------------------------

TEST_F(FakeFileSet, ConverterModeUnknownToTheConverterIsNeverSet)
{
    server_.Script(0, [](fake::Converter& c) { c.answers[171] = Variant(int16_t{2}); });
    Fill(2);
    EXPECT_FALSE(HasConverterMode(set_));
    EXPECT_FALSE(SetConverterMode(set_, 0));
    EXPECT_FALSE(SetConverterMode(set_, 1));
    EXPECT_FALSE(Part(0).Put(171));
    EXPECT_FALSE(Part(1).Put(171));
}

TEST_F(FakeFileSet, ConverterModeIsSetOnEveryPartAndTheBlocksReread)
{
    Fill(2);
    int mode = 9;
    ASSERT_TRUE(GetConverterMode(set_, mode));
    EXPECT_EQ(mode, 0);
    EXPECT_FALSE(SetConverterMode(set_, 5));
    const size_t reads = Part(1).CallsOf(98, DISPATCH_PROPERTYGET).size();
    ASSERT_TRUE(SetConverterMode(set_, 1));
    EXPECT_TRUE(Part(0).Put(171));
    EXPECT_TRUE(Part(1).Put(171));
    EXPECT_GT(Part(1).CallsOf(98, DISPATCH_PROPERTYGET).size(), reads) << "block lists read again";
}

TEST_F(FakeFileSet, ConverterModeFailureIsAFalseAnswer)
{
    server_.Script(0, [](fake::Converter& c) { c.failures[171] = Failure::Std; });
    Fill(1);
    int mode = 7;
    EXPECT_FALSE(GetConverterMode(set_, mode));
    EXPECT_EQ(mode, 7);
    RecordFileSet empty;
    EXPECT_FALSE(HasConverterMode(empty));
}

} // namespace
