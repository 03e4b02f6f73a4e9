// The exposure bars as the user handles them: dragging and stepping the
// threshold on the scale (and nothing while editing is refused), the
// threshold kept in the settings file, what the scale paints, and the
// legend's tooltip ranges.

#include "app/ui/ExposureBars.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using testing_support::TempDir;

struct ScaleFixture {
    TempDir dir;
    std::string ini = dir.write("VARIR.ini", "[OPTION]\nEXPOSURE_COLOR=100\n").string();
    std::unique_ptr<COverExposureBar> bar = std::make_unique<COverExposureBar>(ini, nullptr);

    ScaleFixture()
    {
        bar->resize(700, 24);
        bar->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    }
    COverExpoImageStatic& Scale() const { return bar->Scale(); }
    QPoint At(int x) const { return {x, Scale().height() / 2}; }
    int MarkerX() const { return Scale().Scale().XOf(Scale().Threshold()); }
};

TEST(OverExposureScaleTest, DraggingTheMarkerBeyondTheEndGives255AndIsKept)
{
    ScaleFixture f;
    ASSERT_EQ(f.Scale().Threshold(), 100u);
    QSignalSpy changed(f.bar.get(), &COverExposureBar::ThresholdChanged);
    QTest::mousePress(&f.Scale(), Qt::LeftButton, {}, f.At(f.MarkerX()));
    QTest::mouseMove(&f.Scale(), f.At(f.Scale().width() / 2));
    QTest::mouseMove(&f.Scale(), f.At(f.Scale().width() + 40));
    QTest::mouseRelease(&f.Scale(), Qt::LeftButton, {}, f.At(f.Scale().width() + 40));
    EXPECT_EQ(f.Scale().Threshold(), 255u);
    EXPECT_GE(changed.count(), 1);
    f.bar.reset();
    EXPECT_NE(TempDir::read(f.ini).find("EXPOSURE_COLOR=255"), std::string::npos) << TempDir::read(f.ini);
}

TEST(OverExposureScaleTest, AClickBesideTheMarkerStepsByOneWithoutADrag)
{
    ScaleFixture f;
    QSignalSpy changed(f.bar.get(), &COverExposureBar::ThresholdChanged);
    QTest::mouseClick(&f.Scale(), Qt::LeftButton, {}, f.At(f.MarkerX() + 20));
    EXPECT_EQ(f.Scale().Threshold(), 101u);
    EXPECT_EQ(f.Scale().TipText(), QStringLiteral("101"));
    QTest::mouseClick(&f.Scale(), Qt::LeftButton, {}, f.At(2));
    EXPECT_EQ(f.Scale().Threshold(), 100u);
    // The tooltip follows the step at once, not after further moves.
    EXPECT_EQ(f.Scale().TipText(), QStringLiteral("100"));
    EXPECT_EQ(changed.count(), 0);
}

TEST(OverExposureScaleTest, NothingChangesWhileEditingIsRefused)
{
    ScaleFixture f;
    f.Scale().SetEditAllowed([] { return false; });
    QTest::mousePress(&f.Scale(), Qt::LeftButton, {}, f.At(f.MarkerX()));
    QTest::mouseMove(&f.Scale(), f.At(10));
    QTest::mouseRelease(&f.Scale(), Qt::LeftButton, {}, f.At(10));
    QTest::mouseClick(&f.Scale(), Qt::LeftButton, {}, f.At(f.MarkerX() + 20));
    EXPECT_EQ(f.Scale().Threshold(), 100u);
    EXPECT_EQ(f.Scale().cursor().shape(), Qt::ArrowCursor);
}

TEST(OverExposureScaleTest, PaintsWhiteBelowTheThresholdAndRedFromIt)
{
    ScaleFixture f;
    QImage image = f.Scale().grab().toImage();
    const int y = image.height() / 2;
    EXPECT_EQ(image.pixelColor(f.MarkerX() / 2, y), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(f.MarkerX() + 40, y), QColor(Qt::red));
    f.Scale().SetThreshold(255);
    image = f.Scale().grab().toImage();
    EXPECT_NE(image.pixelColor(f.Scale().Scale().XOf(250), y), QColor(Qt::red));
}

TEST(ExposureLegendTest, TooltipNamesTheBandUnderThePointer)
{
    TempDir dir;
    CExposureColorBar bar((dir / "VARIR.ini").string(), nullptr);
    bar.resize(700, 24);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    CExposureImageStatic& legend = bar.Legend();
    const std::vector<LegendCell>& cells = legend.Cells();
    ASSERT_EQ(cells.size(), 16u);
    EXPECT_EQ(cells.back().right, legend.width());
    QTest::mouseMove(&legend, {cells[1].right + 2, 5});
    EXPECT_TRUE(legend.TipShown());
    EXPECT_EQ(legend.TipText(), QStringLiteral("32 To 47"));
    // The legend's colours are the bands'.
    const QImage image = legend.grab().toImage();
    EXPECT_EQ(image.pixelColor(cells[1].right - 3, 5), QColor(57, 60, 57));
}

} // namespace
