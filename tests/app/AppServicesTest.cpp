// The application object's services: the superimpose image and its
// overlays, the camera control layout table, and the values derived from
// the settings.

#include "app/AppSettings.h"
#include "app/CamCtrlLayoutTable.h"
#include "app/DerivedSettings.h"
#include "app/SpiImage.h"
#include "camparam/IoParam.h"
#include "formats/Bitmap.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "support/CaseName.h"
#include "support/ManyScanJpeg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QImage>

namespace {

using testing_support::CaseName;
using testing_support::TempDir;

// ---- superimpose image -----------------------------------------------------------

TEST(SpiImageSizeTest, WidthBySizeSettingHeightInProportion)
{
    AppSettings::Conversion c;
    c.spiImgMWidth = 118;
    struct Case {
        int size;
        int width, height;
    } const cases[] = {{0, 78, 58}, {1, 118, 88}, {2, 176, 132}, {3, 640, 480}, {7, 0, 0}};
    for (const Case& k : cases) {
        c.spiImgSize = k.size;
        int width = 640, height = 480;
        GetSpiImageSize(c, width, height);
        EXPECT_EQ(width, k.width) << k.size;
        EXPECT_EQ(height, k.height) << k.size;
    }
}

TEST(SpiImageTest, LoadedImageGivesBothOverlaysAtTheMiddleSize)
{
    TempDir dir;
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(255, 255, 255));
    picture.setPixelColor(0, 0, QColor(255, 0, 0));
    const std::string path = (dir / "logo.bmp").string();
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));

    AppSettings settings;
    settings.conversion.spiImgSize = 1;
    SpiImage image;
    ui::MessageBoxAnswers boxes;
    ASSERT_TRUE(image.LoadSpiImage(path, true, settings));
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_EQ(image.GetSpiImageHandle().size(), QSize(640, 480));
    ASSERT_TRUE(settings.spiColorBitmap);
    ASSERT_TRUE(settings.spiGrayBitmap);
    EXPECT_EQ(settings.spiColorBitmap->width(), 118);
    EXPECT_EQ(settings.spiColorBitmap->height(), 88);
    EXPECT_EQ(settings.spiGrayBitmap->bitCount(), 24);
    // White stays white in the grey copy: the weights add up to 65536.
    const uint8_t* white = settings.spiGrayBitmap->row(44) + 3 * 60;
    EXPECT_EQ(white[0], 255);
    EXPECT_EQ(white[1], 255);
    EXPECT_EQ(white[2], 255);

    // Rebuilt at the size in force when asked.
    settings.conversion.spiImgSize = 0;
    EXPECT_EQ(image.GetSpiImageBitmap(true, settings)->width(), 78);
    EXPECT_EQ(image.GetSpiImageBitmap(false, settings)->height(), 58);
}

TEST(SpiImageTest, AFileThatDoesNotReadChangesNothing)
{
    TempDir dir;
    // A FIFO without a writer must fail at once, not hold the caller.
    const auto fifo = dir / "fifo.bmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A picture past the bound (a valid one, then a sparse run of NULs) is
    // refused before a byte of it is read.
    const auto large = dir / "large.bmp";
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(QString::fromStdString(large.string()), "BMP"));
    ASSERT_EQ(::truncate(large.c_str(), static_cast<off_t>(kMaxSpiImageFileBytes + 1)), 0);
    // A JPEG of thousands of scans is refused before Qt's reader spends seconds on it.
    for (const auto& broken : {dir.write("broken.bmp", "BM not a picture"), fifo,
                               dir.write("many.jpg", testing_support::ManyScanJpeg()), large}) {
        SCOPED_TRACE(broken.string());
        AppSettings settings;
        SpiImage image;
        {
            ui::MessageBoxAnswers boxes;
            EXPECT_FALSE(image.LoadSpiImage(broken.string(), true, settings));
            ASSERT_EQ(boxes.Asked().size(), 1u);
            EXPECT_EQ(boxes.Asked()[0].text, win::LoadStringText(258));
        }
        ui::MessageBoxAnswers quiet;
        EXPECT_FALSE(image.LoadSpiImage(broken.string(), false, settings));
        EXPECT_TRUE(quiet.Asked().empty());
        EXPECT_FALSE(image.IsLoaded());
        EXPECT_TRUE(image.GetSpiImageHandle().isNull());
        EXPECT_FALSE(settings.spiColorBitmap);
    }
}

TEST(SpiImageTest, GreyCopyTakesEachPixelsBrightness)
{
    QImage picture(3, 1, QImage::Format_RGB888);
    picture.setPixelColor(0, 0, QColor(255, 0, 0));
    picture.setPixelColor(1, 0, QColor(0, 255, 0));
    picture.setPixelColor(2, 0, QColor(0, 0, 255));
    const Bitmap grey = MakeGrayDib(picture);
    ASSERT_EQ(grey.width(), 3);
    EXPECT_EQ(grey.row(0)[0], 76);
    EXPECT_EQ(grey.row(0)[3], 149);
    EXPECT_EQ(grey.row(0)[6], 29);
    EXPECT_EQ(grey.row(0)[8], 29);
    // The row's fill bytes stay 0.
    EXPECT_EQ(grey.row(0)[9], 0);
}

