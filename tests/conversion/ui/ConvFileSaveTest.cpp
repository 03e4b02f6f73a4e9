// The conversion save dialog over a stored movie: the controls follow the
// chosen type, refusals keep the dialog open, and Save runs the conversion
// of the chosen range, whose files read back.

#include "controls/ui/SpinButtons.h"
#include "conversion/CodecChoice.h"
#include "conversion/DocSizeCheckDoc.h"
#include "conversion/FrameComposite.h"
#include "conversion/OutputTypes.h"
#include "conversion/ui/AutoConvFileSaveDlg.h"
#include "conversion/ui/CodecChooserDlg.h"
#include "conversion/ui/ConvFileSave.h"
#include "conversion/ui/DocConvertCommand.h"
#include "docview/DocTestPorts.h"
#include "filedocs/AviDoc.h"
#include "formats/AviTestSupport.h"
#include "outside/OutsideClasses.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include "SampleRecordings.h"
#include "support/NullWaveData.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace conversion;

namespace {

constexpr int32_t kWidth = 32;
constexpr int32_t kHeight = 16;

class ConvFileSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        sample::AviOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.frames = 12;
        ASSERT_TRUE(sample::WriteAvi((dir / "movie.avi").string(), options));
        // The movie document makes its reader when it is made.
        outside::RegisterOutsideClasses();
        moviePtr = std::make_unique<CAviDoc>();
        moviePtr->SetMainFramePorts(mainFrame.Ports());
        ASSERT_TRUE(movie().OnOpenDocument((dir / "movie.avi").string()));
        sizeDoc = std::make_unique<DocSizeCheckDoc>(movie());
        settings.defConvType = 4;
        settings.timeDisplay = false;
        settings.compRatio = 10;
        settings.dloadMargin = 0;
        settings.fsMargin = 0;
        InstallCompressorChooser(ProgramCodecChooser());
    }
    void TearDown() override
    {
        InstallCompressorChooser(nullptr);
        if (moviePtr)
            moviePtr->OnCloseDocument();
    }
    CAviDoc& movie() { return *moviePtr; }

    // A dialog filled as the conversion command fills it.
    std::unique_ptr<CConvFileSave> MakeDialog()
    {
        FCParam job;
        job.SetSrcFile((dir / "movie.avi").string());
        auto dialog = std::make_unique<CConvFileSave>(nullptr, job, settings);
        dialog->SetFullRange(movie().GetFirstFrame(), movie().GetLastFrame());
        dialog->SetSelRange(movie().GetFirstFrame(), movie().GetLastFrame());
        dialog->SetDocBlockList(movie().GetBlockList());
        dialog->SetFileBlockList(movie().GetBlockList());
        dialog->SetFourcc(0x20424944);
        dialog->m_width = kWidth;
        dialog->m_height = kHeight;
        dialog->m_srcFrameBytes = kWidth * kHeight * 3;
        dialog->m_sourceRate = 30;
        dialog->m_maxConvRate = 30;
        dialog->m_sourceDoc = sizeDoc.get();
        dialog->SelectDefaultFormat("");
        dialog->SetFrameRate(0);
        dialog->setDirectory(QString::fromStdString(dir.path().string()));
        return dialog;
    }

    static void Type(QWidget* widget, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
        emit edit->editingFinished();
    }

    static QPushButton* SaveButton(QWidget* dialog)
    {
        auto* box = dialog->findChild<QDialogButtonBox*>();
        return box ? box->button(QDialogButtonBox::Save) : nullptr;
    }

    FakeMainFrame mainFrame;
    testing_support::TempDir dir;
    std::unique_ptr<CAviDoc> moviePtr;
    std::unique_ptr<DocSizeCheckDoc> sizeDoc;
    ConvSaveSettings settings;
};

