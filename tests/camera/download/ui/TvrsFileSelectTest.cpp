// The download save-file dialog offscreen: the panel as it opens, the type
// list with the ratio and the file name, the spins, "Auto Format
// Conversion" and "Save A/D All...", and what OK hands back. The dialog is
// shown, never run modally; message boxes are answered by a script.

#include "camera/download/FakeSceneCamera.h"
#include "camera/download/ui/CTvrsFileSelect.h"
#include "controls/ui/SpinButtons.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"

#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

struct ShotDoc : conversion::SizeCheckDoc {
    std::string GetInfoText() const override { return "info"; }
    int64_t GetDeviceFrameBytes() const override { return 64 * 48; }
};

class TvrsFileSelectTest : public ::testing::Test {
protected:
    void SetUp() override { win::SetStringLanguage(win::LANG_ENGLISH_US); }

    SaveFileSelectSetup MakeSetup()
    {
        SaveFileSelectSetup setup;
        setup.formats = {{5, "Tvrs Files (*.tvr)", "|*.tvr|"},
                         {1, "AVI Files (*.avi)", "|*.avi|"},
                         {4, "JPEG Files (*.jpg)", "|*.jpg|"}};
        setup.blocks = SBILIST(2, "2/0 200101120000 000 000 0.99/1 200101120001 000 000 100.199", 1);
        setup.blockCount = 2;
        setup.rate = 100;
        setup.rangeInSeconds = false;
        setup.frameSizeText = "64x48";
        setup.sizeDoc = &doc;
        setup.scene.m_pDoc = &camera;
        setup.scene.m_strCamName = "CAM1";
        setup.scene.m_nFrameBytes = 64 * 48;
        setup.scene.m_ConvType.type = 5;
        setup.scene.SetOutputPath(dir.path().string());
        setup.startPos = {0, 10};
        setup.endPos = {1, 150};
        setup.startTime = 0.1;
        setup.endTime = 1.5;
        setup.topPos = {0, 0};
        setup.bottomPos = {1, 199};
        setup.title = "SAVE AS   1-CAM1";
        setup.initialFolder = dir.path().string();
        setup.fileName = "scene.tvr";
        setup.compRatio = 10;
        setup.dloadMargin = 0;
        setup.fsMargin = 0;
        return setup;
    }

    std::unique_ptr<CTvrsFileSelect> Open(SaveFileSelectSetup setup)
    {
        conversion::VolumeProbe probe;
        probe.freeBytes = [](const std::string&) { return std::optional<uint64_t>(uint64_t{250000000}); };
        probe.kind = [](const std::string&) { return conversion::VolumeKind::Other; };
        auto dialog = std::make_unique<CTvrsFileSelect>(std::move(setup), nullptr, probe);
        dialog->setDirectory(QString::fromStdString(dir.path().string()));
        dialog->SelectOutputType(5);
        dialog->show();
        return dialog;
    }

    template <typename W> static W* Control(CTvrsFileSelect& dialog, int id)
    {
        auto* widget = qobject_cast<W*>(dialog.ControlById(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    static QString TextOf(CTvrsFileSelect& dialog, int id)
    {
        if (auto* label = qobject_cast<QLabel*>(dialog.ControlById(id)))
            return label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(dialog.ControlById(id)))
            return edit->text();
        return "?";
    }
    static void ChooseType(CTvrsFileSelect& dialog, int32_t type)
    {
        dialog.SelectOutputType(type);
        emit dialog.filterSelected(dialog.selectedNameFilter());
    }

    testing_support::TempDir dir;
    ShotDoc doc;
    FakeSceneCamera camera;
};

TEST_F(TvrsFileSelectTest, ThePanelOpensWithTheRangeTheRecordingAndTheSizes)
{
    auto dialog = Open(MakeSetup());
    EXPECT_EQ(dialog->windowTitle(), "SAVE AS   1-CAM1");
    EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kStartEdit), "10");
    EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kEndEdit), "150");
    EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kStartUnit), "Frame");
    EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kTopBlock), "1");
    EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kBottomBlock), "2");
    EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kBottomPosition), "199");
    EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kRate), "Frame Rate   100 pps");
    EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kAvailable), "250.0");
    EXPECT_NE(TextOf(*dialog, CTvrsFileSelect::kDownloaded), "---");
    EXPECT_NE(TextOf(*dialog, CTvrsFileSelect::kFramesFit), "---");
    auto* startBlock = Control<QComboBox>(*dialog, CTvrsFileSelect::kStartBlock);
    EXPECT_EQ(startBlock->count(), 2);
    EXPECT_TRUE(Control<QCheckBox>(*dialog, CTvrsFileSelect::kAutoConv)->isEnabled()) << "recorded data";
    EXPECT_FALSE(Control<QWidget>(*dialog, CTvrsFileSelect::kRatio)->isEnabled()) << "no ratio for recorded data";
    EXPECT_TRUE(Control<QPushButton>(*dialog, CTvrsFileSelect::kWaveAll)->isHidden()) << "no camera add-ins";
    EXPECT_EQ(dialog->GetFrameCount(), 141) << "frames 10 to 99 and 100 to 150";

    // Look at it: the panel below the file controls.
    if (const char* shots = std::getenv("VARIR_DIALOG_SHOTS"))
        dialog->grab().save(QString::fromStdString(std::string(shots) + "/tvrs_file_select.png"));
}