TEST(SpiImageNameTest, OnlyTheFourExactEndings)
{
    EXPECT_TRUE(IsSpiImageFileName("/img/a.bmp"));
    EXPECT_TRUE(IsSpiImageFileName("/img/a.BMP"));
    EXPECT_TRUE(IsSpiImageFileName("/img/a.jpg"));
    EXPECT_TRUE(IsSpiImageFileName("/img/a.JPG"));
    EXPECT_FALSE(IsSpiImageFileName("/img/a.Jpg"));
    EXPECT_FALSE(IsSpiImageFileName("/img/a.jpeg"));
    EXPECT_FALSE(IsSpiImageFileName("mp"));
}

// ---- control layout table ----------------------------------------------------------

TEST(CamCtrlLayoutTest, EightyThreeRowsInEitherCompatibilityMode)
{
    const std::vector<CGuiParam> normal = BuildCamCtrlLayoutTable(false);
    const std::vector<CGuiParam> compat = BuildCamCtrlLayoutTable(true);
    EXPECT_EQ(normal.size(), 83u);
    EXPECT_EQ(compat.size(), 83u);
    EXPECT_EQ(normal[1].m_nID, 1398);
    EXPECT_EQ(compat[1].m_nID, 1892);
    EXPECT_EQ(FindCamCtrlLayoutRow(normal, 1892, 1), nullptr);
    // The download buttons close the table, in group 2.
    EXPECT_EQ(normal.back().m_nID, 1126);
    EXPECT_EQ(normal.back().m_nKind, 2);
}

TEST(CamCtrlLayoutTest, TheInformationBarFindsItsRowByBasicMode)
{
    const std::vector<CGuiParam> table = BuildCamCtrlLayoutTable(false);
    const CGuiParam* expert = FindCamCtrlLayoutRow(table, 1320, 0);
    const CGuiParam* basic = FindCamCtrlLayoutRow(table, 1320, 1);
    ASSERT_NE(expert, nullptr);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(expert->m_nX, 161);
    EXPECT_EQ(expert->m_nWidth, 73);
    EXPECT_EQ(basic->m_nX, 158);
    EXPECT_EQ(basic->m_nHeight, 21);
    EXPECT_EQ(basic->m_nKind, 0);
}

// ---- derived values ------------------------------------------------------------------

struct RangeCase {
    const char* name;
    const char* text;
    bool autoRange;
    bool end;
    double value;
};

class DloadRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(DloadRangeTest, ReadsTheTextAwayFromZero)
{
    AppSettings settings;
    const RangeCase& c = GetParam();
    (c.autoRange ? (c.end ? settings.sarn.autoDloadRangeEnd : settings.sarn.autoDloadRangeBeg)
                 : (c.end ? settings.sarn.dloadRangeEnd : settings.sarn.dloadRangeBeg)) = c.text;
    const double value = c.autoRange ? (c.end ? GetAutoDloadRangeEnd(settings) : GetAutoDloadRangeBegin(settings))
                                     : (c.end ? GetDloadRangeEnd(settings) : GetDloadRangeBegin(settings));
    EXPECT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DloadRangeTest,
    testing::Values(RangeCase{"positive moves up", "1.5", false, false, 1.5 + 9.999999960041972e-12},
                    RangeCase{"negative moves down", "-2", false, false, -2.0 - 9.999999960041972e-12},
                    RangeCase{"zero stays", "0", false, false, 0.0},
                    RangeCase{"empty begin is its mark", "", false, false, -1073.741824},
                    RangeCase{"empty end is its mark", "", false, true, 1073.7418235},
                    RangeCase{"dashes end the automatic range", "---", true, true, 1073.7418235},
                    RangeCase{"the mark itself stays", "1073.7418235", true, true, 1073.7418235}),
    [](const auto& info) { return CaseName(info.param.name); });

