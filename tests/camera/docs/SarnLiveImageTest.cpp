// The third-generation camera's live image: the divisor from the frame's
// reference side, the mirrors, the event-mark dot, the live-size check, and
// the document drawing frames on the simulated control.

#include "camera/docs/SarnLiveImage.h"
#include "docview/ExposureColors.h"

#include "OneBlockList.h"
#include "SarnDocFixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <set>

namespace {

using v3test::SarnDocTest;
using W = std::vector<std::pair<int32_t, std::string>>;

uint32_t Pixel(const Bitmap& image, int32_t x, int32_t y)
{
    uint32_t value = 0;
    std::memcpy(&value, image.row(y) + static_cast<size_t>(x) * 4, 4);
    return value & 0x00FFFFFFu;
}

// A 24-bit frame whose pixel (x, y) is B = x, G = y, R = 7.
Bitmap Numbered(int32_t w, int32_t h)
{
    Bitmap frame(w, h, 24);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = frame.row(y) + static_cast<size_t>(x) * 3;
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            p[2] = 7;
        }
    return frame;
}

uint32_t NumberedAt(int32_t x, int32_t y)
{
    return static_cast<uint32_t>(x) | (static_cast<uint32_t>(y) << 8) | (7u << 16);
}

TEST(SarnLiveImage, DivisorFollowsTheReferenceSideOfTheRotation)
{
    struct Case {
        int32_t w, h, rotation, fullWidth, divisor;
    };
    for (const Case& c : {Case{640, 480, 0, 1280, 2}, {640, 480, 180, 1280, 2}, {640, 480, 90, 1280, 2},
                          {640, 480, 270, 1920, 4}, {320, 240, 0, 1280, 4}, {1280, 1024, 0, 1280, 1}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.rotation);
        const auto live = RenderSarnLiveImage(Bitmap(c.w, c.h, 8), {.rotation = c.rotation, .fullWidth = c.fullWidth});
        ASSERT_TRUE(live.has_value());
        EXPECT_EQ(live->divisor, c.divisor);
        EXPECT_EQ(live->image.bitCount(), 32);
        EXPECT_EQ(live->image.width(), c.w);
        EXPECT_EQ(live->image.height(), c.h);
    }
}

TEST(SarnLiveImage, NothingIsDrawnForAnOddRotationOrAnEmptyFrame)
{
    for (int32_t rotation : {45, -90, 360, 1})
        EXPECT_FALSE(RenderSarnLiveImage(Bitmap(4, 4, 24), {.rotation = rotation, .fullWidth = 4}).has_value())
            << rotation;
    EXPECT_FALSE(RenderSarnLiveImage(Bitmap(), {.fullWidth = 4}).has_value());
}

TEST(SarnLiveImage, ReverseFlagsMirrorAndBothTurnTheFrameBy180)
{
    const Bitmap frame = Numbered(5, 3);
    struct Case {
        bool topBottom, leftRight;
        int32_t sourceX, sourceY; // the source of the live pixel (0, 0)
    };
    for (const Case& c : {Case{false, false, 0, 0}, {true, false, 0, 2}, {false, true, 4, 0}, {true, true, 4, 2}}) {
        SCOPED_TRACE(testing::Message() << c.topBottom << c.leftRight);
        const auto live = RenderSarnLiveImage(frame, {.topBottom = c.topBottom, .leftRight = c.leftRight, .fullWidth = 5});
        ASSERT_TRUE(live.has_value());
        EXPECT_EQ(Pixel(live->image, 0, 0), NumberedAt(c.sourceX, c.sourceY));
    }
    const auto turned = RenderSarnLiveImage(frame, {.topBottom = true, .leftRight = true, .fullWidth = 5});
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x)
            ASSERT_EQ(Pixel(turned->image, x, y), NumberedAt(4 - x, 2 - y)) << x << "," << y;
}

