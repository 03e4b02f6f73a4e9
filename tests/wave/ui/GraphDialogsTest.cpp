// The graph display settings dialog and its companions driven by events:
// the channel list's columns and combos, axis moves with Apply, the checks
// at OK, the Y-axis scale dialog, the opener's Apply/OK/Cancel over real
// sets, the wave-file selection and the acquisition device dialog.

#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "support/TempDir.h"
#include "strings/StringIds.h"
#include "wave/MemoryBlocks.h"
#include "wave/WacqDevices.h"
#include "wave/WaveSets.h"
#include "wave/ui/GVChList.h"
#include "wave/ui/GVCfgDlg.h"
#include "wave/ui/GraphDisplaySettings.h"
#include "wave/ui/RecordingWithWave.h"
#include "wave/WaveSetFactory.h"
#include "wave/ui/LineStyleCB.h"
#include "wave/ui/WAcqConfigDlg.h"
#include "wave/ui/WaveFileSelect.h"
#include "wave/ui/YAxisRangeDlg.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Three channels of one block on one axis "A".
struct ThreeChannels {
    MemoryBlock block{3};
    WaveChannelInfo config;
    ThreeChannels()
    {
        config.AddAxis(AxisNamed("A"));
        for (uint8_t c = 0; c < 3; ++c)
            config.AddLine(LineOf(0, c, 0, true, 1));
    }
};

QPushButton* Button(const CGVCfgDlg& dialog, int id) { return qobject_cast<QPushButton*>(dialog.Control(id)); }

// "Add Y Axis" leaves the new axis's name being edited; Escape keeps it.
void EscapeNameEdit(const CGVCfgDlg& dialog)
{
    auto* editor = dialog.AxisTree()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
}

// Typed over the first axis's name in the tree and ended with Return.
void RenameFirstAxis(const CGVCfgDlg& dialog, const char* name)
{
    QTreeWidget& tree = *dialog.AxisTree();
    tree.setCurrentItem(tree.topLevelItem(0));
    tree.editItem(tree.topLevelItem(0));
    auto* editor = tree.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(name);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate ends the edit after the key
}

QPoint CellCentre(CGVChList& list, int row, int column)
{
    return list.visualRect(list.model()->index(row, column)).center();
}

struct ColumnCase {
    const char* name;
    int blocks;
    int columns;
    int colour;
};

class ChannelListColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ChannelListColumns, TheDeviceColumnComesOnlyWithSeveralBlocks)
{
    CGVChList list(nullptr, GetParam().blocks >= 2);
    EXPECT_EQ(list.columnCount(), GetParam().columns);
    EXPECT_EQ(list.GetColorColumn(), GetParam().colour);
    EXPECT_EQ(list.horizontalHeaderItem(list.GetSwitchColumn())->text(), "Apply Linear Equation");
}

INSTANTIATE_TEST_SUITE_P(Blocks, ChannelListColumns,
                         ::testing::Values(ColumnCase{"One", 1, 5, 2}, ColumnCase{"Two", 2, 6, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelList, AnUnknownStyleOpensTheComboOnEntryZeroAndEntryFiveStoresCodeTen)
{
    MemoryBlock block(1);
    WaveChannelInfo config;
    config.AddAxis(AxisNamed("A"));
    config.AddLine(LineOf(0, 0, 0, true, 8));
    CGVCfgDlg dialog({&block.block}, config, true, {}, nullptr);
    dialog.show();
    CGVChList& list = *dialog.SettingsList();
    ASSERT_EQ(list.rowCount(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(list, 0, list.GetLineStyleColumn()));
    auto* combo = list.findChild<CLineStyleCB*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 10);
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->setCurrentIndex(5);
    emit combo->activated(5);
    EXPECT_EQ(dialog.GetConfig().Lines()[0].lineType, 10);
    EXPECT_TRUE(Button(dialog, 1726)->isEnabled());
}

TEST(ChannelList, AClickWithShiftOrCtrlOnlySelectsTheRow)
{
    ThreeChannels s;
    CGVCfgDlg dialog({&s.block.block}, s.config, true, {}, nullptr);
    dialog.show();
    CGVChList& list = *dialog.SettingsList();
    for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifier, CellCentre(list, 1, list.GetSwitchColumn()));
        EXPECT_EQ(list.findChild<QComboBox*>(), nullptr);
        EXPECT_EQ(list.currentRow(), 1);
    }
}

