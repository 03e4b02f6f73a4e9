#include "overlay/MeasurementOverlays.h"

#include "overlay/AnnotationItem.h"
#include "overlay/OverlayList.h"

#include <gtest/gtest.h>

namespace {

TEST(MeasurementOverlays, PointBoxShowsThePointsMacrosInItsColour)
{
    const std::unique_ptr<COverlayRect> box = MakePointOverlay(3, 0x00FF00, false);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetName(), "ImagePointOverlay3");
    const AnnotationItem item = AnnotationItem::FromOverlay(*box);
    EXPECT_EQ(item.Text, "$POINT_NAME(3)$:\r\nX $POINT_X(3)$ $POINT_UNIT(3)$\r\nY $POINT_Y(3)$ $POINT_UNIT(3)$\r\n"
                         "Angle $POINT_ANGLE(3)$ deg");
    EXPECT_EQ(item.BGColor, 0x00FF00);
    EXPECT_EQ(item.FontColor, 0xFF00FF);
    EXPECT_EQ(item.Alpha, 128);
    EXPECT_EQ(box->visible, 0);
    EXPECT_EQ(box->selected, 0);
    EXPECT_EQ(box->deletable, 0) << "the user must not delete a point's box on its own";
    EXPECT_EQ(box->rotatable, 0);
    EXPECT_EQ(box->interactive, 0) << "the box is drawn beside its point, not where a click would find it";
}

TEST(MeasurementOverlays, ABoxNameGivesItsRecordsIdAndNoOtherNameDoes)
{
    EXPECT_EQ(PointIdOfOverlay(PointOverlayName(12)), 12);
    EXPECT_EQ(AnalysisIdOfOverlay(AnalysisOverlayName(4000000000u)), 4000000000u);
    for (const char* name : {"ImagePointOverlay", "ImagePointOverlay1x", "ImagePointOverlay99999999999",
                             "ImageAnalysisOverlay3", "Annotation", "ImagePointOverlay 1"})
        EXPECT_FALSE(PointIdOfOverlay(name)) << name;
    EXPECT_FALSE(AnalysisIdOfOverlay("ImageAnalysisOverlay-1"));
    EXPECT_FALSE(AnalysisIdOfOverlay(PointOverlayName(1)));
}

TEST(MeasurementOverlays, RecolouringKeepsTheStoredItemInStep)
{
    OverlayList list;
    list.Add(MakeAnalysisOverlay(2, 0xFFFFFF));
    RecolourOverlay(list, AnalysisOverlayName(2), 0x0000FF);
    const auto* box = dynamic_cast<const COverlayRect*>(list.Find("ImageAnalysisOverlay2"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->backColor, 0x0000FFu);
    EXPECT_EQ(box->fontColor, 0xFFFF00u);
    // The key is what the box is rebuilt from: it must carry the new colours.
    const AnnotationItem item = AnnotationItem::FromOverlay(*box);
    EXPECT_EQ(item.BorderColor, 0x0000FF);
    EXPECT_EQ(item.FontColor, 0xFFFF00);
    EXPECT_EQ(item.Text, "$ANALYSIS_NAME(2)$:\r\n$ANALYSIS_VALUE(2)$ $ANALYSIS_UNIT(2)$");
    RecolourOverlay(list, "ImageAnalysisOverlay9", 0x123456); // no such box: nothing happens
    SetOverlayVisible(list, AnalysisOverlayName(2), false);
    EXPECT_EQ(box->visible, 0);
}

} // namespace