TEST(SarnLiveImage, EventMarkDotCoversItsCornerBoxByDivisor)
{
    struct Case {
        int32_t fullWidth, left, bottom; // the box runs from (left, 0) to (319, bottom)
    };
    // Divisors 2, 4, 1 and 3 (any other divisor draws the full-size dot).
    for (const Case& c : {Case{640, 312, 7}, {1280, 315, 4}, {320, 304, 15}, {960, 304, 15}}) {
        SCOPED_TRACE(testing::Message() << "full width " << c.fullWidth);
        Bitmap white(320, 24, 24);
        std::memset(white.bits(), 0xFF, white.byteSize());
        const auto live = RenderSarnLiveImage(white, {.fullWidth = c.fullWidth, .eventMark = true});
        ASSERT_TRUE(live.has_value());
        int32_t left = 320, right = -1, top = 24, bottom = -1;
        bool black = false;
        for (int32_t y = 0; y < 24; ++y)
            for (int32_t x = 0; x < 320; ++x)
                if (const uint32_t p = Pixel(live->image, x, y); p != 0x00FFFFFFu) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    black = black || p == 0;
                }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, 319);
        EXPECT_EQ(top, 0);
        EXPECT_EQ(bottom, c.bottom);
        EXPECT_TRUE(black) << "a black outline";
        const int32_t mid = c.bottom / 2;
        EXPECT_EQ(Pixel(live->image, c.left + mid, mid), 0x00FFFF00u) << "filled yellow";
        EXPECT_EQ(Pixel(live->image, c.left, 0), 0x00FFFFFFu) << "a round dot leaves the box's corner";
    }
    const auto plain = RenderSarnLiveImage(Bitmap(320, 8, 24), {.fullWidth = 640});
    EXPECT_EQ(Pixel(plain->image, 315, 3), 0u) << "no dot without an event mark";
}

// Reduced images of some sensors carry a dark ring at their bottom edge: its
// rows, counted per divisor, are drawn black on 24-bit frames only, where
// the frame is high enough, and follow the frame when it is mirrored.
TEST(SarnLiveImage, DarkRingRowsAreHiddenByDivisor)
{
    struct Case {
        const char* name;
        int bits;
        int32_t fullWidth; // over the frame's width 8: the divisor
        bool topBottom;
        std::vector<int32_t> blackRows;
    };
    const std::array<int32_t, 3> ring{5, 3, 20};
    for (const Case& c : {Case{"divisor 1", 24, 8, false, {5, 6, 7, 8, 9}},
                          {"divisor 2", 24, 16, false, {7, 8, 9}},
                          {"divisor 2 mirrored", 24, 16, true, {0, 1, 2}},
                          {"a ring higher than the frame", 24, 32, false, {}},
                          {"divisor 3", 24, 24, false, {}},
                          {"an 8-bit frame", 8, 16, false, {}}}) {
        SCOPED_TRACE(c.name);
        Bitmap frame = c.bits == 24 ? Numbered(8, 10) : Bitmap(8, 10, 8);
        if (c.bits == 8)
            for (int32_t y = 0; y < 10; ++y)
                std::fill_n(frame.row(y), 8, uint8_t{9});
        const auto live = RenderSarnLiveImage(
            frame, {.topBottom = c.topBottom, .fullWidth = c.fullWidth, .ringRows = ring});
        ASSERT_TRUE(live.has_value());
        for (int32_t y = 0; y < 10; ++y) {
            const bool black = std::find(c.blackRows.begin(), c.blackRows.end(), y) != c.blackRows.end();
            const int32_t sy = c.topBottom ? 9 - y : y;
            const uint32_t shown = c.bits == 24 ? NumberedAt(7, sy) : 0x090909u;
            EXPECT_EQ(Pixel(live->image, 7, y), black ? 0u : shown) << "row " << y;
        }
    }
}

TEST(SarnLiveImage, CompositePictureIsLaidOverEveryOtherLine)
{
    Bitmap composite(4, 5, 24);
    for (int32_t y = 0; y < 5; ++y)
        std::fill_n(composite.row(y), 12, uint8_t{0xFF});
    const auto live = RenderSarnLiveImage(Numbered(8, 10), {.fullWidth = 8, .composite = &composite});
    ASSERT_TRUE(live.has_value());
    EXPECT_EQ(Pixel(live->image, 3, 0), 0xFFFFFFu);
    EXPECT_EQ(Pixel(live->image, 3, 1), NumberedAt(3, 1)) << "the lines between keep the camera's image";
    EXPECT_EQ(Pixel(live->image, 3, 8), 0xFFFFFFu);
}