TEST_F(ConvFileSaveTest, AJpegSequenceOfTheChosenRangeIsWrittenAndReadsBack)
{
    ui::MessageBoxAnswers boxes;
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CConvFileSave*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        driven = true;
        EXPECT_EQ(dialog->GetSelectedType(), 4);
        Type(dialog->ControlById(CConvFileSave::kStartEdit), "2");
        Type(dialog->ControlById(CConvFileSave::kEndEdit), "6");
        dialog->FileNameBox()->setText("take");
        QTest::mouseClick(SaveButton(dialog), Qt::LeftButton);
    });
    settings.dloadMargin = 0;
    const ConvertCommandResult result = ConvertWithDialog(movie(), settings, nullptr);
    ASSERT_TRUE(driven);
    EXPECT_EQ(result, ConvertCommandResult::Converted);
    for (const auto& asked : boxes.Asked())
        ADD_FAILURE() << "unexpected box: " << asked.text;
    for (int i = 0; i < 5; ++i) {
        const auto file = dir / ("take_0000000" + std::to_string(i) + ".jpg");
        QImage image(QString::fromStdString(file.string()));
        EXPECT_EQ(image.size(), QSize(kWidth, kHeight)) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "take_00000005.jpg"));
    EXPECT_EQ(settings.compRatio, 10);
}

// A wave view whose graph takes 20 x 8 pixels and draws nothing.
class StandInGraph : public GraphImageSource {
public:
    bool BeginImageExport() override { return true; }
    bool EndImageExport() override { return true; }
    bool GetGraphImageSize(int32_t& width, int32_t& height) override
    {
        width = 20;
        height = 8;
        return true;
    }
    std::shared_ptr<const Bitmap> RenderGraphImage(double) override { return nullptr; }
};

TEST_F(ConvFileSaveTest, TheWaveGraphGoesBelowTheFramesOnlyWhenAskedAndTheMovieHasWaveData)
{
    StandInGraph graph;
    SetGraphImageSourceLookup([&graph](CBNLightDoc&) { return &graph; });
    const struct {
        const char* name;
        bool waveData;
        bool composite;
        QSize frame;
    } cases[] = {
        {"composite", true, true, {kWidth, kHeight + 8}},
        {"nowave", false, true, {kWidth, kHeight}},
        {"plain", true, false, {kWidth, kHeight}},
    };
    for (const auto& c : cases) {
        movie().SetCurWaveDataSet(c.waveData ? std::make_shared<testing_support::NullWaveData>() : nullptr);
        ui::MessageBoxAnswers boxes;
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CConvFileSave*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            driven = true;
            qobject_cast<QCheckBox*>(dialog->ControlById(CConvFileSave::kComposite))->setChecked(c.composite);
            Type(dialog->ControlById(CConvFileSave::kStartEdit), "2");
            Type(dialog->ControlById(CConvFileSave::kEndEdit), "3");
            dialog->FileNameBox()->setText(c.name);
            QTest::mouseClick(SaveButton(dialog), Qt::LeftButton);
        });
        EXPECT_EQ(ConvertWithDialog(movie(), settings, nullptr), ConvertCommandResult::Converted) << c.name;
        ASSERT_TRUE(driven) << c.name;
        for (const auto& asked : boxes.Asked())
            ADD_FAILURE() << c.name << ": unexpected box: " << asked.text;
        EXPECT_EQ(movie().GetWaveOutput(), c.composite ? 1 : 0) << c.name;
        EXPECT_EQ(movie().HasWaveForConversion(), c.waveData && c.composite) << c.name;
        const QImage image(QString::fromStdString((dir / (std::string(c.name) + "_00000000.jpg")).string()));
        EXPECT_EQ(image.size(), c.frame) << c.name;
    }
    movie().SetCurWaveDataSet(nullptr);
    SetGraphImageSourceLookup({});
}

