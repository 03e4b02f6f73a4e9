#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"

#include "FakeMeasureDocument.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Points in image pixels; the list's scale is one unit a pixel, origin at the
// top-left, so distances read in pixels.
struct Positioned {
    double x, y;
};

struct ValueCase {
    const char* name;
    int32_t type;
    std::vector<Positioned> points;
    std::vector<int> choice; // list indexes, A first
    const char* value;
    const char* unit;
};

class AnalysisValue : public testing::TestWithParam<ValueCase> {};

TEST_P(AnalysisValue, ShowsTheValueWithTwoDecimals)
{
    const ValueCase& c = GetParam();
    IMTrackList points;
    points.SetReference(0, 0, 1, 0, 1.0);
    points.SetUnit("mm");
    for (const Positioned& p : c.points)
        points.AddPoint("0", p.x, p.y, 0);
    IMAnalysisList analyses;
    IMAnalysisData* analysis = analyses.Add(c.type, 0xFFFFFF);
    ASSERT_TRUE(ApplyAnalysisPoints(*analysis, points, c.choice));
    FakeMeasureDocument doc;
    EXPECT_EQ(analysis->GetValueText(&doc, &points, nullptr), c.value);
    EXPECT_EQ(analysis->GetUnitText(&points), c.unit);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AnalysisValue,
    testing::Values(ValueCase{"distance", 0, {{0, 0}, {3, 4}}, {0, 1}, "5.00", "mm"},
                    ValueCase{"distance of a point to itself", 0, {{7, 7}}, {0, 0}, "0.00", "mm"},
                    ValueCase{"right angle", 1, {{0, 0}, {10, 0}, {10, 10}}, {0, 1, 2}, "90.00", "deg"},
                    ValueCase{"arm of no length", 1, {{0, 0}, {10, 0}}, {0, 1, 1}, "0.00", "deg"},
                    ValueCase{"opposite lines", 2, {{0, 0}, {10, 0}, {0, 0}, {-10, 0}}, {0, 1, 2, 3}, "180.00", "deg"},
                    // Rounding would take the cosine of parallel lines past 1 without the clamp.
                    ValueCase{"parallel lines", 2, {{0.1, 0.7}, {0.4, 2.8}, {0.2, 1.4}}, {0, 1, 0, 2}, "0.00", "deg"}),
    [](const testing::TestParamInfo<ValueCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(AnalysisNames, FollowTheTypeOnceThePointsFit)
{
    IMTrackList points;
    for (int i = 0; i < 4; ++i)
        points.AddPoint("0", i, 0, 0);
    IMAnalysisList analyses;
    const std::vector<std::pair<std::vector<int>, const char*>> cases = {
        {{0, 1}, "Distance(Point1,Point2)"},
        {{0, 1, 2}, "Angle(Point1,Point2,Point3)"},
        {{0, 1, 2, 3}, "Angle(Point1-Point2,Point3-Point4)"},
        {{3}, "Brightness(Point4)"}};
    for (int32_t type = 0; type < 4; ++type) {
        IMAnalysisData* analysis = analyses.Add(type, 0);
        EXPECT_EQ(analysis->name, "unnamed");
        EXPECT_EQ(analysis->id, static_cast<uint32_t>(type + 1));
        ASSERT_TRUE(ApplyAnalysisPoints(*analysis, points, cases[static_cast<size_t>(type)].first));
        EXPECT_EQ(analysis->name, cases[static_cast<size_t>(type)].second);
    }
    EXPECT_EQ(analyses.GetAt(2)->GetTypeText(), "4Points Angle");
    // A choice beyond the list is refused and changes nothing.
    IMAnalysisData* refused = analyses.Add(IMAnalysisDistance, 0);
    EXPECT_FALSE(ApplyAnalysisPoints(*refused, points, {0, 4}));
    EXPECT_TRUE(refused->pointIds.empty());
    EXPECT_EQ(refused->name, "unnamed");

    analyses.RemoveAll();
    EXPECT_EQ(analyses.Add(IMAnalysisAngle3, 0)->id, 1u);
}

TEST(AnalysisValidity, ATrackWithoutPositionShowsADashAndADeletedPointInvalid)
{
    IMTrackList points;
    points.SetReference(0, 0, 1, 0, 1.0);
    IMPointData* fixed = points.AddPoint("0", 0, 0, 0);
    IMTrackData* track = points.AddTrack("0", 3, 4, 0, {11, 11}, {22, 22}, 0.8, QImage());
    IMAnalysisList analyses;
    IMAnalysisData* distance = analyses.Add(IMAnalysisDistance, 0);
    ASSERT_TRUE(ApplyAnalysisPoints(*distance, points, {0, 1}));
    FakeMeasureDocument doc;
    EXPECT_EQ(distance->GetValueText(&doc, &points, nullptr), "5.00");

    track->ResetFrames(1);
    track->SelectFrame(0);
    EXPECT_EQ(distance->GetValueText(&doc, &points, nullptr), "-");

    // The record goes; the analysis finds no point of that id, never a freed one.
    const int32_t gone = track->id;
    ASSERT_TRUE(points.RemoveAt(points.IndexOfId(gone)));
    EXPECT_EQ(distance->GetValueText(&doc, &points, nullptr), "-");
    analyses.InvalidatePoint(gone);
    EXPECT_EQ(distance->GetValueText(&doc, &points, nullptr), "(Invalid)");
    // Invalid for good, even when a new point takes the place.
    points.AddPoint("0", 3, 4, 0);
    EXPECT_EQ(distance->GetValueText(&doc, &points, nullptr), "(Invalid)");
    double value = 1;
    EXPECT_FALSE(distance->GetValue(&points, value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(distance->UsesPoint(fixed->id));
    EXPECT_EQ(distance->GetValueText(nullptr, &points, nullptr), "");
}

TEST(AnalysisBrightness, ReadsThePixelUnderThePointWithinTheTrimming)
{
    QImage frame(20, 10, QImage::Format_BGR888);
    frame.fill(Qt::black);
    frame.setPixelColor(19, 9, QColor(10, 20, 30));
    frame.setPixelColor(5, 5, QColor(200, 100, 50));
    IMTrackList points;
    IMPointData* corner = points.AddPoint("0", 19.9, 9.7, 0);
    IMAnalysisList analyses;
    IMAnalysisData* brightness = analyses.Add(IMAnalysisBrightness, 0);
    ASSERT_TRUE(ApplyAnalysisPoints(*brightness, points, {0}));
    FakeMeasureDocument doc;
    // The last column and row are pixels like any other.
    EXPECT_EQ(brightness->GetValueText(&doc, &points, &frame), "(10,20,30)");
    EXPECT_EQ(brightness->GetUnitText(&points), "");

    doc.trimming = true;
    doc.trimRect = GdiRect(0, 0, 19, 10);
    EXPECT_EQ(brightness->GetValueText(&doc, &points, &frame), "(---,---,---)");
    corner->x = 5;
    corner->y = 5;
    EXPECT_EQ(brightness->GetValueText(&doc, &points, &frame), "(200,100,50)");
    doc.trimming = false;
    corner->x = 25;
    EXPECT_EQ(brightness->GetValueText(&doc, &points, &frame), "(0,0,0)");
    EXPECT_EQ(brightness->GetValueText(&doc, &points, nullptr), "");
}

TEST(AnalysisTypes, AnUnknownTypeHasNoTexts)
{
    IMTrackList points;
    points.AddPoint("0", 0, 0, 0);
    IMAnalysisData unknown;
    unknown.type = 7;
    unknown.pointIds = {1};
    FakeMeasureDocument doc;
    EXPECT_EQ(unknown.GetValueText(&doc, &points, nullptr), "");
    EXPECT_EQ(unknown.GetUnitText(&points), "");
    EXPECT_EQ(unknown.GetTypeText(), "");
}

TEST(AnalysisList, RemovesByIndexAndRecord)
{
    IMAnalysisList analyses;
    IMAnalysisData* first = analyses.Add(IMAnalysisDistance, 0);
    analyses.Add(IMAnalysisAngle3, 0);
    analyses.RemoveAt(5);
    analyses.Remove(nullptr);
    EXPECT_EQ(analyses.GetCount(), 2);
    analyses.Remove(first);
    EXPECT_EQ(analyses.GetCount(), 1);
    EXPECT_EQ(analyses.GetAt(0)->id, 2u);
    EXPECT_EQ(analyses.FindById(2), analyses.GetAt(0));
}

} // namespace