TEST(SarnLiveImage, LiveSizeCheck)
{
    struct Case {
        const char* setting;
        int32_t w, h;
        LiveSizeCheck expected;
    };
    for (const Case& c : {Case{"0 0 1280 1024 2 0", 640, 512, LiveSizeCheck::Matches},
                          {"0 0 1280 1024 2 0", 1280, 1024, LiveSizeCheck::Resend},
                          {"0 0 1280 1024 1 0", 1280, 1000, LiveSizeCheck::Resend},
                          {"64 32 1344 1056 4 0", 320, 256, LiveSizeCheck::Matches},
                          {"0 0 1280 1024 0 0", 640, 512, LiveSizeCheck::Unknown}}) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(CompareLiveBitmapSize(CLiveSettingParam(c.setting), c.w, c.h), c.expected);
    }
}

// ---- the document ----

class SarnLiveDocTest : public SarnDocTest {
protected:
    void ArmSizeCheck(const std::string& liveSetting)
    {
        Camera({{1028, "3"}, {1021, "1"}, {2027, "500"}, {2026, "2"}, {1065, liveSetting},
                {2009, "1 500 500 640x480 0 480 640 0,2 1000 1000 640x480 0 480 640 0"}});
        doc.SetCameraState(3);
        ASSERT_EQ(doc.SetRecFrameRateStr("1000"), 1);
        ASSERT_TRUE(doc.IsLiveSizeCheckArmed());
        NewWrites();
    }
};

TEST_F(SarnLiveDocTest, DrawnFrameSetsTheDivisorAndBecomesTheBitmap)
{
    Camera({{1065, "0 0 1280 1024 2 0"}});
    doc.DrawLiveImage(Numbered(640, 480), false);
    EXPECT_EQ(doc.GetLiveDivisor(), 2);
    ASSERT_NE(doc.GetBitmap(), nullptr);
    EXPECT_EQ(doc.GetBitmap()->width(), 640);
    EXPECT_EQ(Pixel(*doc.GetBitmap(), 3, 2), NumberedAt(3, 2));

    const auto before = doc.GetBitmap();
    doc.DrawLiveImage(Bitmap(), false);
    EXPECT_EQ(doc.GetBitmap(), before) << "an empty frame leaves the live bitmap";
    EXPECT_EQ(doc.GetLiveDivisor(), 2);
}

TEST_F(SarnLiveDocTest, DarkRingIsHiddenOnTheSensorsThatHaveIt)
{
    QTemporaryDir dir;
    host->iniPath = dir.filePath("settings.ini").toStdString();
    {
        std::ofstream ini(host->iniPath);
        ini << "[DEBUG]\nHIDE_RING_PIX_NUM_2=4\n";
    }
    struct Case {
        const char* type;
        int32_t blackRows;
    };
    for (const Case& c : {Case{"kt6 ", 4}, {"wkr6", 4}, {"ktr5", 0}}) {
        SCOPED_TRACE(c.type);
        Camera({{1015, c.type}, {1065, "0 0 1280 1024 2 0"}});
        // Another camera: the frame's connection makes the type read again.
        doc.ForgetCameraType();
        doc.DrawLiveImage(Numbered(640, 480), false);
        ASSERT_NE(doc.GetBitmap(), nullptr);
        const Bitmap& shown = *doc.GetBitmap();
        EXPECT_EQ(Pixel(shown, 10, 479 - c.blackRows), NumberedAt(10, 479 - c.blackRows));
        if (c.blackRows > 0) {
            EXPECT_EQ(Pixel(shown, 10, 480 - c.blackRows), 0u);
            EXPECT_EQ(Pixel(shown, 10, 479), 0u);
        }
    }
}

