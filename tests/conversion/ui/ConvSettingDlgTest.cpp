// The conversion settings child dialogs offscreen: enabling by output type
// and all-types mode, the conversion and playback rates, the codec display,
// the settings button's dialogs (the program's own codec chooser) and the
// intermittent-display number.

#include "conversion/CodecChoice.h"
#include "conversion/ui/CodecChooserDlg.h"
#include "conversion/ui/ConvSettingDlg.h"
#include "filedocs/ui/JpegQualityDlg.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace conversion;

namespace {

using C = CConvSettingDlg;

class ConvSettingDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        InstallCompressorChooser(ProgramCodecChooser());
    }
    void TearDown() override { InstallCompressorChooser(nullptr); }

    template <class Dlg>
    Dlg& Make(const FCTypeParam& record, bool allTypes)
    {
        auto* dlg = new Dlg(record, allTypes);
        EXPECT_TRUE(dlg->Create(&owner_));
        owner_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner_));
        return *dlg;
    }
    static QWidget* Control(const QWidget& dlg, int id) { return dlg.findChild<QWidget*>(QString::number(id)); }
    static QString Text(const QWidget& dlg, int id)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(Control(dlg, id)))
            return edit->text();
        if (auto* combo = qobject_cast<QComboBox*>(Control(dlg, id)))
            return combo->currentText();
        return {};
    }

    QWidget owner_;
};

TEST_F(ConvSettingDlgTest, RecordedOutputDisablesTheCodecAndRateControls)
{
    FCTypeParam record;
    record.type = kTypeRecorded;
    const std::vector<int> typed{C::kSettings, C::kMjpeg, C::kCodec, C::kAvi2, C::kPlaybackRate, C::kConvRate,
                                 CFCSaveSettingDlg::kIntermittent, CFCSaveSettingDlg::kIntermittentSpin};
    auto& plain = Make<CFCSaveSettingDlg>(record, false);
    for (int id : typed)
        EXPECT_FALSE(Control(plain, id)->isEnabled()) << id;
    for (int id : {C::kFormat, C::kCodecName, C::kQuality})
        EXPECT_TRUE(Control(plain, id)->isEnabled()) << id;

    auto& all = Make<CFCSaveSettingDlg>(record, true);
    for (int id : typed)
        EXPECT_EQ(Control(all, id)->isEnabled(), id != C::kAvi2) << id;
    EXPECT_TRUE(qobject_cast<QCheckBox*>(Control(all, C::kAvi2))->isChecked());
    EXPECT_EQ(qobject_cast<QAbstractButton*>(Control(all, C::kMjpeg))->text(), "MJPEG/JPEG");

    // The plain dialog shows AVI 2.0 as the record has it, and lets it be changed for AVI.
    FCTypeParam avi;
    avi.avi2 = 1;
    auto& base = Make<CConvSettingDlg>(avi, false);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(Control(base, C::kAvi2))->isChecked());
    EXPECT_TRUE(Control(base, C::kAvi2)->isEnabled());
}

TEST_F(ConvSettingDlgTest, UnknownTypeOpensOnTheAviRow)
{
    FCTypeParam record;
    record.type = 0;
    auto& dlg = Make<CConvSettingDlg>(record, false);
    EXPECT_EQ(Text(dlg, C::kFormat), "AVI Files (*.avi)");
    EXPECT_EQ(dlg.Record().type, kTypeAvi);
    EXPECT_EQ(dlg.FindFormatRowByKey("AVI"), 0);
    EXPECT_EQ(dlg.FindFormatRowByKey("mn8t"), 2);
    EXPECT_EQ(dlg.FindFormatRowByKey("nothing"), 0);
}

TEST_F(ConvSettingDlgTest, ConversionRateIsAnEntryOrTyped)
{
    FCTypeParam record;
    record.convPps = 500;
    auto& dlg = Make<CConvSettingDlg>(record, false);
    EXPECT_EQ(Text(dlg, C::kConvRate), "500pps");
    struct Row {
        int32_t pps;
        const char* shown;
        int32_t read;
    };
    for (const Row& row : {Row{30, "30pps", 30}, Row{120, "120pps", 120}, Row{0, "recording frame rate", 0}}) {
        dlg.SelectFrameRate(row.pps);
        EXPECT_EQ(Text(dlg, C::kConvRate), row.shown) << row.pps;
        EXPECT_EQ(dlg.GetTypeParam().convPps, row.read) << row.pps;
        EXPECT_TRUE(dlg.IsConvRateAllowed()) << row.pps;
    }
    // 120 matched no entry: the index stayed at the last one chosen.
    dlg.SetFrameRate(120);
    dlg.SetFrameRate(25);
    EXPECT_EQ(dlg.GetConvFrameRate(), 25);
}