TEST_F(ConvFileSaveTest, AMotionJpegAviOfTheChosenRangeIsWrittenAndReadsBack)
{
    if (!testing_support::ToolAvailable("ffprobe"))
        GTEST_SKIP() << "ffprobe is not installed";
    settings.defConvType = kTypeAvi;
    ui::MessageBoxAnswers boxes;
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CConvFileSave*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        driven = true;
        EXPECT_EQ(dialog->GetSelectedType(), kTypeAvi);
        qobject_cast<QRadioButton*>(dialog->ControlById(CConvFileSave::kMjpeg))->click();
        EXPECT_EQ(dialog->m_softMjpeg, 1);
        Type(dialog->ControlById(CConvFileSave::kStartEdit), "2");
        Type(dialog->ControlById(CConvFileSave::kEndEdit), "6");
        dialog->FileNameBox()->setText("take");
        QTest::mouseClick(SaveButton(dialog), Qt::LeftButton);
    });
    const ConvertCommandResult result = ConvertWithDialog(movie(), settings, nullptr);
    ASSERT_TRUE(driven);
    EXPECT_EQ(result, ConvertCommandResult::Converted);
    for (const auto& asked : boxes.Asked())
        ADD_FAILURE() << "unexpected box: " << asked.text;
    avitest::Probe probe;
    ASSERT_TRUE(avitest::ProbeFile((dir / "take.avi").string(), probe));
    EXPECT_EQ(probe.codec, "mjpeg");
    EXPECT_EQ(probe.width, kWidth);
    EXPECT_EQ(probe.height, kHeight);
    EXPECT_EQ(probe.frames, 5);
}

TEST_F(ConvFileSaveTest, ARangeOutsideTheRecordingIsRefusedAndTheDialogStaysOpen)
{
    ui::MessageBoxAnswers boxes;
    auto dialog = MakeDialog();
    dialog->show();
    Type(dialog->ControlById(CConvFileSave::kEndEdit), "40");
    dialog->FileNameBox()->setText("take");
    QTest::mouseClick(SaveButton(dialog.get()), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked().front().text, win::LoadStringText(IDS_BAD_RANGE));
    // Corrected, the same dialog saves.
    Type(dialog->ControlById(CConvFileSave::kEndEdit), "11");
    QTest::mouseClick(SaveButton(dialog.get()), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetPathName(), (dir / "take.jpg").string());
    BlockFrame start, end;
    dialog->GetSelRange(start, end);
    EXPECT_EQ(end.frame, 11);
}

TEST_F(ConvFileSaveTest, AnExistingFirstFrameIsOverwrittenOnlyAfterAsking)
{
    std::filesystem::copy_file(dir / "movie.avi", dir / "take_00000000.jpg");
    ui::MessageBoxAnswers boxes {ui::IDNO};
    auto dialog = MakeDialog();
    dialog->show();
    dialog->FileNameBox()->setText("take");
    QTest::mouseClick(SaveButton(dialog.get()), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked().front().text.find("take_00000000.jpg"), std::string::npos);
}

TEST_F(ConvFileSaveTest, TheRatioFollowsTheTypeAndIsKeptWhileItDoesNotApply)
{
    auto dialog = MakeDialog();
    dialog->show();
    auto* ratio = qobject_cast<QLineEdit*>(dialog->ControlById(CConvFileSave::kRatio));
    ASSERT_NE(ratio, nullptr);
    EXPECT_TRUE(ratio->isEnabled());
    EXPECT_EQ(ratio->text(), "10");
    ratio->setText("20");
    dialog->SelectType(2); // TIFF 24-bit
    emit dialog->filterSelected(dialog->selectedNameFilter());
    EXPECT_FALSE(ratio->isEnabled());
    EXPECT_EQ(ratio->text(), "1");
    dialog->SelectType(4);
    emit dialog->filterSelected(dialog->selectedNameFilter());
    EXPECT_TRUE(ratio->isEnabled());
    EXPECT_EQ(ratio->text(), "20");
    // Saved with the ratio the controls kept.
    dialog->FileNameBox()->setText("take");
    QTest::mouseClick(SaveButton(dialog.get()), Qt::LeftButton);
    EXPECT_EQ(dialog->Settings().compRatio, 20);
}