// The panel's own texts follow the language of the string tables; its
// numbers do not.
TEST_F(TvrsFileSelectTest, ThePanelShowsTheRunningLanguageAndTheSameNumbers)
{
    struct Case {
        win::WORD language;
        const char* startLabel;
        const char* unit;
        const char* autoConversion;
    };
    for (const Case& c : {Case{win::LANG_ENGLISH_US, "Save Start", "Frame", "Auto Format Conversion"},
                          Case{win::LANG_JAPANESE, "保存開始", "フレーム", "自動フォーマット変換"}}) {
        SCOPED_TRACE(c.language);
        win::SetStringLanguage(c.language);
        auto dialog = Open(MakeSetup());
        QStringList labels;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(QString::fromUtf8(c.startLabel))) << labels.join('|').toStdString();
        EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kStartUnit), QString::fromUtf8(c.unit));
        EXPECT_EQ(Control<QCheckBox>(*dialog, CTvrsFileSelect::kAutoConv)->text(), QString::fromUtf8(c.autoConversion));
        EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kStartEdit), "10");
        EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kEndEdit), "150");
        EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kAvailable), "250.0");
        for (const int unit : {CTvrsFileSelect::kAvailableUnit, CTvrsFileSelect::kDownloadedUnit})
            EXPECT_EQ(TextOf(*dialog, unit), "[MB]") << unit;
    }
    win::SetStringLanguage(win::LANG_ENGLISH_US);
}

TEST_F(TvrsFileSelectTest, SecondsModeShowsTimesAndHidesTheFrameSpins)
{
    SaveFileSelectSetup setup = MakeSetup();
    setup.rangeInSeconds = true;
    auto dialog = Open(std::move(setup));
    EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kStartEdit), "+0.100000");
    EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kEndUnit), "sec");
    EXPECT_TRUE(Control<QWidget>(*dialog, CTvrsFileSelect::kStartSpin)->isHidden());
    EXPECT_FALSE(Control<QWidget>(*dialog, CTvrsFileSelect::kEndSpin)->isEnabled());
}

TEST_F(TvrsFileSelectTest, TypesChangeTheRatioTheNameAndAutoConversion)
{
    auto dialog = Open(MakeSetup());
    auto* ratio = Control<QLineEdit>(*dialog, CTvrsFileSelect::kRatio);
    auto* autoConv = Control<QCheckBox>(*dialog, CTvrsFileSelect::kAutoConv);
    ChooseType(*dialog, 4);
    EXPECT_TRUE(ratio->isEnabled());
    EXPECT_EQ(ratio->text(), "10");
    EXPECT_FALSE(autoConv->isEnabled());
    EXPECT_EQ(dialog->Scene().m_ConvType.type, 4);
    EXPECT_EQ(dialog->FileNameBox()->text().toStdString().find(".tvr"), std::string::npos)
        << "an image sequence is named without the recording's extension";

    ratio->setText("20");
    ChooseType(*dialog, 5);
    EXPECT_FALSE(ratio->isEnabled());
    EXPECT_EQ(ratio->text(), "1");
    EXPECT_TRUE(autoConv->isEnabled());
    ChooseType(*dialog, 4);
    EXPECT_EQ(ratio->text(), "20") << "the JPEG ratio comes back";
    EXPECT_EQ(dialog->GetSelectedOutputType(), 4);
}

