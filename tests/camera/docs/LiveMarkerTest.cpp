// The centre mark's place on a live bitmap: the live record of a camera
// turned by 270 degrees, and the mark following the shown image's turn and
// mirroring.

#include "camera/docs/LiveMarker.h"

#include <gtest/gtest.h>

namespace {

TEST(LiveMarker, TurnedRecordSwapsAreaScalesAndMarker)
{
    // Fields: 0 type, 1 block, 2 frame, 3 -, 4 5 area, 6 7 position, 8 9 scales, 10 11 marker.
    const std::string record = "L,1,2,0,1280,1024,16,32,32768,16384,100,40";
    const struct {
        int field;
        const char* plain;
        const char* turned;
    } cases[] = {
        {1, "1", "1"},       {4, "1280", "1024"}, {5, "1024", "1280"},
        {6, "16", "-288"},   // 1024 - 32 - (320 x 65536 / 16384 + 0.5)
        {7, "32", "16"},     {8, "32768", "16384"}, {9, "16384", "32768"},
        {10, "100", "280"},  // W - field 11
        {11, "40", "100"},
    };
    CLiveDataVRot plain(false, 240, 320);
    CLiveDataVRot turned(true, 240, 320);
    plain.SetText(record);
    turned.SetText(record);
    for (const auto& c : cases) {
        EXPECT_EQ(plain.GetField(c.field), c.plain) << c.field;
        EXPECT_EQ(turned.GetField(c.field), c.turned) << c.field;
    }
}

TEST(LiveMarker, MarkFollowsTurnAndMirroring)
{
    const struct {
        int rotation;
        bool topBottom, leftRight;
        win::POINT shown;
    } cases[] = {
        {90, false, false, {619, 10}}, {90, false, true, {20, 10}}, {180, false, false, {629, 459}},
        {270, false, false, {20, 469}}, {0, true, false, {10, 459}}, {45, false, false, {10, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        const win::POINT turned = TurnMarker({10, 20}, c.rotation, 640, 480);
        EXPECT_EQ(MirrorMarker(turned, 640, 480, c.topBottom, c.leftRight), c.shown);
    }
}

} // namespace