TEST_F(ConvFileSaveTest, ControlsFollowTheTypeAndTheNameItsFolder)
{
    auto dialog = MakeDialog();
    dialog->show();
    dialog->SelectType(11); // monochrome AVI
    emit dialog->filterSelected(dialog->selectedNameFilter());
    EXPECT_TRUE(dialog->ControlById(CConvFileSave::kPlaybackRate)->isEnabled());
    EXPECT_FALSE(dialog->ControlById(CConvFileSave::kPlaybackLabel)->isEnabled());
    EXPECT_FALSE(dialog->ControlById(CConvFileSave::kCodecName)->isEnabled());
    EXPECT_FALSE(dialog->ControlById(CConvFileSave::kSettings)->isEnabled());
    dialog->SelectType(5);
    emit dialog->filterSelected(dialog->selectedNameFilter());
    EXPECT_FALSE(dialog->ControlById(CConvFileSave::kConvRate)->isEnabled());
    // "movie.avi" is taken in the folder: a movie output gets a free name.
    dialog->FileNameBox()->setText("movie");
    dialog->SelectType(1);
    emit dialog->filterSelected(dialog->selectedNameFilter());
    EXPECT_NE(dialog->FileNameBox()->text(), "movie");
    EXPECT_TRUE(dialog->FileNameBox()->text().startsWith("movie-N")) << dialog->FileNameBox()->text().toStdString();
}

TEST_F(ConvFileSaveTest, RatesAndSizesShowAsTheCallerSetThem)
{
    auto dialog = MakeDialog();
    dialog->SetFpsScaleRate(1000, 7000);
    dialog->SetFrameRate(15);
    dialog->show();
    auto* playback = qobject_cast<QComboBox*>(dialog->ControlById(CConvFileSave::kPlaybackRate));
    ASSERT_NE(playback, nullptr);
    EXPECT_EQ(playback->currentText(), "7.000");
    EXPECT_EQ(dialog->GetConvFrameRate(), 15);
    // 12 frames thinned from 30 to 15 per second: 6 JPEG frames of
    // 32 x 16 x 3 bytes at ratio 10, each with 768 header bytes.
    EXPECT_EQ(dialog->EstimatedText(), QString::number((6 * (768 + 153)) / 1e6, 'f', 1));
    EXPECT_NE(dialog->AvailableText(), "---");
    dialog->SetFrameRate(0);
    EXPECT_EQ(dialog->GetConvFrameRate(), 0);
}

constexpr uint32_t kMjpg = 0x47504A4D; // "MJPG"

TEST(CodecChoice, OffersUncompressedFirstAndTheProgramsCompressors)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    const std::vector<CodecInfo> list = ChoosableCompressors();
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.front().fccHandler, kFourccDib);
    EXPECT_EQ(list.front().szDescription, "(Uncompressed)");
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const CodecInfo& i) { return i.fccHandler == kMjpg; }));
    EXPECT_TRUE(CompressesRgb24(kFourccDib, 7, 3));
    EXPECT_TRUE(CompressesRgb24(kMjpg, 32, 16));
    EXPECT_FALSE(CompressesRgb24(0x34363258, 32, 16)); // "X264": not in the table
    EXPECT_FALSE(CompressesRgb24(kMjpg, 0, 16));
}

