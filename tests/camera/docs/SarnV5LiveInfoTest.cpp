// What an SDK-v5 camera's newest live image brought, and how its live
// images are composed from it, without a camera: the document's
// orientation and the marker settings come through the port.

#include "camera/docs/SarnV5LiveInfo.h"
#include "formats/Bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FakeDocument {
    int32_t rotation = 0;
    bool flipTopBottom = false;
    bool flipLeftRight = false;
    bool fullRes = false;
    int colourings = 0;
    // The status texts the painter was handed, one per painted image.
    std::vector<std::string> painted;

    SarnV5LiveInfo::Port Port()
    {
        SarnV5LiveInfo::Port port;
        port.rotation = [this] { return rotation; };
        port.flipTopBottom = [this] { return flipTopBottom; };
        port.flipLeftRight = [this] { return flipLeftRight; };
        port.colouring = [this] { return std::function<void(Bitmap&)>([this](Bitmap&) { ++colourings; }); };
        port.fullResRequested = [this] { return fullRes; };
        port.markerSettings = [] {
            LiveMarkerSettings settings;
            settings.liveTimeDisplay = 1;
            return settings;
        };
        port.markerPainter = [this] {
            return std::function<void(Bitmap&, const SpiEventInfo&)>(
                [this](Bitmap&, const SpiEventInfo& markers) { painted.push_back(markers.statusText.value); });
        };
        return port;
    }
};

// A live record of the camera status and the time text it carries.
std::string Record(const std::string& text, const std::string& status)
{
    return "0,3,120," + text + ",8,4,0,0,65536,65536,-1,-1,0," + status + ",1,";
}

TEST(SarnV5LiveInfo, CompositionFollowsTheDocumentNow)
{
    struct Case {
        int32_t rotation;
        bool flipTopBottom;
        bool flipLeftRight;
        bool fullRes;
        int positionFlag;
    } const cases[] = {
        {0, false, false, false, 0},
        {90, true, false, false, 1},
        {270, false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        FakeDocument doc;
        const SarnV5LiveInfo info(doc.Port());
        doc.rotation = c.rotation;
        doc.flipTopBottom = c.flipTopBottom;
        doc.flipLeftRight = c.flipLeftRight;
        doc.fullRes = c.fullRes;
        const LiveComposition how = info.Composition(c.positionFlag);
        EXPECT_EQ(how.rotation, c.rotation);
        EXPECT_EQ(how.flipVertical, c.flipTopBottom);
        EXPECT_EQ(how.flipHorizontal, c.flipLeftRight);
        EXPECT_EQ(how.positionFlag, c.positionFlag);
        EXPECT_EQ(how.drawMarkers, !c.fullRes) << "full-resolution frames carry no markers";
        EXPECT_EQ(how.settings.liveTimeDisplay, 1);
        EXPECT_TRUE(how.colouring);
        EXPECT_TRUE(how.markerPainter);
    }
}

TEST(SarnV5LiveInfo, InfoImageIsComposedFromTheKeptRecord)
{
    FakeDocument doc;
    SarnV5LiveInfo info(doc.Port());
    doc.rotation = 90;
    EXPECT_EQ(info.ComposeInfoImage(Bitmap()), nullptr);
    EXPECT_EQ(doc.colourings, 0);

    info.SetInfoText(Record("12:00:01", "READY"));
    const std::shared_ptr<const Bitmap> first = info.ComposeInfoImage(Bitmap(8, 4, 24));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 4) << "turned a quarter";
    EXPECT_EQ(first->height(), 8);
    EXPECT_EQ(doc.colourings, 1);

    // The next record's text is painted, not one left over from the last.
    info.SetInfoText(Record("12:00:02", "WAIT"));
    ASSERT_TRUE(info.ComposeInfoImage(Bitmap(8, 4, 24)));
    EXPECT_EQ(doc.painted, (std::vector<std::string>{"12:00:01", ""}));

    doc.fullRes = true;
    ASSERT_TRUE(info.ComposeInfoImage(Bitmap(8, 4, 24)));
    EXPECT_EQ(doc.painted.size(), 2u) << "nothing painted over a full-resolution frame";
}

TEST(SarnV5LiveInfo, KeepsWhatTheLastImageBrought)
{
    FakeDocument doc;
    SarnV5LiveInfo info(doc.Port());
    EXPECT_EQ(info.Record().GetField(13), "");
    info.SetInfoText(Record("t", "PLAY"));
    info.SetNameText("head-5");
    info.SetImageSize(640, 480);
    EXPECT_EQ(info.Record().GetField(13), "PLAY");
    EXPECT_EQ(info.Record().GetField(2), "120");
    EXPECT_EQ(info.NameText(), "head-5");
    EXPECT_EQ(info.ImageWidth(), 640);
    EXPECT_EQ(info.ImageHeight(), 480);
}

} // namespace