// The camera's type is read at the first image of a connection, not at
// every image: a changed answer counts only from the next connection.
TEST_F(SarnLiveDocTest, CameraTypeIsReadOncePerConnection)
{
    Camera({{1015, "kt6 "}, {1065, "0 0 1280 1024 2 0"}});
    doc.DrawLiveImage(Numbered(640, 480), false);
    EXPECT_EQ(Pixel(*doc.GetBitmap(), 10, 479), 0u);
    Camera({{1015, "ktr5"}});
    doc.DrawLiveImage(Numbered(640, 480), false);
    EXPECT_EQ(Pixel(*doc.GetBitmap(), 10, 479), 0u) << "the ring of the connection's first image stays";
    doc.ForgetCameraType();
    doc.DrawLiveImage(Numbered(640, 480), false);
    EXPECT_EQ(Pixel(*doc.GetBitmap(), 10, 479), NumberedAt(10, 479));
}

// The live output (1080) switched on waits for the camera's first live
// image; it is switched only while live (1021) is on.
TEST_F(SarnLiveDocTest, LiveOutputWaitsForTheFirstImage)
{
    struct Case {
        const char* name;
        const char* live;
        const char* output;
        int32_t state;
        bool freeSelect;
        bool refused;
        int expected;
        W writes;
    };
    const Case cases[] = {
        {"switched on, the image came", "1", "0", 3, true, false, 1, {{1080, "1"}}},
        {"already on", "1", "1", 3, true, false, 1, {}},
        {"live off", "0", "0", 3, true, false, 0, {}},
        {"ARM with the camera selection restricted", "1", "0", 6, false, false, 0, {}},
        {"ARM with free selection", "1", "0", 6, true, false, 1, {{1080, "1"}}},
        {"refused: no image to wait for", "1", "0", 3, true, true, 0, {{1080, "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control->SetFaults({.refusedParams = c.refused ? std::set<int32_t>{1080} : std::set<int32_t>{},
                            .silentCodes = {}});
        Camera({{1021, c.live}, {1080, c.output}});
        doc.SetCameraState(c.state);
        doc.BarSettings().freeCameraSelect = c.freeSelect;
        NewWrites();
        const uint32_t before = clock;
        EXPECT_EQ(doc.SetLiveAndWait(true, true, 1), c.expected);
        EXPECT_EQ(NewWrites(), c.writes);
        EXPECT_LT(clock - before, 4000u) << "no wait runs out";
    }
    control->SetFaults({});
    Camera({{1021, "1"}, {1080, "1"}});
    doc.SetCameraState(3);
    NewWrites();
    EXPECT_EQ(doc.SetLiveAndWait(false, false, 1), 1);
    EXPECT_EQ(NewWrites(), (W{{1080, "0"}}));
}

TEST_F(SarnLiveDocTest, LiveBitmapPlaceholderHasTheLiveSettingsSize)
{
    Camera({{1065, "0 0 1280 1024 2 0"}});
    const std::shared_ptr<const Bitmap> placeholder = doc.CreateLiveBitmap();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(doc.GetBitmap(), placeholder);
    EXPECT_EQ(placeholder->width(), 1280);
    EXPECT_EQ(placeholder->height(), 1024);
}

TEST_F(SarnLiveDocTest, SizeCheckResendsUntilTheBitmapMatches)
{
    ArmSizeCheck("0 0 1280 1024 2 0");
    doc.DrawLiveImage(Bitmap(1280, 1024, 8), false);
    doc.CheckLiveBitmapSize();
    EXPECT_EQ(NewWrites(), (W{{1065, "0 0 1280 1024 2 0"}}));
    EXPECT_TRUE(doc.IsLiveSizeCheckArmed());

    doc.DrawLiveImage(Bitmap(640, 512, 8), false);
    doc.CheckLiveBitmapSize();
    EXPECT_TRUE(NewWrites().empty());
    EXPECT_FALSE(doc.IsLiveSizeCheckArmed());
}

TEST_F(SarnLiveDocTest, SizeCheckWithoutADivisorEndsWithoutResending)
{
    ArmSizeCheck("0 0 1280 1024 0 0");
    doc.DrawLiveImage(Bitmap(640, 512, 8), false);
    for (int frame = 0; frame < 3; ++frame)
        doc.CheckLiveBitmapSize();
    EXPECT_TRUE(NewWrites().empty()) << "no size to compare: nothing is sent";
    EXPECT_FALSE(doc.IsLiveSizeCheckArmed());
}

// The live setting sent to the camera carries the size of what the state
// shows: the held recording's in READY, PLAY, SAVE and LOOP, the next
// recording's otherwise; as read in WAIT, FATAL and BUSY or with no size.
TEST_F(SarnDocTest, LiveSettingTextTakesTheSizeTheStateShows)
{
    constexpr const char* kRead = "0 0 1280 1024 1 0";
    struct Case {
        int32_t state;
        const char* noRecording; // 3021
        const char* recSize;     // 2004
        const char* playSize;    // 3006
        const char* expected;
    };
    const std::string rec = std::to_string((640 << 16) | 512), play = std::to_string((320 << 16) | 256);
    for (const Case& c : {Case{3, "1", rec.c_str(), play.c_str(), "0 0 640 512 1 0"},
                          {3, "0", rec.c_str(), play.c_str(), "0 0 320 256 1 0"},
                          {4, "0", rec.c_str(), play.c_str(), "0 0 320 256 1 0"},
                          {18, "0", rec.c_str(), play.c_str(), "0 0 320 256 1 0"},
                          {8, "1", rec.c_str(), play.c_str(), "0 0 640 512 1 0"},
                          {5, "0", rec.c_str(), play.c_str(), "0 0 640 512 1 0"},
                          {2, "1", rec.c_str(), play.c_str(), kRead},
                          {19, "1", rec.c_str(), play.c_str(), kRead},
                          {20, "1", rec.c_str(), play.c_str(), kRead},
                          {3, "1", "0", play.c_str(), kRead},
                          {3, "0", rec.c_str(), "0", kRead}}) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " no recording " << c.noRecording);
        Camera({{1065, kRead}, {3021, c.noRecording}, {2004, c.recSize}, {3006, c.playSize}});
        EXPECT_EQ(doc.GetLiveSettingText(c.state), c.expected);
        doc.SetCameraState(c.state);
        EXPECT_EQ(doc.GetLiveSettingText(-1), c.expected) << "the current state";
    }
    Camera({{1065, ""}});
    EXPECT_EQ(doc.GetLiveSettingText(3), "") << "nothing read, nothing to send";
}