TEST_F(ConvFileSaveTest, ACompressorChosenInTheProgramsOwnListReplacesTheCodecSettings)
{
    settings.defConvType = 1;
    auto dialog = MakeDialog();
    dialog->SetQuality(7500);
    dialog->show();
    auto* name = qobject_cast<QLineEdit*>(dialog->ControlById(CConvFileSave::kCodecName));
    auto* quality = qobject_cast<QLineEdit*>(dialog->ControlById(CConvFileSave::kQuality));
    auto* ratio = dialog->ControlById(CConvFileSave::kRatio);
    ASSERT_TRUE(name && quality && ratio);
    EXPECT_EQ(name->text(), "(Uncompressed)");
    EXPECT_EQ(quality->text(), "---");
    // JPEG output shows its quality whatever the movie codec.
    dialog->SelectType(4);
    emit dialog->filterSelected(dialog->selectedNameFilter());
    EXPECT_EQ(quality->text(), "75");
    dialog->SelectType(1);
    emit dialog->filterSelected(dialog->selectedNameFilter());
    EXPECT_FALSE(ratio->isEnabled());

    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<CodecChooserDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        for (int i = 0; i < chooser->List()->count(); ++i)
            if (chooser->List()->item(i)->data(Qt::UserRole).toUInt() == kMjpg)
                chooser->List()->setCurrentRow(i);
        chooser->QualityBox()->setValue(60);
        chosen = true;
        chooser->accept();
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog->ControlById(CConvFileSave::kSettings)), Qt::LeftButton);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(dialog->GetFourcc(), kMjpg);
    EXPECT_EQ(dialog->GetQuality(), 6000);
    EXPECT_EQ(quality->text(), "60");
    EXPECT_NE(name->text(), "(Uncompressed)");
    EXPECT_TRUE(ratio->isEnabled());

    // Without a chooser Settings... changes nothing and says nothing.
    {
        InstallCompressorChooser(nullptr);
        ui::MessageBoxAnswers boxes;
        const QString shown = name->text();
        QTest::mouseClick(qobject_cast<QPushButton*>(dialog->ControlById(CConvFileSave::kSettings)), Qt::LeftButton);
        EXPECT_TRUE(boxes.Asked().empty());
        EXPECT_EQ(dialog->GetFourcc(), kMjpg);
        EXPECT_EQ(dialog->GetQuality(), 6000);
        EXPECT_EQ(name->text(), shown);
        InstallCompressorChooser(ProgramCodecChooser());
    }

    // The built-in Motion-JPEG radio names it and keeps the quality.
    qobject_cast<QRadioButton*>(dialog->ControlById(CConvFileSave::kMjpeg))->click();
    EXPECT_EQ(dialog->m_softMjpeg, 1);
    EXPECT_EQ(name->text(), "MJPEG");
}

TEST_F(ConvFileSaveTest, InTimeDisplayTheArrowsHideAndTypedSecondsBecomeFrames)
{
    settings.timeDisplay = true;
    auto dialog = MakeDialog();
    dialog->show();
    auto* start = qobject_cast<QLineEdit*>(dialog->ControlById(CConvFileSave::kStartEdit));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), "0.000000");
    EXPECT_FALSE(dialog->ControlById(CConvFileSave::kStartSpin)->isVisible());
    EXPECT_FALSE(dialog->ControlById(CConvFileSave::kEndSpin)->isEnabled());
    // A single-block movie: the block combos show "1" and stay disabled.
    auto* block = qobject_cast<QComboBox*>(dialog->ControlById(CConvFileSave::kStartBlock));
    EXPECT_EQ(block->currentText(), "1");
    EXPECT_FALSE(block->isEnabled());
    Type(start, "0.1"); // 3 frames at 30 per second
    Type(dialog->ControlById(CConvFileSave::kEndEdit), "0.3");
    dialog->FileNameBox()->setText("take");
    QTest::mouseClick(SaveButton(dialog.get()), Qt::LeftButton);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    BlockFrame from, to;
    dialog->GetSelRange(from, to);
    EXPECT_EQ(from, BlockFrame(0, 3));
    EXPECT_EQ(to, BlockFrame(0, 9));
}

TEST_F(ConvFileSaveTest, TheAutomaticVariantChecksWithItsPrimedPendingBytesAndEstimatesRealFrames)
{
    const std::string folder = dir.path().string() + "/";
    VolumeProbe probe;
    probe.freeBytes = [](const std::string&) { return std::optional<uint64_t>(uint64_t {1} << 30); };
    probe.kind = [](const std::string&) { return VolumeKind::Other; };
    FCParam job;
    job.SetSrcFile((dir / "movie.avi").string());
    CAutoConvFileSaveDlg dialog(nullptr, job, settings, sizeDoc.get(), {{folder, int64_t {1} << 30}}, false, probe);
    dialog.SetFullRange(movie().GetFirstFrame(), movie().GetLastFrame());
    dialog.SetSelRange(movie().GetFirstFrame(), movie().GetLastFrame());
    dialog.m_width = kWidth;
    dialog.m_height = kHeight;
    dialog.m_srcFrameBytes = kWidth * kHeight * 3;
    dialog.m_sourceRate = 30;
    dialog.SelectDefaultFormat("");
    dialog.SetFrameRate(0);
    dialog.setDirectory(QString::fromStdString(dir.path().string()));
    dialog.show();
    EXPECT_EQ(dialog.GetSourceDocument(), sizeDoc.get());
    // 12 JPEG frames of 32 x 16 x 3 bytes at ratio 10, each with its header,
    // and the information file with the movie's property text, "avi".
    EXPECT_EQ(dialog.EstimateOutputSize(12, 10), 12u * (768 + 153) + 3);
    std::string message;
    EXPECT_EQ(dialog.CheckOutputSize(folder + "take_00000000.jpg", message), 0);
    EXPECT_NE(message.find(win::LoadStringText(IDS_DISK_FULL)), std::string::npos) << message;
}