TEST_F(ConvSettingDlgTest, PlaybackRateOutsideTheTableIsAddedAndRead)
{
    FCTypeParam record;
    record.fpsScale = 1000;
    record.fpsRate = 7000;
    auto& dlg = Make<CConvSettingDlg>(record, false);
    EXPECT_EQ(Text(dlg, C::kPlaybackRate), "7.000");
    auto* combo = qobject_cast<QComboBox*>(Control(dlg, C::kPlaybackRate));
    combo->setCurrentIndex(combo->findText("30"));
    EXPECT_TRUE(dlg.ReadPlaybackRate());
    EXPECT_EQ(dlg.Record().fpsRate / std::max(1, dlg.Record().fpsScale), 30);
    combo->setEditText("fast");
    EXPECT_FALSE(dlg.ReadPlaybackRate());
}

TEST_F(ConvSettingDlgTest, UncompressedQualityShowsOnlyInAllTypesMode)
{
    FCTypeParam record;
    record.fourcc = kFourccDib;
    record.softMjpeg = 0;
    record.quality = 7500;
    EXPECT_EQ(Text(Make<CConvSettingDlg>(record, false), C::kQuality), "---");
    EXPECT_EQ(Text(Make<CConvSettingDlg>(record, true), C::kQuality), "75");
    EXPECT_EQ(Text(Make<CConvSettingDlg>(record, false), C::kCodecName), "(Uncompressed)");
}

TEST_F(ConvSettingDlgTest, CodecRadioWithAMissingCodecShowsTheMessageAsName)
{
    ui::MessageBoxAnswers boxes;
    FCTypeParam record;
    record.softMjpeg = 1;
    record.fourcc = 0x44434241; // "ABCD": not in the program's table
    auto& dlg = Make<CConvSettingDlg>(record, false);
    QTest::mouseClick(qobject_cast<QAbstractButton*>(Control(dlg, C::kCodec)), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(dlg.Record().softMjpeg, 0);
    EXPECT_TRUE(Text(dlg, C::kCodecName).contains("[ABCD]")) << Text(dlg, C::kCodecName).toStdString();
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST_F(ConvSettingDlgTest, SettingsButtonOpensTheDialogOfTheRowAndMode)
{
    struct Row {
        const char* name;
        int32_t type;
        int32_t softMjpeg;
        bool allTypes;
        const char* caption; // empty: the codec chooser
        bool installed = true; // a chooser is there to run
    };
    for (const Row& row : {Row{"jpeg row", kTypeJpeg, 0, false, "JPEG Quality Setting"},
                           Row{"avi with mjpeg", kTypeAvi, 1, false, "MJPEG Quality Setting"},
                           Row{"all types with mjpeg", kTypeBmp24, 1, true, "MJPEG/JPEG Quality Setting"},
                           Row{"all types with a codec", kTypeBmp24, 0, true, ""},
                           Row{"a codec without a chooser", kTypeAvi, 0, false, "", false}}) {
        FCTypeParam record;
        record.type = row.type;
        record.softMjpeg = row.softMjpeg;
        record.fourcc = kFourccDib;
        record.compState = "0a0b";
        auto& dlg = Make<CConvSettingDlg>(record, row.allTypes);
        if (!row.installed) {
            // No dialog opens: the message says why, and the codec stays.
            InstallCompressorChooser(nullptr);
            ui::MessageBoxAnswers boxes;
            QTest::mouseClick(qobject_cast<QAbstractButton*>(Control(dlg, C::kSettings)), Qt::LeftButton);
            ASSERT_EQ(boxes.Asked().size(), 1u) << row.name;
            EXPECT_EQ(boxes.Asked()[0].text, "not vcodec.dll");
            EXPECT_EQ(dlg.Record().fourcc, kFourccDib);
            EXPECT_EQ(dlg.Record().compState, "0a0b");
            InstallCompressorChooser(ProgramCodecChooser());
            continue;
        }
        QString title;
        bool chooser = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            chooser = qobject_cast<CodecChooserDlg*>(modal) != nullptr;
            title = modal->windowTitle();
            QMetaObject::invokeMethod(modal, "reject");
        });
        QTest::mouseClick(qobject_cast<QAbstractButton*>(Control(dlg, C::kSettings)), Qt::LeftButton);
        if (*row.caption)
            EXPECT_EQ(title, row.caption) << row.name;
        else
            EXPECT_TRUE(chooser) << row.name;
        EXPECT_EQ(dlg.Record().compState, "0a0b") << row.name << ": a cancelled choice keeps the codec state";
    }
}

TEST_F(ConvSettingDlgTest, IntermittentDisplayTakesOnlyAnUnsignedNumberInRange)
{
    ui::MessageBoxAnswers boxes;
    auto& dlg = Make<CFCSaveSettingDlg>(FCTypeParam{}, false);
    auto* edit = qobject_cast<QLineEdit*>(Control(dlg, CFCSaveSettingDlg::kIntermittent));
    EXPECT_EQ(edit->text(), "0");
    edit->setText("25");
    EXPECT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.intermittent, 25u);
    edit->setText("2147483648");
    EXPECT_FALSE(dlg.UpdateData(true));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "Please enter an integer between 0 and 2147483647.");
    EXPECT_EQ(dlg.intermittent, 25u);
    // Enter and Escape leave the child dialog where it is.
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
}

} // namespace