TEST(ChannelList, TheSwitchComboTakesOnlyItsOwnTexts)
{
    ThreeChannels s;
    CGVCfgDlg dialog({&s.block.block}, s.config, true, {}, nullptr);
    dialog.show();
    CGVChList& list = *dialog.SettingsList();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(list, 2, list.GetSwitchColumn()));
    auto* combo = list.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(list.item(2, list.GetSwitchColumn())->text(), "ON");
    EXPECT_EQ(dialog.GetConfig().Lines()[2].linear, 1);
}

TEST(GraphSettingsDialog, AChannelMovedToANewAxisIsAppliedWithTheDialogStillOpen)
{
    ThreeChannels s;
    CGVCfgDlg dialog({&s.block.block}, s.config, true, {}, nullptr);
    std::vector<WaveChannelInfo> applied;
    dialog.SetApply([&](const WaveChannelInfo& config) { applied.push_back(config); });
    dialog.show();
    QTreeWidget& tree = *dialog.AxisTree();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_FALSE(Button(dialog, 1726)->isEnabled());
    tree.setCurrentItem(tree.topLevelItem(0)->child(1));
    Button(dialog, 1715)->click(); // "<="
    ASSERT_EQ(dialog.HiddenList()->topLevelItemCount(), 1);
    ui::MessageBoxAnswers boxes;
    Button(dialog, 1720)->click(); // "Add Y Axis"
    EscapeNameEdit(dialog);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    tree.setCurrentItem(tree.topLevelItem(1));
    dialog.HiddenList()->setCurrentItem(dialog.HiddenList()->topLevelItem(0));
    Button(dialog, 1713)->click(); // "=>"
    EXPECT_EQ(dialog.SettingsList()->rowCount(), 1);
    Button(dialog, 1726)->click(); // Apply
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].Lines()[1].axis, 1);
    EXPECT_EQ(applied[0].AxisCount(), 2);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.WasApplied());
    EXPECT_FALSE(dialog.IsModified());
    EXPECT_FALSE(Button(dialog, 1726)->isEnabled());
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST(GraphSettingsDialog, OkWithoutAChangeStillReportsTheDialogAsModified)
{
    ThreeChannels s;
    CGVCfgDlg dialog({&s.block.block}, s.config, true, {}, nullptr);
    dialog.show();
    EXPECT_FALSE(dialog.IsModified());
    Button(dialog, 1)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.IsModified());
}

struct RefusedOk {
    const char* name;
    std::function<void(CGVCfgDlg&)> edit;
    uint32_t message;
};

class GraphSettingsOk : public ::testing::TestWithParam<RefusedOk> {};