TEST_F(SarnDocTest, WriteLiveSettingSendsOnlyAChange)
{
    Camera({{1065, "0 0 1280 1024 1 0"}});
    NewWrites();
    EXPECT_EQ(doc.WriteLiveSetting("0 0 1280 1024 1 0"), 1);
    EXPECT_TRUE(NewWrites().empty());
    EXPECT_EQ(doc.WriteLiveSetting("0 0 640 512 1 0"), 1);
    EXPECT_EQ(NewWrites(), (W{{1065, "0 0 640 512 1 0"}}));
    control->SetFaults({.refusedParams = {1065}, .silentCodes = {}});
    EXPECT_EQ(doc.WriteLiveSetting("0 0 320 256 1 0"), 0) << "a refused write is no success";
}

// After a rate change the size check compares with the size the state
// shows and sends that setting, not the one the camera holds.
TEST_F(SarnLiveDocTest, SizeCheckSendsTheSizeTheStateShows)
{
    ArmSizeCheck("0 0 1280 1024 2 0");
    Camera({{3021, "1"}, {2004, std::to_string((640 << 16) | 480)}});
    doc.DrawLiveImage(Bitmap(640, 512, 8), false);
    doc.CheckLiveBitmapSize();
    EXPECT_EQ(NewWrites(), (W{{1065, "0 0 640 480 2 0"}}));
    EXPECT_TRUE(doc.IsLiveSizeCheckArmed());
    doc.DrawLiveImage(Bitmap(320, 240, 8), false);
    doc.CheckLiveBitmapSize();
    EXPECT_FALSE(doc.IsLiveSizeCheckArmed());
}

