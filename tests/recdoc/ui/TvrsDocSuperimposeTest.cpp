// The superimposed information of a recording drawn on its frames: the
// items sit in the bands at the top and the bottom of the frame and leave
// the middle as it was; the counter follows the frame; without a type
// nothing is drawn. A conversion's readers, drawing side by side on item
// sets of their own, draw what the document draws frame by frame.

#include "TvrsFixtures.h"
#include "recdoc/ShownPixel.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "docview/FrameMarkSet.h"
#include "recdoc/TvrsDoc.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

namespace {

// Pixels of rows [y0, y1) that differ between the two pictures.
int ChangedPixels(const Bitmap& a, const Bitmap& b, int32_t y0, int32_t y1)
{
    int changed = 0;
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = 0; x < a.width(); ++x)
            changed += ShownPixel(a, x, y) != ShownPixel(b, x, y) ? 1 : 0;
    return changed;
}

class TvrsDocSuperimposeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void SetUp() override
    {
        options_.width = 320;
        options_.height = 240;
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, options_).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
    }

    void SetType(int type)
    {
        TvrsSuperimposeSettings s;
        s.siType = type;
        doc_.SetSuperimposeSettings(s);
    }

    tvrsfix::Options options_;
    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

TEST_F(TvrsDocSuperimposeTest, WithoutTypeTheReadFrameIsTheRecordedOne)
{
    SetType(0);
    const BlockFrame at(0, 2);
    const auto plain = doc_.ReadFrame(at, false);
    const auto shown = doc_.ReadFrame(at, true);
    ASSERT_TRUE(plain && shown);
    EXPECT_EQ(ChangedPixels(*plain, *shown, 0, plain->height()), 0);
}

TEST_F(TvrsDocSuperimposeTest, AllItemsAreBurntIntoTheTopAndBottomBandsOnly)
{
    SetType(2);
    const BlockFrame at(0, 2);
    const auto plain = doc_.ReadFrame(at, false);
    const auto shown = doc_.ReadFrame(at, true);
    ASSERT_TRUE(plain && shown);
    ASSERT_EQ(shown->width(), plain->width());
    ASSERT_EQ(shown->height(), plain->height());
    const int32_t h = plain->height();
    EXPECT_GT(ChangedPixels(*plain, *shown, 0, h / 5), 200) << "top band";
    EXPECT_GT(ChangedPixels(*plain, *shown, h - h / 5, h), 200) << "bottom band";
    EXPECT_EQ(ChangedPixels(*plain, *shown, 2 * h / 5, 3 * h / 5), 0) << "middle";
}

TEST_F(TvrsDocSuperimposeTest, FrameOnlyDrawsLessThanAllItems)
{
    const BlockFrame at(1, 0);
    const auto plain = doc_.ReadFrame(at, false);
    SetType(1);
    const auto frameOnly = doc_.ReadFrame(at, true);
    SetType(2);
    const auto all = doc_.ReadFrame(at, true);
    ASSERT_TRUE(plain && frameOnly && all);
    const int32_t h = plain->height();
    const int few = ChangedPixels(*plain, *frameOnly, 0, h);
    EXPECT_GT(few, 0);
    EXPECT_LT(few, ChangedPixels(*plain, *all, 0, h));
    EXPECT_EQ(ChangedPixels(*plain, *frameOnly, h - h / 5, h), 0) << "the bottom row belongs to type 2";
}

TEST_F(TvrsDocSuperimposeTest, TheShownFrameCarriesTheItemsOfItsPosition)
{
    SetType(2);
    const BlockFrame at(0, 3);
    doc_.SetCurFrame(at);
    const auto shown = doc_.GetBitmap();
    const auto plain = doc_.ReadFrame(at, false);
    ASSERT_TRUE(shown && plain);
    const int32_t h = plain->height();
    EXPECT_GT(ChangedPixels(*plain, *shown, 0, h / 5), 200);
    EXPECT_EQ(ChangedPixels(*plain, *shown, 2 * h / 5, 3 * h / 5), 0);
    EXPECT_EQ(doc_.SpiCounterText(), "+00000003");
}