TEST_P(GraphSettingsOk, WrongInputKeepsTheDialogOpenUnderAWarning)
{
    ThreeChannels s;
    CGVCfgDlg dialog({&s.block.block}, s.config, true, {}, nullptr);
    dialog.show();
    ui::MessageBoxAnswers boxes;
    GetParam().edit(dialog);
    const size_t before = boxes.Asked().size();
    Button(dialog, 1)->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(boxes.Asked().size(), before + 1);
    EXPECT_EQ(boxes.Asked().back().caption, "Warning");
    EXPECT_EQ(boxes.Asked().back().type & ui::MB_ICONMASK, ui::MB_ICONERROR);
    EXPECT_EQ(boxes.Asked().back().text.substr(0, 12), win::LoadStringText(GetParam().message).substr(0, 12));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GraphSettingsOk,
    ::testing::Values(
        RefusedOk{"NoAxis",
                  [](CGVCfgDlg& d) {
                      d.AxisTree()->setCurrentItem(d.AxisTree()->topLevelItem(0));
                      qobject_cast<QPushButton*>(d.Control(1721))->click();
                  },
                  wave::IDS_NO_AXIS},
        RefusedOk{"EmptyAxis",
                  [](CGVCfgDlg& d) {
                      qobject_cast<QPushButton*>(d.Control(1720))->click();
                      EscapeNameEdit(d);
                  },
                  wave::IDS_AXIS_WITHOUT_CHANNEL},
        RefusedOk{"Title65", [](CGVCfgDlg& d) { qobject_cast<QLineEdit*>(d.Control(1729))->setText(QString(65, 't')); },
                  wave::IDS_TITLE_TOO_LONG},
        RefusedOk{"Subtitle65",
                  [](CGVCfgDlg& d) { qobject_cast<QLineEdit*>(d.Control(1730))->setText(QString(65, 's')); },
                  wave::IDS_SUBTITLE_TOO_LONG}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphSettingsDialog, AnEmptyAxisNameIsRefusedAndTheOldNameStays)
{
    ThreeChannels s;
    CGVCfgDlg dialog({&s.block.block}, s.config, true, {}, nullptr);
    dialog.show();
    QTreeWidget& tree = *dialog.AxisTree();
    tree.setCurrentItem(tree.topLevelItem(0));
    tree.editItem(tree.topLevelItem(0));
    auto* editor = tree.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    ui::MessageBoxAnswers boxes;
    editor->clear();
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate ends the edit after the key
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, win::LoadStringText(wave::IDS_AXIS_NAME_BLANK));
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "A");
    EXPECT_EQ(dialog.Model().Axis(0).name, "A");
    Button(dialog, 2)->click(); // the edit is over: Cancel closes
    EXPECT_FALSE(dialog.isVisible());
}

TEST(GraphSettingsDialog, SeparateAllWithSevenChannelsWarnsAndChangesNothing)
{
    MemoryBlock block(7);
    WaveChannelInfo config;
    config.AddAxis(AxisNamed("A"));
    for (uint8_t c = 0; c < 7; ++c)
        config.AddLine(LineOf(0, c, 0));
    CGVCfgDlg dialog({&block.block}, config, true, {}, nullptr);
    ui::MessageBoxAnswers boxes;
    Button(dialog, 1719)->click();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "The maximum number of y axis is 6.\nAll channels cannot be separated on each Y axis.");
    EXPECT_EQ(dialog.AxisTree()->topLevelItemCount(), 1);
}

TEST(GraphSettingsDialog, FrameDisplayShowsTheIntervalInFramesAndReadsItBackInSeconds)
{
    ThreeChannels s;
    s.config.frame.intervalV = 0.05f;
    CGVCfgDlg dialog({&s.block.block}, s.config, true, {.axisName = {}, .scale = {}, .timeDisplay = false}, nullptr);
    auto* edit = qobject_cast<QLineEdit*>(dialog.Control(1739));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "50");
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.Control(1756))->text(), "[F]");
    edit->setText("30");
    Button(dialog, 1)->click();
    EXPECT_FLOAT_EQ(dialog.GetConfig().frame.intervalV, 0.03f);
}

TEST(GraphSettingsDialog, TheReferenceChannelIsTheComboEntryPlusOneOnlyForVehicle)
{
    ThreeChannels s;
    s.config.frame.referenceChannel = 2;
    CGVCfgDlg dialog({&s.block.block}, s.config, true, {}, nullptr);
    auto* vehicle = qobject_cast<QRadioButton*>(dialog.Control(2635));
    auto* ground = qobject_cast<QRadioButton*>(dialog.Control(2636));
    auto* combo = qobject_cast<QComboBox*>(dialog.Control(2638));
    ASSERT_TRUE(vehicle && ground && combo);
    EXPECT_TRUE(vehicle->isChecked());
    EXPECT_EQ(combo->currentIndex(), 1);
    ground->click();
    EXPECT_FALSE(combo->isEnabled());
    Button(dialog, 1)->click();
    EXPECT_EQ(dialog.GetConfig().frame.referenceChannel, 0);
}