// The reticle's centre, in the live bitmap's pixels.
TEST(SarnReticle, CentreFollowsRotationAndReverseFlags)
{
    struct Case {
        int32_t w, h, rotation;
        bool topBottom, leftRight;
        SarnImagePoint expected;
    };
    for (const Case& c : {Case{641, 481, 0, false, false, {320, 240}}, {641, 481, 90, false, false, {320, 240}},
                          {641, 481, 180, false, false, {321, 241}}, {641, 481, 270, false, false, {321, 241}},
                          {641, 481, 0, true, false, {320, 241}},    {641, 481, 0, false, true, {321, 240}},
                          {641, 481, 180, true, true, {320, 240}}}) {
        SCOPED_TRACE(testing::Message() << c.rotation << " " << c.topBottom << c.leftRight);
        EXPECT_EQ(SarnReticleCentre(c.w, c.h, c.rotation, c.topBottom, c.leftRight), c.expected);
    }
}

// The event-mark dot: on the mark itself while the camera stands; while it
// plays, on any mark passed since the previous live image (a loop that
// went round from 20 to 8 passed 21..100 and 0..7, not the mark at 10).
TEST_F(SarnDocTest, EventMarkDotWhilePlayingShowsAMarkPassedSinceTheLastImage)
{
    Camera({{1065, "0 0 1280 1024 2 0"}, {3021, "0"}});
    doc.SetBlockList(camdoctest::OneBlockList(100));
    doc.LoadFrameMarkText("10");
    const auto dotAt = [this](int32_t frame) {
        // The document's position is the camera's.
        Camera({{3044, "0"}, {3004, std::to_string(frame)}});
        doc.DrawLiveImage(Bitmap(640, 480, 8), true);
        return Pixel(*doc.GetBitmap(), 636, 3) == 0x00FFFF00u; // inside the 8-pixel dot at divisor 2
    };
    struct Step {
        int32_t state;
        int32_t frame;
        bool dot;
    };
    for (const Step& step : {Step{4, 5, false}, {4, 15, true}, {4, 20, false}, {18, 8, false}, {18, 12, true}, {3, 10, true},
                             {3, 15, false}, {5, 10, false}}) {
        SCOPED_TRACE(testing::Message() << "state " << step.state << " frame " << step.frame);
        doc.SetCameraState(step.state);
        EXPECT_EQ(dotAt(step.frame), step.dot);
    }
    doc.SetCameraState(3);
    Camera({{3004, "10"}});
    doc.DrawLiveImage(Bitmap(640, 480, 8), false);
    EXPECT_NE(Pixel(*doc.GetBitmap(), 636, 3), 0x00FFFF00u) << "not while event marks are not shown";
}

// The live image shows the exposure colours of the application's
// converter; without a converter, or in mode 0, the frame as sent.
class PaintingPort : public ExposureColorPort {
public:
    uint32_t OverExposureThreshold() const override { return 200; }
    void ConvertRows(int mode, uint32_t threshold, const Bitmap& source, Bitmap& out, int32_t first,
                     int32_t end) const override
    {
        for (int32_t y = first; y < end; ++y)
            for (int32_t x = 0; x < source.width(); ++x) {
                uint8_t* p = out.row(y) + static_cast<size_t>(x) * 3;
                p[0] = static_cast<uint8_t>(mode);
                p[1] = static_cast<uint8_t>(threshold);
                p[2] = 0;
            }
    }
};

TEST_F(SarnDocTest, LiveImageShowsTheExposureColours)
{
    Camera({{1065, "0 0 640 480 1 0"}});
    struct Case {
        bool port;
        int mode;
        uint32_t pixel;
    };
    for (const Case& c : {Case{true, 1, 1u | (200u << 8)}, {true, 2, 2u | (200u << 8)}, {true, 0, NumberedAt(5, 6)},
                          {false, 2, NumberedAt(5, 6)}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.port ? "" : " without a converter"));
        SetExposureColorPort(c.port ? std::make_shared<PaintingPort>() : nullptr);
        doc.SetExposureDisplay(c.mode);
        doc.DrawLiveImage(Numbered(64, 48), false);
        ASSERT_NE(doc.GetBitmap(), nullptr);
        EXPECT_EQ(Pixel(*doc.GetBitmap(), 5, 6), c.pixel);
    }
    SetExposureColorPort(nullptr);
}

} // namespace
