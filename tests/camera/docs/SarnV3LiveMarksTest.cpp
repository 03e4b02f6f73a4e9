// The dark ring and the event-mark dot of the third-generation live images,
// without a document: when the camera's type is asked, which rows the
// settings hide, and which images show the dot.

#include "camera/docs/SarnV3LiveMarks.h"
#include "docview/FrameMarkSet.h"
#include "OneBlockList.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace {

TEST(SarnV3DarkRing, TypeIsAskedOncePerConnectionAndRowsComeFromTheSettings)
{
    QTemporaryDir dir;
    const std::string ini = dir.filePath("settings.ini").toStdString();
    {
        std::ofstream file(ini);
        file << "[DEBUG]\nHIDE_RING_PIX_NUM_2=4\n";
    }
    struct Case {
        const char* type;
        bool ring;
    };
    for (const Case& c : {Case{"kt6", true}, {"ktr6", true}, {"wkr6", true}, {"ktr5", false}, {"kt6 ", false},
                          {"", false}}) {
        SCOPED_TRACE(c.type);
        SarnV3DarkRing ring;
        int asked = 0;
        const auto type = [&] {
            ++asked;
            return std::string(c.type);
        };
        const auto rows = ring.Rows(type, ini);
        ASSERT_EQ(rows.has_value(), c.ring);
        if (c.ring) {
            EXPECT_EQ(*rows, (std::array<int32_t, 3>{5, 4, 2}));
        }
        ring.Rows(type, ini);
        EXPECT_EQ(asked, 1) << "the type of a connection is asked once";
        ring.Forget();
        ring.Rows(type, ini);
        EXPECT_EQ(asked, 2);
    }
}

TEST(SarnV3MarkDot, StillImagesShowTheirOwnMarkPlayingOnesAMarkPassed)
{
    const SBILIST list = camdoctest::OneBlockList(100);
    FrameMarkSet marks;
    marks.Insert({0, 10});
    struct Step {
        int32_t frame;
        bool playing;
        bool dot;
    };
    SarnV3MarkDot dot;
    for (const Step& s : {Step{5, true, false}, {15, true, true}, {20, true, false}, {10, false, true},
                          {11, false, false}, {8, true, false}, {12, true, true}}) {
        SCOPED_TRACE(testing::Message() << "frame " << s.frame << (s.playing ? " playing" : ""));
        EXPECT_EQ(dot.Shows(marks, {0, s.frame}, s.playing, list, 1), s.dot);
    }
}

} // namespace
