// Rectangles and lines over the live image, and the recording frame placed
// on it from the live record, on the simulated camera.

#include "SimulatedV5Camera.h"
#include "camera/docs/LiveGeometry.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;
using win::POINT;
using win::RECT;

TEST(LiveGeometry, RectanglesTurnClockwiseWithinTheImage)
{
    const RECT r{10, 20, 29, 49}; // in a 100 x 80 image
    struct Case {
        int angle;
        RECT out;
    } cases[] = {
        {0, {10, 20, 29, 49}},
        {90, {50, 10, 79, 29}},
        {180, {70, 30, 89, 59}},
        {270, {20, 50, 49, 69}},
        {45, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RotateRect(c.angle, 100, 80, r), c.out) << c.angle;
    EXPECT_EQ(MirrorRect(100, 80, r, true, false), (RECT{70, 20, 89, 49}));
    EXPECT_EQ(MirrorRect(100, 80, r, false, true), (RECT{10, 30, 29, 59}));
    EXPECT_EQ(MirrorRect(100, 80, r, false, false), r);
}

TEST(LiveGeometry, AxisLinesCutToTheRectangle)
{
    const RECT r{0, 0, 100, 100};
    struct Case {
        const char* name;
        POINT p1, p2;
        bool answer;
        POINT q1, q2;
    } cases[] = {
        {"both inside", {10, 60}, {10, 50}, true, {10, 60}, {10, 50}},
        {"vertical, one end below", {10, 50}, {10, 150}, true, {10, 50}, {10, 100}},
        {"horizontal, one end left", {50, 20}, {-5, 20}, true, {0, 20}, {50, 20}},
        {"vertical across", {30, -10}, {30, 200}, true, {30, 0}, {30, 100}},
        {"vertical outside at the right edge", {100, -10}, {100, 200}, false, {100, -10}, {100, 200}},
        {"slanted, one end inside", {10, 10}, {150, 150}, false, {10, 10}, {150, 150}},
        {"one end on the far edge", {10, 50}, {10, 100}, false, {10, 50}, {10, 100}},
    };
    for (const Case& c : cases) {
        POINT p1 = c.p1;
        POINT p2 = c.p2;
        EXPECT_EQ(ClipAxisLineToRect(r, p1, p2), c.answer) << c.name;
        EXPECT_EQ(p1, c.q1) << c.name;
        EXPECT_EQ(p2, c.q2) << c.name;
    }
}

camsdk::CLiveData Record(long w, long h, long ox, long oy, long sx, long sy)
{
    camsdk::CLiveData live;
    live.SetText("0,0,0,0," + std::to_string(w) + "," + std::to_string(h) + "," + std::to_string(ox) + "," +
                 std::to_string(oy) + "," + std::to_string(sx) + "," + std::to_string(sy) + ",");
    return live;
}

TEST(LiveGeometry, RecordingFrameOnTheLiveImage)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(2503, "640x480");
    sim.camera->SetText(2514, "FALSE");
    RECT out{1, 2, 3, 4};
    // A 1024 x 1024 image shown from (0, 0) at half scale.
    EXPECT_TRUE(sim.doc.MapFrameToLive(Record(1024, 1024, 0, 0, 32768, 32768), 512, 512, out));
    EXPECT_EQ(out, (RECT{96, 136, 415, 375})) << "centred: (1024 - 640) / 2 = 192, halved";
    EXPECT_EQ(sim.doc.GetImageCentreOffset(Record(1024, 1024, 0, 0, 1, 1)), (POINT{192, 272}));

    sim.doc.SetFlipLeftRight(1);
    EXPECT_TRUE(sim.doc.MapFrameToLive(Record(1024, 1024, 0, 0, 32768, 32768), 512, 512, out));
    EXPECT_EQ(out, (RECT{96, 136, 415, 375})) << "a centred frame mirrors onto itself";

    out = {1, 2, 3, 4};
    EXPECT_FALSE(sim.doc.MapFrameToLive(Record(1024, 1024, 0, 0, 0, 32768), 512, 512, out)) << "no scale";
    EXPECT_FALSE(sim.doc.MapFrameToLive(Record(1024, 1024, -1, 0, 32768, 32768), 512, 512, out)) << "offset";
    sim.camera->SetText(2503, "---");
    EXPECT_FALSE(sim.doc.MapFrameToLive(Record(1024, 1024, 0, 0, 32768, 32768), 512, 512, out)) << "no size";
    EXPECT_EQ(out, (RECT{1, 2, 3, 4})) << "left unchanged";
}

} // namespace