TEST(DerivedSettingsTest, FrameTextFormatAndTexts)
{
    AppSettings settings;
    settings.conversion.siFrameType = 4;
    settings.conversion.spiFtimeUnit = 2;
    settings.conversion.spiFtimeDigits = 3;
    EXPECT_EQ(GetSpiFrameTextFormat(settings), 53);
    settings.conversion.spiFtimeUnit = 9;
    EXPECT_EQ(GetSpiFrameTextFormat(settings), 52);
    settings.conversion.siFrameType = 2;
    settings.conversion.spiFtimeDigits = 0x13; // only the low four bits count
    EXPECT_EQ(GetSpiFrameTextFormat(settings), 50);

    const win::COLORREF colours[] = {0xFFFFFF, 0x000000, 0x0000FF, 0x00FF00, 0xFF0000};
    for (int i = 0; i < 5; ++i) {
        settings.option.lowlightDispMarkClr = i;
        EXPECT_EQ(GetLowlightMarkColor(settings), colours[i]) << i;
    }
    settings.sarn.bzSyncTime = 3;
    settings.sarn.bzSyncTimeEstView = 4;
    settings.sarn.ktSyncSignal = 2;
    EXPECT_EQ(GetSyncOnText(settings), "ON");
    EXPECT_EQ(GetSyncIntText(settings), "EXT");
    EXPECT_EQ(GetSyncEstViewText(settings), "EST");
    EXPECT_EQ(GetKtSyncSignalText(settings), "");
    settings.option.dispTime100nsec = 1;
    EXPECT_EQ(GetTimeTextFormat(settings), 2);
    EXPECT_EQ(GetBlockInfoMode(settings), 8);
    EXPECT_FALSE(UseConnectParamSet(settings, true));
    EXPECT_TRUE(UseConnectParamSet(settings, false));
    settings.channelColors = {1, 2, 3};
    EXPECT_EQ(GetChannelColor(settings, 4), 2);
}

} // namespace

namespace {

struct RatingCase {
    const char* name;
    const char* path;
    const char* filter;
    int rating;
    int open;
};

class RecordedDataRatingTest : public testing::TestWithParam<RatingCase> {};

TEST_P(RecordedDataRatingTest, OpenThenNativeThenForeign)
{
    const std::vector<std::string> open = {"/data/T1/RUN0.tvr", "/data/T1/Run1.tvr"};
    int which = -2;
    EXPECT_EQ(RateRecordedDataPath(GetParam().path, open, GetParam().filter, which), GetParam().rating);
    EXPECT_EQ(which, GetParam().open);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RecordedDataRatingTest,
    testing::Values(RatingCase{"an open document in any letter case", "/DATA/t1/run1.TVR", ".tvr;*.kof", 5, 1},
                    RatingCase{"kof with the English filter", "/d/T1/RUN1.KOF", ".tvr;*.kof", 4, -1},
                    RatingCase{"kof with the Japanese filter", "/d/T1/RUN1.KOF", ".tvr", 3, -1},
                    RatingCase{"another extension", "/d/T1/RUN1.avi", ".tvr;*.kof", 3, -1},
                    RatingCase{"no extension", "/d/T1/RUN1", ".tvr;*.kof", 3, -1},
                    RatingCase{"an empty filter", "/d/T1/RUN1.tvr", "", 3, -1}),
    [](const auto& info) { return CaseName(info.param.name); });

TEST(DebugTraceIfTest, OnlyBitsOfTheOutputMask)
{
    AppSettings settings;
    settings.debug.output = 0x5;
    EXPECT_TRUE(DebugTraceIf(settings, 0, "a\n"));
    EXPECT_FALSE(DebugTraceIf(settings, 1, "b\n"));
    EXPECT_TRUE(DebugTraceIf(settings, 2, "c\n"));
    EXPECT_FALSE(DebugTraceIf(settings, 32, "d\n"));
}

// The I/O signal texts of the bar's status, from the current record.
TEST(AppServices, IoSignalTexts)
{
    struct Case {
        const char* name;
        int32_t epo, trigSel, trigJ1, trigJ3, armStatus, faultStatus, armCommand;
        const char* epoText;
        const char* triggerText;
        const char* armText;
    };
    const Case cases[] = {
        {"positive, trigger 1", 2, 1, 2, 1, 2, 1, 2, "POSITIVE", "TRIG1 POSI NEGA", "POSI NEGA POSI"},
        {"negative, both", 1, 4, 1, 1, 1, 1, 1, "NEGATIVE", "BOTH NEGA NEGA", "NEGA NEGA NEGA"},
        {"no values", -1, -1, 0, 0, 0, 0, 0, "---", "---  ", "  "},
    };
    for (const Case& c : cases) {
        CBzIOSignalParam ioSignals;
        CIoParamVer3& io = ioSignals.GetIoParam(-1);
        io.Epo = c.epo;
        io.TrigSel = c.trigSel;
        io.TrigJ1 = c.trigJ1;
        io.TrigJ3 = c.trigJ3;
        io.ArmStatus = c.armStatus;
        io.FaultStatus = c.faultStatus;
        io.ArmCommand = c.armCommand;
        EXPECT_EQ(GetEpoText(ioSignals), c.epoText) << c.name;
        EXPECT_EQ(GetTriggerText(ioSignals), c.triggerText) << c.name;
        EXPECT_EQ(GetArmText(ioSignals), c.armText) << c.name;
    }
}

} // namespace