TEST_F(TvrsFileSelectTest, TheNameIsMadeFreeInTheFolderTheDialogShows)
{
    const std::filesystem::path sub = dir.path() / "sub";
    std::filesystem::create_directories(sub);
    auto dialog = Open(MakeSetup());
    dialog->setDirectory(QString::fromStdString(sub.string()));
    dialog->UpdateFileNameFromFolder();
    EXPECT_EQ(dialog->Scene().m_strOutFolder, sub.string()) << "the scene moves to the folder";
    const std::string first = dialog->FileNameBox()->text().toStdString();
    ASSERT_FALSE(first.empty());
    std::ofstream(sub / first) << "x";
    dialog->UpdateFileNameFromFolder();
    const std::string second = dialog->FileNameBox()->text().toStdString();
    EXPECT_FALSE(second.empty());
    EXPECT_NE(second, first) << "a name the folder holds already is not offered";
}

TEST_F(TvrsFileSelectTest, TheSizeRowsFlagIsTheOwners)
{
    for (const bool shown : {true, false}) {
        SaveFileSelectSetup setup = MakeSetup();
        setup.showSizeInfo = shown;
        auto dialog = Open(std::move(setup));
        EXPECT_EQ(dialog->GetShowSizeInfo(), shown);
        EXPECT_EQ(Control<QWidget>(*dialog, CTvrsFileSelect::kAvailable)->isVisible(), shown);
    }
}

TEST_F(TvrsFileSelectTest, ASingleFormatDocumentKeepsRecordedDataAndNoRatio)
{
    SaveFileSelectSetup setup = MakeSetup();
    setup.formats.resize(1);
    camera.saveFormats = 1;
    auto dialog = Open(std::move(setup));
    EXPECT_EQ(dialog->GetSelectedOutputType(), 5);
    EXPECT_FALSE(Control<QWidget>(*dialog, CTvrsFileSelect::kRatio)->isEnabled());
    EXPECT_FALSE(Control<QWidget>(*dialog, CTvrsFileSelect::kRatioSpin)->isEnabled());
    EXPECT_TRUE(Control<QCheckBox>(*dialog, CTvrsFileSelect::kAutoConv)->isEnabled());
}

TEST_F(TvrsFileSelectTest, ASpinPressAtTheBlocksLastFrameKeepsIt)
{
    auto dialog = Open(MakeSetup());
    auto* end = Control<QLineEdit>(*dialog, CTvrsFileSelect::kEndEdit);
    auto* spin = Control<CSpinButtons>(*dialog, CTvrsFileSelect::kEndSpin);
    end->setText("199");
    emit spin->deltaPos(-1); // the up arrow
    EXPECT_EQ(end->text(), "199");
    emit spin->deltaPos(1);
    EXPECT_EQ(end->text(), "198");
    EXPECT_EQ(dialog->Range().end, BlockFrame(1, 198));
    // The ratio's arrows step inside 1..100.
    ChooseType(*dialog, 4);
    auto* ratio = Control<QLineEdit>(*dialog, CTvrsFileSelect::kRatio);
    ratio->setText("100");
    emit Control<CSpinButtons>(*dialog, CTvrsFileSelect::kRatioSpin)->deltaPos(1);
    EXPECT_EQ(ratio->text(), "100");
}

TEST_F(TvrsFileSelectTest, AutomaticDownloadTakesDashesAsOpenEnds)
{
    SaveFileSelectSetup setup = MakeSetup();
    setup.autoDloadSetup = true;
    setup.startTime = kSceneFromStart;
    setup.blockCount = 2;
    auto dialog = Open(std::move(setup));
    auto* start = Control<QLineEdit>(*dialog, CTvrsFileSelect::kStartEdit);
    EXPECT_EQ(start->text(), "---");
    dialog->UpdateSizeInfo();
    EXPECT_EQ(dialog->Range().start.frame, INT_MIN);
    EXPECT_DOUBLE_EQ(dialog->Range().startTime, kSceneFromStart);
    EXPECT_EQ(TextOf(*dialog, CTvrsFileSelect::kDownloaded), "---");
    EXPECT_TRUE(Control<QComboBox>(*dialog, CTvrsFileSelect::kStartBlock)->isEnabled()) << "two blocks offered";
}

