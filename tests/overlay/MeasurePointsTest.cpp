#include "overlay/IMTrackList.h"

#include "FakeMeasureDocument.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct ConversionCase {
    const char* name;
    double ox, oy, axis;
    double rx1, ry1, rx2, ry2, length;
    double px, py;
    double x, y, angle;
};

class ActualConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(ActualConversion, ReportsThePointInTheUserSystem)
{
    const ConversionCase& c = GetParam();
    IMTrackList list;
    list.SetOrigin(c.ox, c.oy, c.axis);
    list.SetReference(c.rx1, c.ry1, c.rx2, c.ry2, c.length);
    IMPointData* point = list.AddPoint("0", c.px, c.py, kDefaultPointColor);
    const ActualPoint actual = list.PointToActual(*point);
    EXPECT_NEAR(actual.x, c.x, 1e-9);
    EXPECT_NEAR(actual.y, c.y, 1e-9);
    EXPECT_NEAR(list.GetPointAngle(*point), c.angle, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, ActualConversion,
    testing::Values(
        // The layout's start: origin at the bottom-left corner of a 100-pixel-high image, one unit a pixel.
        ConversionCase{"bottom left origin", 0, 100, 0, 0, 100, 1, 100, 1.0, 10, 80, 10, 20, 63.43},
        // Y counts 90 degrees counter-clockwise from the turned axis: straight up is along it.
        ConversionCase{"axis turned a quarter", 50, 50, 90, 0, 0, 1, 0, 1.0, 50, 20, 30, 0, 0},
        ConversionCase{"two units per pixel", 0, 100, 0, 0, 0, 10, 0, 20.0, 5, 100, 10, 0, 0},
        ConversionCase{"reference of no length", 0, 100, 0, 5, 5, 5, 5, 10.0, 30, 40, 0, 0, 63.43}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(PointIds, KeepGrowingAfterRemovalsAndRestartAfterAClear)
{
    IMTrackList list;
    for (int i = 0; i < 3; ++i)
        list.AddPoint("0", i, i, kDefaultPointColor);
    ASSERT_TRUE(list.RemoveAt(1));
    EXPECT_EQ(list.NextId(), 4);
    EXPECT_EQ(list.AddPoint("0", 0, 0, kDefaultPointColor)->name, "Point4");
    EXPECT_FALSE(list.RemoveAt(3));
    EXPECT_EQ(list.IdAt(3), -1);
    EXPECT_EQ(list.GetAt(-1), nullptr);

    EXPECT_TRUE(list.Clear());
    EXPECT_EQ(list.NextId(), 1);
    // Ids read from a file are taken as they stand and passed over.
    for (int32_t id : {2, 3}) {
        auto record = std::make_unique<IMPointData>();
        record->id = id;
        list.Append(std::move(record));
    }
    EXPECT_EQ(list.NextId(), 4);
    EXPECT_EQ(list.IndexOfId(3), 1);
    EXPECT_FALSE(list.ContainsId(1));
}

TEST(PointIds, ClearingAnEmptyListKeepsTheCounter)
{
    IMTrackList list;
    list.AddPoint("0", 0, 0, kDefaultPointColor);
    list.AddPoint("0", 0, 0, kDefaultPointColor);
    list.RemoveAt(0);
    list.RemoveAt(0);
    EXPECT_FALSE(list.Clear());
    EXPECT_EQ(list.NextId(), 3);
}

TEST(PointTypes, TextsAndValidity)
{
    IMTrackList list;
    IMPointData* fixed = list.AddPoint("0", 1, 2, 0x123456);
    IMTrackData* track = list.AddTrack("0", 1, 2, 0x123456, {11, 11}, {22, 22}, 0.8, QImage());
    EXPECT_EQ(fixed->GetTypeText(), "Fixed");
    EXPECT_EQ(track->GetTypeText(), "Track");
    EXPECT_EQ(track->name, "Track2");
    EXPECT_TRUE(fixed->IsValid());
    EXPECT_TRUE(track->IsValid());
    EXPECT_EQ(list.CountTracks(), 1);
    IMPointData unknown;
    unknown.type = 5;
    EXPECT_EQ(unknown.GetTypeText(), "invalid");
    EXPECT_FALSE(unknown.IsValid());
    EXPECT_TRUE(AreAllPointsValid({}));
    EXPECT_FALSE(AreAllPointsValid({fixed, nullptr}));
}

TEST(TrackFrames, ResultsAreStoredOnlyInExistingSlotsAndSelectedByFrame)
{
    IMTrackData track;
    track.validInFrame = 1;
    track.SetFrameResult(0, "0.1", IMTrackFound, 5, 5, 1.0);
    EXPECT_TRUE(track.frames.empty());
    EXPECT_EQ(track.validInFrame, 1);

    track.SetTemplate({8, 8}, {16, 16}, QImage(), 0.8);
    track.ResetFrames(3);
    track.SetFrameResult(0, "0.1", IMTrackFound, 100.4, 50.5, 0.95);
    track.SetFrameResult(1, "0.2", IMTrackFailed, 30, 40, 0.2);
    EXPECT_TRUE(track.HasFailedFrame());

    track.SelectFrame(0);
    EXPECT_EQ(track.validInFrame, 1);
    EXPECT_EQ(track.relTimeText, "0.1");
    // An even width puts the odd pixel right of the centre: 100 - 3 .. 100 + 4.
    EXPECT_EQ(track.templateRect, (GdiRect{97, 48, 104, 55}));
    EXPECT_EQ(track.searchRect, (GdiRect{93, 44, 108, 59}));

    // A failed result moves the point but leaves it without a position.
    track.SelectFrame(1);
    EXPECT_EQ(track.x, 30);
    EXPECT_FALSE(track.IsValid());
    track.SelectFrame(0);
    track.SelectFrame(2); // empty slot: the position stays
    EXPECT_EQ(track.x, 100.4);
    EXPECT_EQ(track.validInFrame, 0);
    track.SelectFrame(0);
    track.SelectFrame(7);
    EXPECT_EQ(track.validInFrame, 0);
}

TEST(TrackFrames, TheTemplateIsTheGreyOfTheWholeTemplatePicture)
{
    IMTrackData track;
    EXPECT_TRUE(track.TakeTemplate().IsEmpty()) << "no picture, no template";
    QImage picture(4, 2, QImage::Format_BGR888);
    picture.fill(Qt::black);
    picture.setPixelColor(3, 1, Qt::white);
    track.SetTemplate({4, 2}, {8, 8}, picture, 0.8);
    const track::Template templ = track.TakeTemplate();
    ASSERT_EQ(templ.width, 4);
    ASSERT_EQ(templ.height, 2);
    EXPECT_EQ(templ.grey[0], 0.0f);
    EXPECT_NEAR(templ.grey[7], 255.0f, 0.01);
    EXPECT_NEAR(templ.mean, 255.0 / 8, 0.01);
}

TEST(TrackFrames, EveryTrackFollowsTheShownFrame)
{
    IMTrackList list;
    IMTrackData* track = list.AddTrack("0", 0, 0, 0, {11, 11}, {22, 22}, 0.8, QImage());
    track->ResetFrames(2);
    track->SetFrameResult(1, "0.01", IMTrackFound, 7, 8, 0.9);
    FakeMeasureDocument doc;
    doc.frameCount = 2;
    doc.currentFrame = 1;
    list.SelectFrameAll(&doc);
    EXPECT_EQ(track->x, 7);
    EXPECT_TRUE(track->IsValid());
    list.SelectFrameAll(nullptr);
    EXPECT_EQ(track->x, 7);
}

struct TransformCase {
    const char* name;
    int kind; // 0 mirror x, 1 mirror y, 2 rotate
    double angle;
    double x, y;
};

class ImageTransform : public testing::TestWithParam<TransformCase> {};

// A 100 by 50 image; the point (10, 20) and its track's found result move,
// a failed result and the coordinate system stay.
TEST_P(ImageTransform, MovesPositionsAndFoundResultsOnly)
{
    const TransformCase& c = GetParam();
    IMTrackList list;
    list.SetOrigin(0, 50, 0);
    IMPointData* point = list.AddPoint("0", 10, 20, 0);
    IMTrackData* track = list.AddTrack("0", 10, 20, 0, {11, 11}, {22, 22}, 0.8, QImage());
    track->ResetFrames(2);
    track->SetFrameResult(0, "0", IMTrackFound, 10, 20, 1);
    track->SetFrameResult(1, "0", IMTrackFailed, 10, 20, 0);
    const GdiRect image(0, 0, 99, 49);
    if (c.kind == 0)
        list.MirrorX(image);
    else if (c.kind == 1)
        list.MirrorY(image);
    else
        list.Rotate(image, c.angle);
    EXPECT_EQ(point->x, c.x);
    EXPECT_EQ(point->y, c.y);
    EXPECT_EQ(track->frames[0]->x, c.x);
    EXPECT_EQ(track->frames[0]->y, c.y);
    EXPECT_EQ(track->frames[1]->x, 10);
    double ox = 0, oy = 0, angle = 0;
    list.GetOrigin(ox, oy, angle);
    EXPECT_EQ(oy, 50);
}

INSTANTIATE_TEST_SUITE_P(Transforms, ImageTransform,
                         testing::Values(TransformCase{"mirror x", 0, 0, 90, 20}, TransformCase{"mirror y", 1, 0, 10, 30},
                                         TransformCase{"quarter turn", 2, 90, 30, 10},
                                         TransformCase{"quarter turn back", 2, -90, 20, 90},
                                         TransformCase{"half turn", 2, -180, 90, 30},
                                         TransformCase{"other angle", 2, 45, 10, 20}),
                         [](const testing::TestParamInfo<TransformCase>& info) {
                             return testing_support::CaseName(info.param.name);
                         });

TEST(TrackListReset, ClearsTheSystemButKeepsSelectionAndUnit)
{
    IMTrackList list;
    InitTrackListForImage(list, 480, "mm");
    list.SetTestName("run");
    list.selectedId = 4;
    list.AddPoint("0", 1, 1, 0);
    double pixels = 0, actual = 0;
    list.GetReferenceLengths(pixels, actual);
    EXPECT_EQ(pixels, 1.0);
    EXPECT_EQ(actual, 1.0);
    list.Reset();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetTestName(), "");
    EXPECT_EQ(list.GetUnit(), "mm");
    EXPECT_EQ(list.selectedId, 4);
    list.GetReferenceLengths(pixels, actual);
    EXPECT_EQ(actual, 0.0);
}

} // namespace