struct MarkCase {
    const char* name;
    BlockFrame position;
    const char* mark;
};

class SuperimposeEventMark : public TvrsDocSuperimposeTest, public ::testing::WithParamInterface<MarkCase> {};

// The fixture marks each block's frame 2 as an event (flag bit 0).
TEST_P(SuperimposeEventMark, FollowsTheFrameFlags)
{
    doc_.PrepareFrameTexts(GetParam().position, 0, 0);
    EXPECT_EQ(doc_.SpiEventMarkText(), GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(Frames, SuperimposeEventMark,
                         ::testing::Values(MarkCase{"event frame", {0, 2}, "1"}, MarkCase{"plain frame", {0, 3}, "0"},
                                           MarkCase{"event frame of the second block", {1, 2}, "1"}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

// The shown picture of a recording, as its window gets it.
class DisplayedRecording : public CTvrsDoc {
public:
    using CTvrsDoc::RenderDisplay;
};

// With the event-mark display on, a shown frame of the mark set (each
// block's T=0 here) carries the round yellow indicator in the top-right cell
// (16 pixels at the smallest size); any other frame keeps its own pixels
// there, and a converted frame, which the display option does not reach,
// too.
TEST_F(TvrsDocSuperimposeTest, MarkedFramesCarryTheIndicator)
{
    DisplayedRecording doc;
    ASSERT_TRUE(doc.OpenFiles((dir_ / "rec.tvr").string()));
    TvrsSuperimposeSettings s;
    s.displayEventMarks = true;
    doc.SetSuperimposeSettings(s);
    doc.RebuildMarkSet();
    FrameMarkSet marks;
    doc.GetFrameMarkSet(marks);
    ASSERT_TRUE(marks.Contains({0, 0}));
    ASSERT_TRUE(marks.Contains({1, 0}));
    ASSERT_FALSE(marks.Contains({0, 3}));
    const int32_t x = static_cast<int32_t>(options_.width) - 8, y = 8;
    struct Case {
        const char* name;
        BlockFrame position;
        bool marked;
    };
    for (const Case& c : {Case{"T=0", {0, 0}, true}, Case{"second block's T=0", {1, 0}, true},
                          Case{"unmarked", {0, 3}, false}}) {
        SCOPED_TRACE(c.name);
        const auto plain = doc.ReadFrame(c.position, false);
        ASSERT_TRUE(plain);
        const auto shown = doc.RenderDisplay(plain);
        ASSERT_TRUE(shown);
        if (c.marked) {
            // White in a grey recording's marker colours, yellow in a colour one's.
            const Bgr inside = ShownPixel(*shown, x, y);
            EXPECT_TRUE(inside == (Bgr{255, 255, 255}) || inside == (Bgr{0, 255, 255}))
                << int(inside[0]) << "," << int(inside[1]) << "," << int(inside[2]);
            EXPECT_EQ(ShownPixel(*shown, x - 1, y + 16), ShownPixel(*plain, x - 1, y + 16)) << "one cell only";
        } else {
            EXPECT_EQ(ShownPixel(*shown, x, y), ShownPixel(*plain, x, y));
        }
        const auto converted = doc.ReadFrame(c.position, true);
        ASSERT_TRUE(converted);
        EXPECT_EQ(ShownPixel(*converted, x, y), ShownPixel(*plain, x, y)) << "not in a converted frame";
    }
}

// A new T=0 moves the marks: the frame that became block 1's T=0 and its
// recorded trigger, now 4 frames before it, carry the indicator in the shown
// and in a converted frame of a type with event marks; the frame after the
// recorded trigger carries none.
TEST_F(TvrsDocSuperimposeTest, AfterANewT0TheMovedMarksCarryTheIndicator)
{
    DisplayedRecording doc;
    ASSERT_TRUE(doc.OpenFiles((dir_ / "rec.tvr").string()));
    TvrsSuperimposeSettings s;
    s.siType = 1;
    doc.SetSuperimposeSettings(s);
    doc.SetT0Frame(1, 4, true, 0);
    FrameMarkSet marks;
    doc.GetFrameMarkSet(marks);
    ASSERT_TRUE(marks.Contains({1, -4}));
    ASSERT_TRUE(marks.Contains({1, 0}));
    const int32_t x = static_cast<int32_t>(options_.width) - 8, y = 8;
    const auto indicator = [&](const Bitmap& b) {
        const Bgr p = ShownPixel(b, x, y);
        return p == (Bgr{255, 255, 255}) || p == (Bgr{0, 255, 255});
    };
    for (const BlockFrame& at : {BlockFrame(1, -4), BlockFrame(1, 0)}) {
        SCOPED_TRACE(at.frame);
        const auto plain = doc.ReadFrame(at, false);
        ASSERT_TRUE(plain);
        const auto shown = doc.RenderDisplay(plain);
        const auto converted = doc.ReadFrame(at, true);
        ASSERT_TRUE(shown && converted);
        EXPECT_TRUE(indicator(*shown));
        EXPECT_TRUE(indicator(*converted));
    }
    const auto plain = doc.ReadFrame({1, -3}, false);
    ASSERT_TRUE(plain);
    const auto shown = doc.RenderDisplay(plain);
    const auto converted = doc.ReadFrame({1, -3}, true);
    ASSERT_TRUE(shown && converted);
    EXPECT_FALSE(indicator(*shown));
    EXPECT_FALSE(indicator(*converted));
}

struct CounterCase {
    const char* name;
    BlockFrame position;
    const char* text;
};

class SuperimposeCounter : public TvrsDocSuperimposeTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(SuperimposeCounter, FollowsTheFrame)
{
    SetType(2);
    doc_.PrepareFrameTexts(GetParam().position, 0, 0);
    EXPECT_EQ(doc_.SpiCounterText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Frames, SuperimposeCounter,
                         ::testing::Values(CounterCase{"trigger frame", {0, 0}, "+00000000"},
                                           CounterCase{"before the trigger", {0, -7}, "-00000007"},
                                           CounterCase{"second block", {1, 5}, "+00000005"}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(TvrsDocSuperimposeTest, ConvertedAndShownFramesOfTwoPositionsDiffer)
{
    SetType(2);
    const auto first = doc_.ReadFrame({0, 1}, true);
    const auto second = doc_.ReadFrame({0, 2}, true);
    const auto firstAgain = doc_.ReadFrame({0, 1}, true);
    ASSERT_TRUE(first && second && firstAgain);
    // The same frame draws the same texts again: nothing of another frame stays.
    EXPECT_EQ(ChangedPixels(*first, *firstAgain, 0, first->height()), 0);
    EXPECT_GT(ChangedPixels(*first, *second, 0, first->height() / 5), 0);
}

struct ReadersCase {
    const char* name;
    int type;
    int monochromeBits; // as a monochrome run sets the items' colours
};

class SuperimposeReaders : public TvrsDocSuperimposeTest, public ::testing::WithParamInterface<ReadersCase> {};

TEST_P(SuperimposeReaders, DrawWhatTheDocumentDrawsFrameByFrame)
{
    const ReadersCase& c = GetParam();
    SetType(c.type);
    doc_.SetSpiMonochrome(c.monochromeBits);
    std::vector<BlockFrame> positions;
    for (int32_t f = -3; f < 5; ++f)
        positions.push_back({0, f});
    std::vector<std::shared_ptr<const Bitmap>> expected;
    for (const BlockFrame& at : positions) {
        expected.push_back(doc_.ReadFrame(at, true));
        ASSERT_TRUE(expected.back());
    }
    constexpr int kWorkers = 4;
    std::array<int, kWorkers> wrong{};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([&, w] {
            const std::unique_ptr<FrameReader> reader = doc_.OpenFrameReader(true, kWorkers);
            // Each worker goes round twice from a place of its own.
            for (size_t i = 0; i < 2 * positions.size(); ++i) {
                const size_t k = (i + static_cast<size_t>(w) * 3) % positions.size();
                const auto frame = reader->Read(positions[k]);
                if (!frame || ChangedPixels(*frame, *expected[k], 0, frame->height()) != 0)
                    ++wrong[static_cast<size_t>(w)];
            }
        });
    for (std::thread& t : workers)
        t.join();
    for (int w = 0; w < kWorkers; ++w)
        EXPECT_EQ(wrong[static_cast<size_t>(w)], 0) << "worker " << w;
    doc_.SetSpiMonochrome(24);
}

INSTANTIATE_TEST_SUITE_P(Types, SuperimposeReaders,
                         ::testing::Values(ReadersCase{"frame only", 1, 24}, ReadersCase{"all items", 2, 24},
                                           ReadersCase{"all items in 8-bit colours", 2, 8}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

struct ShutterCase {
    const char* name;
    const char* perFrame; // DISPID 145
    const char* mode;     // DISPID 144
    bool set;
};

class SuperimposeShutter : public TvrsDocSuperimposeTest, public ::testing::WithParamInterface<ShutterCase> {
protected:
    void SetUp() override
    {
        options_.properties[145] = GetParam().perFrame;
        options_.properties[144] = GetParam().mode;
        TvrsDocSuperimposeTest::SetUp();
    }
};

// The frame time stands for the shutter only with a per-frame "ON" in the standard mode.
TEST_P(SuperimposeShutter, FrameTimeGivesTheShutterOnlyWhereTheFileAllowsIt)
{
    const std::string before = doc_.SpiShutterText();
    EXPECT_EQ(doc_.UpdateSpiShutterItem({0, 1}), GetParam().set);
    if (GetParam().set)
        EXPECT_EQ(doc_.SpiShutterText(), "500.0us") << "the fixture's frame time, in nanoseconds";
    else
        EXPECT_EQ(doc_.SpiShutterText(), before) << "the item keeps its text";
}

INSTANTIATE_TEST_SUITE_P(Files, SuperimposeShutter,
                         ::testing::Values(ShutterCase{"standard", "ON", "STANDARD", true},
                                           ShutterCase{"other mode", "ON", "HIGH", false},
                                           ShutterCase{"per frame off", "OFF", "STANDARD", false},
                                           ShutterCase{"no per frame text", "", "STANDARD", false}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

// A picture of one colour, 24-bit.
std::shared_ptr<const Bitmap> Plain(int32_t width, int32_t height, Bgr colour)
{
    auto picture = std::make_shared<Bitmap>(width, height, 24);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            std::copy(colour.begin(), colour.end(), picture->row(y) + 3 * x);
    return picture;
}

constexpr Bgr kRed{0, 0, 255};
constexpr Bgr kGrey{200, 200, 200};

TvrsSuperimposeSettings WithPicture(int position)
{
    TvrsSuperimposeSettings s;
    s.spiImgSet = 1;
    s.spiImgPosition = position;
    s.spiImgMargin = 4;
    s.spiColorImage = Plain(40, 20, kRed);
    s.spiGreyImage = Plain(40, 20, kGrey);
    return s;
}

// The fixture's recordings are grey, so the grey copy of the picture is the one drawn.
TEST_F(TvrsDocSuperimposeTest, TheChosenPictureSitsInItsCornerOfTheShownFrame)
{
    doc_.SetSuperimposeSettings(WithPicture(4));
    const BlockFrame at(0, 3);
    doc_.SetCurFrame(at);
    const auto shown = doc_.GetBitmap();
    const auto plain = doc_.ReadFrame(at, false);
    ASSERT_TRUE(shown && plain);
    const int32_t w = plain->width(), h = plain->height();
    EXPECT_EQ(ShownPixel(*shown, w - 4 - 40, h - 4 - 20), kGrey);
    EXPECT_EQ(ShownPixel(*shown, w - 5, h - 5), kGrey);
    EXPECT_EQ(ShownPixel(*shown, w - 3, h - 3), ShownPixel(*plain, w - 3, h - 3)) << "the margin stays";
    EXPECT_EQ(ChangedPixels(*plain, *shown, 0, h - 24), 0) << "nothing but the picture";
    EXPECT_EQ(ChangedPixels(*plain, *shown, h - 24, h), 40 * 20);
}

TEST_F(TvrsDocSuperimposeTest, ThePictureSwitchedOffOrTooLargeIsNotDrawn)
{
    const BlockFrame at(0, 1);
    const auto plain = doc_.ReadFrame(at, false);
    TvrsSuperimposeSettings off = WithPicture(1);
    off.spiImgSet = 0;
    doc_.SetSuperimposeSettings(off);
    const auto withoutSwitch = doc_.ReadFrame(at, true);
    TvrsSuperimposeSettings large = WithPicture(1);
    large.spiGreyImage = Plain(plain->width() + 1, 10, kGrey);
    doc_.SetSuperimposeSettings(large);
    const auto tooLarge = doc_.ReadFrame(at, true);
    ASSERT_TRUE(plain && withoutSwitch && tooLarge);
    EXPECT_EQ(ChangedPixels(*plain, *withoutSwitch, 0, plain->height()), 0);
    EXPECT_EQ(ChangedPixels(*plain, *tooLarge, 0, plain->height()), 0);
}

// Type 3 with the custom font: the layout text decides which band an item is drawn in.
TEST_F(TvrsDocSuperimposeTest, TheCustomLayoutTextMovesItsItems)
{
    TvrsSuperimposeSettings s;
    s.siType = 3;
    const int on = 1;
    s.custom.SetItem(CSpiParam::kFrame, &on);
    s.custom.SetItem(CSpiParam::kId, &on);
    s.style.useCustomFont = true;
    s.style.customFont = SiFont{.height = 16};
    s.style.alignLeft = true;
    const BlockFrame at(0, 2);
    const auto plain = doc_.ReadFrame(at, false);
    ASSERT_TRUE(plain);
    const int32_t h = plain->height();

    s.siLayout = "T: Frame ID";
    doc_.SetSuperimposeSettings(s);
    const auto bothOnTop = doc_.ReadFrame(at, true);
    s.siLayout = "T: Frame, B: ID";
    doc_.SetSuperimposeSettings(s);
    const auto idBelow = doc_.ReadFrame(at, true);
    ASSERT_TRUE(bothOnTop && idBelow);
    EXPECT_GT(ChangedPixels(*plain, *bothOnTop, 0, h / 5), 50);
    EXPECT_EQ(ChangedPixels(*plain, *bothOnTop, h - h / 5, h), 0) << "nothing at the bottom";
    EXPECT_GT(ChangedPixels(*plain, *idBelow, h - h / 5, h), 20) << "the ID moved down";
    EXPECT_LT(ChangedPixels(*plain, *idBelow, 0, h / 5), ChangedPixels(*plain, *bothOnTop, 0, h / 5));
    EXPECT_EQ(ChangedPixels(*plain, *idBelow, 2 * h / 5, 3 * h / 5), 0);

    const int off = 0;
    s.custom.SetItem(CSpiParam::kScene, &off);
    doc_.SetSuperimposeSettings(s);
    CSpiParam copied;
    doc_.CopySpiParam(copied);
    EXPECT_EQ(copied.GetItem(CSpiParam::kScene), 0) << "the copy holds the document's custom items";
    EXPECT_EQ(copied.GetItem(CSpiParam::kId), 1);
}

} // namespace