TEST_F(TvrsFileSelectTest, TheKeptDownloadRangeFixesTheBlocksToTheFirstAndLast)
{
    SaveFileSelectSetup setup = MakeSetup();
    setup.keepDownloadRange = true;
    auto dialog = Open(std::move(setup));
    auto* start = Control<QComboBox>(*dialog, CTvrsFileSelect::kStartBlock);
    auto* end = Control<QComboBox>(*dialog, CTvrsFileSelect::kEndBlock);
    EXPECT_EQ(start->currentText(), "1");
    EXPECT_EQ(end->currentText(), "2");
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FALSE(end->isEnabled());
}

TEST_F(TvrsFileSelectTest, AutoFormatConversionWarnsWhenFilesAreNotOpenedAfterDownload)
{
    SaveFileSelectSetup setup = MakeSetup();
    setup.openAfterDownload = false;
    auto dialog = Open(std::move(setup));
    ui::MessageBoxAnswers boxes;
    auto* box = Control<QCheckBox>(*dialog, CTvrsFileSelect::kAutoConv);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    ASSERT_EQ(boxes.Asked().size(), 1U);
    EXPECT_NE(boxes.Asked()[0].text.find("Open the file, after download"), std::string::npos);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_EQ(boxes.Asked().size(), 1U) << "unticking says nothing";
}

TEST_F(TvrsFileSelectTest, SaveAdAllOffersTheAllNameAndReportsAFailedSave)
{
    SaveFileSelectSetup setup = MakeSetup();
    setup.hasCameraAddins = true;
    setup.activeCameraAddins = true;
    setup.noActiveItem = false;
    auto dialog = Open(std::move(setup));
    dialog->FileNameBox()->setText("scene.tvr");
    std::string offered, offeredFolder, saved;
    dialog->SetWaveFilePrompt([&](const std::string& name, const std::string& folder) {
        offered = name;
        offeredFolder = folder;
        return folder + "/" + name;
    });
    bool saveWorks = false;
    dialog->SetWaveSaver([&](const std::string& path) {
        saved = path;
        return saveWorks;
    });
    auto* button = Control<QPushButton>(*dialog, CTvrsFileSelect::kWaveAll);
    EXPECT_FALSE(button->isHidden());
    ASSERT_TRUE(button->isEnabled());
    ui::MessageBoxAnswers boxes;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(offered, "scene_all.tvr");
    EXPECT_EQ(offeredFolder, dialog->CurrentFolder());
    EXPECT_EQ(saved, dialog->CurrentFolder() + "/scene_all.tvr");
    ASSERT_EQ(boxes.Asked().size(), 1U);
    EXPECT_EQ(boxes.Asked()[0].text, "failed to save A/D data.");

    saveWorks = true;
    dialog->FileNameBox()->setText("scene");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(offered, "_allscene");
    EXPECT_EQ(boxes.Asked().size(), 1U) << "a save that worked says nothing";
}

TEST_F(TvrsFileSelectTest, OkGivesThePathTheRangeAndTheCheckBox)
{
    auto dialog = Open(MakeSetup());
    dialog->m_nAutoConv = 0;
    Control<QCheckBox>(*dialog, CTvrsFileSelect::kAutoConv)->setChecked(true);
    Control<QLineEdit>(*dialog, CTvrsFileSelect::kStartEdit)->setText("20");
    dialog->FileNameBox()->setText("take.tvr");
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetPathName(), dialog->CurrentFolder() + "/take.tvr");
    EXPECT_EQ(dialog->m_nAutoConv, 1);
    EXPECT_EQ(dialog->Range().start, BlockFrame(0, 20));
    EXPECT_EQ(dialog->GetFrameCount(), 131);
}

TEST_F(TvrsFileSelectTest, CancelStillHandsTheCheckBoxBack)
{
    auto dialog = Open(MakeSetup());
    dialog->m_nAutoConv = 1;
    dialog->show();
    Control<QCheckBox>(*dialog, CTvrsFileSelect::kAutoConv)->setChecked(false);
    dialog->reject();
    EXPECT_EQ(dialog->m_nAutoConv, 0);
    EXPECT_TRUE(dialog->GetPathName().empty());
}

} // namespace