TEST_F(ConvFileSaveTest, TriggerBlocksShowInTheCombosAndTheRangeKeepsItsBlocks)
{
    SBILIST list;
    list.mode = 2;
    for (auto [number, last] : {std::pair {0, 99}, std::pair {1, 49}}) {
        SbiBlock block;
        block.number = static_cast<int16_t>(number);
        block.first = 0;
        block.last = last;
        list.blocks.push_back(block);
    }
    list.count = 2;
    auto dialog = MakeDialog();
    dialog->SetDocBlockList(list);
    dialog->SetFileBlockList(list);
    dialog->SetFullRange(BlockFrame(0, 0), BlockFrame(1, 49));
    dialog->SetSelRange(BlockFrame(1, 5), BlockFrame(1, 20));
    dialog->show();
    auto* startBlock = qobject_cast<QComboBox*>(dialog->ControlById(CConvFileSave::kStartBlock));
    auto* endBlock = qobject_cast<QComboBox*>(dialog->ControlById(CConvFileSave::kEndBlock));
    ASSERT_TRUE(startBlock && endBlock);
    EXPECT_TRUE(startBlock->isEnabled());
    EXPECT_EQ(startBlock->count(), 2);
    EXPECT_EQ(startBlock->currentText(), "2");
    EXPECT_EQ(endBlock->currentText(), "2");
    // The arrows stop at the end of the block.
    auto* start = qobject_cast<QLineEdit*>(dialog->ControlById(CConvFileSave::kStartEdit));
    start->setText("48");
    auto* arrows = qobject_cast<CSpinButtons*>(dialog->ControlById(CConvFileSave::kStartSpin));
    ASSERT_NE(arrows, nullptr);
    emit arrows->deltaPos(-5);
    EXPECT_EQ(start->text(), "49");
    start->setText("5");
    dialog->FileNameBox()->setText("take");
    QTest::mouseClick(SaveButton(dialog.get()), Qt::LeftButton);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    BlockFrame from, to;
    dialog->GetSelRange(from, to);
    EXPECT_EQ(from, BlockFrame(1, 5));
    EXPECT_EQ(to, BlockFrame(1, 20));
}

TEST_F(ConvFileSaveTest, TheNameOfferedAtOpeningIsNeverTheSourceItself)
{
    settings.defConvType = 1;
    auto dialog = MakeDialog();
    dialog->SetInitialName("movie");
    dialog->show();
    EXPECT_TRUE(dialog->FileNameBox()->text().startsWith("movie-N")) << dialog->FileNameBox()->text().toStdString();
}

TEST_F(ConvFileSaveTest, TheCommandRefusesToWriteOverTheMovieItConverts)
{
    settings.defConvType = 1;
    ui::MessageBoxAnswers boxes {ui::IDYES, ui::IDYES};
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CConvFileSave*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->FileNameBox()->setText("movie.avi");
        QTest::mouseClick(SaveButton(dialog), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    const auto before = std::filesystem::file_size(dir / "movie.avi");
    EXPECT_EQ(ConvertWithDialog(movie(), settings, nullptr), ConvertCommandResult::Cancelled);
    ASSERT_FALSE(boxes.Asked().empty());
    EXPECT_NE(boxes.Asked().back().text.find("the files after conversion is same"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(dir / "movie.avi"), before);
}

} // namespace