struct RangeCase {
    const char* name;
    int mode;
    const char* minimum;
    const char* maximum;
    bool accepted;
};

class YAxisRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(YAxisRange, AManualRangeMustBeTwoNumbersInOrderAndTheEditsComeBackInAnyMode)
{
    const RangeCase& c = GetParam();
    YAxisRangeDlg dialog(nullptr, static_cast<uint8_t>(c.mode), 0, 0);
    dialog.show();
    EXPECT_EQ(dialog.MinEdit()->isEnabled(), c.mode == 2);
    dialog.MinEdit()->setText(c.minimum);
    dialog.MaxEdit()->setText(c.maximum);
    ui::MessageBoxAnswers boxes;
    dialog.accept();
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
    EXPECT_EQ(boxes.Asked().size(), c.accepted ? 0u : 1u);
    if (c.accepted) {
        EXPECT_EQ(dialog.GetScaleMode(), c.mode);
        EXPECT_EQ(dialog.GetMin(), win::ParseLeadingDouble(c.minimum));
        EXPECT_EQ(dialog.GetMax(), win::ParseLeadingDouble(c.maximum));
    } else {
        EXPECT_EQ(boxes.Asked()[0].text, win::LoadStringText(wave::IDS_SCALE_RANGE_WRONG));
        EXPECT_EQ(dialog.MinEdit()->text(), c.minimum);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, YAxisRange,
                         ::testing::Values(RangeCase{"ManualInOrder", 2, "-1.5", "2", true},
                                           RangeCase{"ManualEqual", 2, "1", "1", true},
                                           RangeCase{"ManualReversed", 2, "5", "1", false},
                                           RangeCase{"ManualNotANumber", 2, "abc", "1", false},
                                           RangeCase{"WaveDataKeepsTheEdits", 0, "3", "4", true},
                                           RangeCase{"InputRangeIgnoresOrder", 1, "9", "4", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The opener over two real sets, the dialog driven by the test.
class GraphSettingsOpener : public ::testing::Test {
protected:
    void SetUp() override
    {
        zwffix::Options options;
        options.channels = 3;
        timeSet_ = sets_.Make("time.zwf", options);
        sampleSet_ = sets_.Make("sample.zwf", options);
        ASSERT_TRUE(timeSet_ && sampleSet_);
        ASSERT_NE(timeSet_->GetChannelInfo(0), nullptr);
        WaveChannelInfo sample = *sampleSet_->GetChannelInfo(0);
        std::strcpy(sample.frame.title, "G-S own");
        sample.frame.intervalV = 0.5f;
        sampleSet_->SetChannelInfo(0, sample);
        timeBefore_ = *timeSet_->GetChannelInfo(0);
        sampleBefore_ = *sampleSet_->GetChannelInfo(0);
    }
    // Applies a new title, then closes with `result`.
    void Run(int result)
    {
        host_.setCurrent = [this](const WaveChannelInfo& config) { current_.push_back(config); };
        host_.run = [result](CGVCfgDlg& dialog) {
            // Typed, then left for the Apply button.
            for (auto [id, text] : {std::pair{1729, "Applied"}, std::pair{1739, "0.25"}}) {
                auto* edit = qobject_cast<QLineEdit*>(dialog.Control(id));
                edit->setText(text);
                emit edit->editingFinished();
            }
            Button(dialog, 1726)->click();
            return result;
        };
        wave::RunGraphDisplaySettings(nullptr, {timeSet_, sampleSet_}, host_);
    }
    static std::string Title(const WaveDataSet& set) { return wave::FieldText(set.GetChannelInfo(0)->frame.title, 64); }

    WaveSets sets_;
    std::shared_ptr<WaveDataSet> timeSet_, sampleSet_;
    WaveChannelInfo timeBefore_, sampleBefore_;
    wave::GraphSettingsHost host_;
    std::vector<WaveChannelInfo> current_;
};

TEST_F(GraphSettingsOpener, ApplyReachesBothSetsAndTheSampleSetKeepsItsTitleWithoutVerticalGrid)
{
    Run(QDialog::Accepted);
    EXPECT_EQ(Title(*timeSet_), "Applied");
    EXPECT_FLOAT_EQ(timeSet_->GetChannelInfo(0)->frame.intervalV, 0.25f);
    EXPECT_EQ(Title(*sampleSet_), "G-S own");
    EXPECT_EQ(sampleSet_->GetChannelInfo(0)->frame.intervalV, 0.0f);
    ASSERT_FALSE(current_.empty());
    EXPECT_EQ(wave::FieldText(current_.back().frame.title, 64), "Applied");
}

TEST_F(GraphSettingsOpener, CancelAfterApplyPutsBackWhatBothSetsHadBefore)
{
    Run(QDialog::Rejected);
    EXPECT_EQ(timeSet_->GetChannelInfo(0)->Serialize(), timeBefore_.Serialize());
    EXPECT_EQ(sampleSet_->GetChannelInfo(0)->Serialize(), sampleBefore_.Serialize());
    ASSERT_EQ(current_.size(), 2u);
    EXPECT_EQ(current_.back().Serialize(), timeBefore_.Serialize());
}

TEST_F(GraphSettingsOpener, ASecondSetOfPlainDataTakesTheAxisNamesAsGiven)
{
    host_.run = [](CGVCfgDlg& dialog) {
        RenameFirstAxis(dialog, "Accel");
        Button(dialog, 1)->click();
        return dialog.result();
    };
    wave::RunGraphDisplaySettings(nullptr, {timeSet_, sampleSet_}, host_);
    ASSERT_EQ(sampleSet_->GetChannelData(0)->Stroke(), 0);
    for (const WaveDataSet* set : {timeSet_.get(), sampleSet_.get()}) {
        ASSERT_EQ(set->GetChannelInfo(0)->AxisCount(), 1);
        EXPECT_EQ(wave::FieldText(set->GetChannelInfo(0)->Axes()[0].name, 16), "Accel");
    }
}

TEST_F(GraphSettingsOpener, WithoutASecondSetNothingOpens)
{
    bool ran = false;
    host_.run = [&](CGVCfgDlg&) {
        ran = true;
        return 0;
    };
    wave::RunGraphDisplaySettings(nullptr, {timeSet_}, host_);
    EXPECT_FALSE(ran);
}

// A recording with a ".zwf" beside it, opened as the program opens it: the
// time graph over the file's data and the stroke graph over the converter's,
// whose every unit reads "stroke". The dialog edits the time graph's names;
// the stroke graph's axes keep reading their unit.
struct StrokeCase {
    const char* name;
    std::function<void(CGVCfgDlg&)> edit;
    std::vector<std::string> timeAxes; // the time graph's axis titles after OK
    uint32_t inner = 0;                // COLORREF of the inner background after OK; 0: as before
};

class StrokeChartAxis : public ::testing::TestWithParam<StrokeCase> {
protected:
    static constexpr int32_t kFirst = -100, kLast = 99;
    void SetUp() override
    {
        zwffix::Options options;
        options.channels = 3;
        options.first = kFirst;
        options.samples = kLast - kFirst + 1;
        ASSERT_TRUE(sets_.Make("run.zwf", options));
        CBNLightDoc::SetWaveDataFactory(&factory_);
        MainFramePorts ports;
        ports.waves = &waves_;
        doc_.SetMainFramePorts(ports);
        doc_.SetGraphFrame(&pane_);
        std::vector<std::string> related;
        doc_.GetRelatedFileNames("zwf", related);
        doc_.AttachRelatedWaveFiles(related);
        ASSERT_TRUE(pane_.tab);
        ASSERT_EQ(pane_.tab->Graph()->ChartCount(), 2);
    }
    void TearDown() override
    {
        pane_.tab.reset();
        doc_.SetGraphFrame(nullptr);
        CBNLightDoc::SetWaveDataFactory(nullptr);
    }
    // The Y-axis titles chart `chart` draws.
    std::vector<std::string> Titles(int chart) const
    {
        const wave::ChartSnapshot shot = pane_.tab->Graph()->Chart(chart).Snapshot();
        std::vector<std::string> titles;
        for (size_t g = 0; g < shot.data->groups.size(); ++g)
            titles.push_back(shot.data->AxisTitle(g));
        return titles;
    }
    static std::vector<std::string> Names(const WaveDataSet& set)
    {
        std::vector<std::string> names;
        for (const SubGraphAxis& axis : set.GetChannelInfo(0)->Axes())
            names.push_back(wave::FieldText(axis.name, sizeof axis.name));
        return names;
    }

    WaveSets sets_;
    WaveSetFactory factory_{sets_.Tables(), {}, {}};
    NoMainFrameWave waves_;
    Recording doc_{(sets_.Folder() / "run.avi").string(), kFirst, kLast};
    GraphPane pane_{doc_};
};

TEST_P(StrokeChartAxis, OkKeepsTheStrokeGraphsUnitOnEveryAxis)
{
    const StrokeCase& c = GetParam();
    const auto timeSet = std::dynamic_pointer_cast<WaveDataSet>(doc_.GetWaveDataSet(0));
    const auto strokeSet = std::dynamic_pointer_cast<WaveDataSet>(doc_.GetWaveDataSet(1));
    ASSERT_TRUE(timeSet && strokeSet);
    ASSERT_EQ(strokeSet->GetChannelData(0)->Stroke(), 1);
    EXPECT_EQ(Titles(0), std::vector<std::string>{"V"});
    EXPECT_EQ(Titles(1), std::vector<std::string>{"stroke"});
    const uint32_t innerBefore = timeSet->GetChannelInfo(0)->frame.colBk1;

    wave::GraphSettingsHost host;
    bool ran = false;
    host.run = [&](CGVCfgDlg& dialog) {
        dialog.show();
        c.edit(dialog);
        Button(dialog, 1)->click();
        ran = dialog.result() == QDialog::Accepted;
        return dialog.result();
    };
    wave::RunGraphDisplaySettings(nullptr, {timeSet, strokeSet}, host);
    ASSERT_TRUE(ran);

    const std::vector<std::string> strokes(c.timeAxes.size(), "stroke");
    EXPECT_EQ(Names(*timeSet), c.timeAxes);
    EXPECT_EQ(Names(*strokeSet), strokes);
    EXPECT_EQ(Titles(0), c.timeAxes);
    EXPECT_EQ(Titles(1), strokes);
    // The stroke graph still is one: its data and units are untouched.
    EXPECT_EQ(strokeSet->GetChannelData(0)->Stroke(), 1);
    EXPECT_EQ(strokeSet->GetChannelData(0)->Unit(2), "stroke");
    // Everything else the dialog set reaches the stroke graph too.
    const uint32_t inner = c.inner ? c.inner : innerBefore;
    EXPECT_EQ(timeSet->GetChannelInfo(0)->frame.colBk1, inner);
    EXPECT_EQ(strokeSet->GetChannelInfo(0)->frame.colBk1, inner);
    EXPECT_EQ(strokeSet->GetChannelInfo(0)->Lines().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, StrokeChartAxis,
    ::testing::Values(StrokeCase{"AsItIs", [](CGVCfgDlg&) {}, {"V"}},
                      StrokeCase{"InnerColourChanged",
                                 [](CGVCfgDlg& d) {
                                     // The colour dialog the button opens: red chosen.
                                     QTimer::singleShot(0, [] {
                                         for (QWidget* w : QApplication::topLevelWidgets()) {
                                             if (auto* colours = qobject_cast<QColorDialog*>(w)) {
                                                 colours->setCurrentColor(Qt::red);
                                                 colours->accept();
                                             }
                                         }
                                     });
                                     Button(d, 1734)->click();
                                 },
                                 {"V"},
                                 0x0000FF},
                      StrokeCase{"AxisRenamed",
                                 [](CGVCfgDlg& d) { RenameFirstAxis(d, "Accel"); },
                                 {"Accel"}},
                      StrokeCase{"SeparateAll", [](CGVCfgDlg& d) { Button(d, 1719)->click(); }, {"V", "V", "V"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaveFileSelect, EveryPathIsOfferedAndTheChosenOneComesBackWhole)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 200; ++i)
        paths.push_back("/data/" + std::string(120, 'd') + "/recording_" + std::to_string(i) + ".zwf");
    CWaveFileSelect dialog(paths, nullptr);
    dialog.resize(300, 200);
    dialog.show();
    QListWidget& list = *dialog.List();
    ASSERT_EQ(list.count(), 200);
    std::string chosen;
    dialog.GetSelectedFile(chosen);
    EXPECT_EQ(chosen, paths[0]);
    list.setCurrentRow(150);
    dialog.GetSelectedFile(chosen);
    EXPECT_EQ(chosen, paths[150]);
    // The list draws a long path shortened in its middle: the name's end shows.
    EXPECT_EQ(list.textElideMode(), Qt::ElideMiddle);
    const QString shown = list.fontMetrics().elidedText(list.item(150)->text(), Qt::ElideMiddle, list.viewport()->width());
    EXPECT_TRUE(shown.endsWith("recording_150.zwf"));
    EXPECT_LT(shown.size(), list.item(150)->text().size());
}

TEST(WaveFileSelect, CancelGivesNoFileAndAnEmptyListChoosesNothing)
{
    std::string chosen = "kept";
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<CWaveFileSelect*>(w))
                dialog->reject();
        }
    });
    EXPECT_FALSE(wave::SelectWaveFile(nullptr, {"/a.zwf", "/b.zwf"}, chosen));
    EXPECT_EQ(chosen, "kept");
    CWaveFileSelect empty({}, nullptr);
    empty.GetSelectedFile(chosen);
    EXPECT_EQ(chosen, "");
}

TEST(AcqConfigDialog, TheFirstDeviceInUseIsSelectedAndClosingStoresTheTicks)
{
    testing_support::TempDir dir;
    std::vector<std::string> settingsAsked;
    std::vector<AcqDeviceEntry> devices(3);
    const char* names[] = {"AD-0", "AD-1", "AD-2"};
    for (int i = 0; i < 3; ++i) {
        devices[i].name = names[i];
        devices[i].use = i == 0 ? 0 : 1;
        devices[i].handle = 10 + i;
        devices[i].hasSettings = [](uintptr_t handle) { return handle == 11; };
        devices[i].showSettings = [&](uintptr_t, const std::string& path) { settingsAsked.push_back(path); };
    }
    std::filesystem::create_directories(dir.path() / "addins");
    {
        CWAcqConfigDlg dialog(nullptr, dir.path(), &devices);
        QTreeWidget& list = *dialog.List();
        ASSERT_EQ(list.topLevelItemCount(), 3);
        EXPECT_EQ(list.selectedItems().value(0), list.topLevelItem(1));
        EXPECT_EQ(list.topLevelItem(0)->checkState(0), Qt::Unchecked);
        EXPECT_EQ(list.topLevelItem(2)->checkState(0), Qt::Checked);
        dialog.SettingButton()->click();
        list.setCurrentItem(list.topLevelItem(2));
        dialog.SettingButton()->click();
        ASSERT_EQ(settingsAsked, std::vector<std::string>{(dir.path() / "addins" / "AD-1.ini").string()});
        dialog.ClearButton()->click();
        dialog.reject();
        EXPECT_TRUE(dialog.Stored());
    }
    WacqDeviceMap stored;
    ASSERT_TRUE(ReadWacqDevice(dir.path() / "addins", stored));
    EXPECT_EQ(stored, (WacqDeviceMap{{"AD-0", 0}, {"AD-1", 0}, {"AD-2", 0}}));
}

TEST(AcqConfigDialog, WithoutDevicesTheButtonsAreDisabled)
{
    CWAcqConfigDlg dialog(nullptr, "/nonexistent", nullptr);
    EXPECT_FALSE(dialog.SelectAllButton()->isEnabled());
    EXPECT_FALSE(dialog.ClearButton()->isEnabled());
    EXPECT_FALSE(dialog.SettingButton()->isEnabled());
}

} // namespace
