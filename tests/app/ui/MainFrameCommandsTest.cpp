// The main window's own commands on the running program with a recording
// open: what each command changes, and the check marks and enabled states
// its update rule gives before and after. The exposure bars sit in their
// docks with the converter and the threshold the documents read.

#include "RunningProgram.h"

#include "SampleRecordings.h"
#include "app/Menu120CommandIds.h"
#include "app/ui/ExposureBars.h"
#include "app/ui/FormatConvCommand.h"
#include "app/ui/MainFrame.h"
#include "app/ui/RecordingOpenHost.h"
#include "conversion/ui/FormatConvDlg.h"
#include "docview/BNLightDoc.h"
#include "options/AppSettingsStore.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QTest>

#include <functional>

namespace {

using program_test::RunningProgram;
using testing_support::CaseName;

struct Session {
    ui::MessageBoxAnswers boxes;
    RunningProgram program;

    Session()
    {
        EXPECT_TRUE(program.Started());
        sample::AviOptions options;
        options.width = 160;
        options.height = 120;
        options.frames = 10;
        options.motionJpeg = true;
        const std::string path = program.Path("Sample.avi");
        EXPECT_TRUE(sample::WriteAvi(path, options));
        EXPECT_TRUE(program.Documents().OpenDocumentFile(path));
        QCoreApplication::processEvents();
    }
    ui::CommandUpdate Rule(uint32_t id) const { return program.MainFrame().Router().Query(id); }
    int Check(uint32_t id) const { return Rule(id).Check().value_or(-1); }
    bool Enabled(uint32_t id) const { return Rule(id).Enabled().value_or(false); }
    AppSettings::Conversion& Conversion() { return program.Settings().conversion; }
};

struct CommandCase {
    const char* name;
    std::function<void(Session&)> actAndCheck;
};

class MainFrameCommandsTest : public testing::TestWithParam<CommandCase> {};

TEST_P(MainFrameCommandsTest, ChangesTheSettingAndItsMark)
{
    Session session;
    ASSERT_NE(session.program.ActiveFrame(), nullptr);
    GetParam().actAndCheck(session);
    session.program.Documents().CloseAll();
    QCoreApplication::processEvents();
}

const CommandCase kCases[] = {
    {"superimpose All is the one item checked",
     [](Session& s) {
         EXPECT_TRUE(s.Enabled(kCmdSuperimposeAll));
         ASSERT_TRUE(s.program.Command(kCmdSuperimposeAll));
         EXPECT_EQ(s.Conversion().siType, 2);
         EXPECT_EQ(s.Check(kCmdSuperimposeAll), 1);
         EXPECT_EQ(s.Check(kCmdSuperimposeNone), 0);
         EXPECT_EQ(s.Check(kCmdSuperimposeFrameNo), 0);
         ASSERT_TRUE(s.program.Command(kCmdSuperimposeNone));
         EXPECT_EQ(s.Conversion().siType, 0);
         EXPECT_EQ(s.Check(kCmdSuperimposeNone), 1);
     }},
    {"frame display items set their own frame types",
     [](Session& s) {
         const std::pair<uint32_t, int> items[] = {
             {kCmdFrameRelativeSec, 1}, {kCmdFrameRelativeMsec, 3}, {kCmdFrameAbsolute, 2}, {kCmdFrameNumber, 0}};
         for (const auto& [id, type] : items) {
             ASSERT_TRUE(s.program.Command(id)) << id;
             EXPECT_EQ(s.Conversion().siFrameType, type) << id;
             EXPECT_EQ(s.Check(id), 1) << id;
         }
         EXPECT_EQ(s.Check(kCmdFrameRelativeMsec), 0);
     }},
    {"information superimposed switches four settings together",
     [](Session& s) {
         s.Conversion().siType = 1;
         s.Conversion().siRecComment = 0;
         s.Conversion().spiImgSet = 0;
         ASSERT_TRUE(s.program.Command(kCmdInfoSuperimposed));
         EXPECT_EQ(s.Conversion().siCheck, 1);
         EXPECT_EQ(s.Conversion().siType, 2);
         EXPECT_EQ(s.Conversion().siRecComment, 1);
         EXPECT_EQ(s.Conversion().spiImgSet, 1);
         EXPECT_EQ(s.Check(kCmdInfoSuperimposed), 1);
         // Switched off one by one and back on: the next command turns all off.
         ASSERT_TRUE(s.program.Command(kCmdCommentDisplay));
         EXPECT_EQ(s.Conversion().siRecComment, 0);
         ASSERT_TRUE(s.program.Command(kCmdInfoSuperimposed));
         EXPECT_EQ(s.Conversion().siCheck, 0);
         EXPECT_EQ(s.Conversion().siType, 0);
         EXPECT_EQ(s.Conversion().spiImgSet, 0);
         EXPECT_EQ(s.Check(kCmdInfoSuperimposed), 0);
     }},
    {"comment position and irig display",
     [](Session& s) {
         ASSERT_TRUE(s.program.Command(kCmdCommentUpperRight));
         EXPECT_EQ(s.Conversion().spiCommentPosition, 3);
         EXPECT_EQ(s.Check(kCmdCommentUpperRight), 1);
         EXPECT_EQ(s.Check(kCmdCommentUpperLeft), 0);
         const int irig = s.program.Settings().sarn.irigLockEvent2;
         ASSERT_TRUE(s.program.Command(kCmdIrigSettings));
         EXPECT_EQ(s.program.Settings().sarn.irigLockEvent2, irig == 0 ? 1 : 0);
         EXPECT_EQ(s.Check(kCmdIrigView), irig == 0 ? 1 : 0);
     }},
    {"superimpose image items wait for an image",
     [](Session& s) {
         EXPECT_FALSE(s.Enabled(kCmdSpiImage));
         EXPECT_FALSE(s.Enabled(kCmdSpiSizeMiddle));
         EXPECT_FALSE(s.program.Command(kCmdSpiSizeMiddle));
         EXPECT_TRUE(s.Enabled(kCmdSpiImageFile));
         QImage picture(640, 480, QImage::Format_RGB32);
         picture.fill(Qt::gray);
         const std::string path = s.program.Path("logo.bmp");
         ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
         ASSERT_TRUE(TheApp()->SuperimposeImage().LoadSpiImage(path, true, s.program.Settings()));
         EXPECT_TRUE(s.Enabled(kCmdSpiImage));
         ASSERT_TRUE(s.program.Command(kCmdSpiSizeMiddle));
         EXPECT_EQ(s.Conversion().spiImgSize, 1);
         EXPECT_EQ(s.Check(kCmdSpiSizeMiddle), 1);
         ASSERT_TRUE(s.program.Command(kCmdSpiPosLowerRight));
         EXPECT_EQ(s.Conversion().spiImgPosition, 4);
         const int shown = s.Conversion().spiImgSet;
         ASSERT_TRUE(s.program.Command(kCmdSpiImage));
         EXPECT_EQ(s.Conversion().spiImgSet, shown == 0 ? 1 : 0);
     }},
    {"camera commands are not offered, Format Conversion is for the open movie",
     [](Session& s) {
         for (uint32_t id : {kCmdDownload, kCmdSyncing, kCmdAllVideoOn, kCmdControl})
             EXPECT_FALSE(s.Enabled(id)) << id;
         EXPECT_TRUE(s.Enabled(kCmdFormatConversion));
         // A stored-file window is not a recorded-data document.
         EXPECT_FALSE(s.Enabled(kCmdCutoutOff));
     }},
    {"the open format conversion dialog takes the open-limit value and tells it once",
     [](Session& s) {
         CMainFrame& frame = s.program.MainFrame();
         RecordingOpenHost host(s.program.App());
         const auto notices = [] {
             int n = 0;
             for (QWidget* widget : QApplication::topLevelWidgets())
                 n += widget->objectName() == "openLimitNotice" && widget->isVisible();
             return n;
         };
         EXPECT_FALSE(frame.SetConvDlgValue(1)) << "no dialog yet";
         EXPECT_FALSE(host.NoteAutoConversionLimit());
         frame.PollConvDlg();
         ASSERT_TRUE(s.program.Command(kCmdFormatConversion));
         ASSERT_NE(frame.ConvDlg().Get(), nullptr);
         frame.PollConvDlg();
         EXPECT_EQ(notices(), 0) << "nothing noted";
         EXPECT_TRUE(host.NoteAutoConversionLimit());
         frame.PollConvDlg();
         frame.PollConvDlg();
         EXPECT_EQ(notices(), 1);
         frame.ConvDlg().Close();
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         ASSERT_EQ(frame.ConvDlg().Get(), nullptr);
         EXPECT_EQ(notices(), 0) << "the notice goes with its dialog";
         EXPECT_FALSE(frame.SetConvDlgValue(1));
         frame.PollConvDlg();
     }},
    {"T0 dialogs are offered for a stored-file window and checked while shown",
     [](Session& s) {
         for (uint32_t id : {kCmdT0Setting, kCmdT0Reset, kCmdFrameNumberSetting}) {
             EXPECT_TRUE(s.Enabled(id)) << id;
             EXPECT_EQ(s.Check(id), 0) << id;
         }
         ASSERT_TRUE(s.program.Command(kCmdT0Setting));
         EXPECT_EQ(s.Check(kCmdT0Setting), 1);
         EXPECT_EQ(s.Check(kCmdT0Reset), 0);
         ASSERT_TRUE(s.program.Command(kCmdT0Setting));
         EXPECT_EQ(s.Check(kCmdT0Setting), 0) << "the second command hides it";
     }},
    {"main and item toolbars need an open test",
     [](Session& s) {
         EXPECT_FALSE(s.Enabled(kCmdMainToolbar));
         EXPECT_FALSE(s.Enabled(kCmdItemToolbar));
     }},
    {"connect reports that no camera answered",
     [](Session& s) {
         EXPECT_EQ(s.Rule(32826).Text().value_or(""), win::LoadStringText(19));
         ASSERT_TRUE(s.program.Command(kCmdAttachDetach));
         ASSERT_EQ(s.boxes.Asked().size(), 1u);
         EXPECT_EQ(s.boxes.Asked()[0].text,
                   "Camera Connection Failed\n\nNo camera is installed: there is no camera to connect to.");
     }},
    {"a missing snapshot folder is named in the message",
     [](Session& s) {
         s.program.App().OptionStore().Options.Snapshot.DefaultSaveFolder = s.program.Path("no such folder");
         ASSERT_TRUE(s.program.Command(kCmdSnapshotFolder));
         ASSERT_EQ(s.boxes.Asked().size(), 1u);
         EXPECT_EQ(s.boxes.Asked()[0].text,
                   "Selected snapshot distination folder is not found.\n" + s.program.Path("no such folder"));
     }},
    {"auto download disarms",
     [](Session& s) {
         s.program.Settings().sarn.autoDload = 1;
         ASSERT_TRUE(s.program.Command(kCmdAutoDownload));
         EXPECT_EQ(s.program.Settings().sarn.autoDload, 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Commands, MainFrameCommandsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(MainFrameExposureBarsTest, TheBarsHoldTheConverterAndTheThreshold)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program("[OPTION]\nEXPOSURE_COLOR=100\n");
    ASSERT_TRUE(program.Started());
    CMainFrame& frame = program.MainFrame();
    ASSERT_NE(OverExposureBarOf(frame), nullptr);
    ASSERT_NE(ExposureColorBarOf(frame), nullptr);
    EXPECT_EQ(OverExposureThresholdOf(frame), 100u);
    const CExposureColorParam* param = ExposureColorParamOf(frame);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->Table().size(), 256u);
    EXPECT_EQ(param->IniPath(), program.Settings().SettingsPath());
}

} // namespace

namespace {

TEST(StartupServicesTest, TheStartUpLaysOutTheCameraControlsAndEmptiesTheCollectedList)
{
    ui::MessageBoxAnswers boxes;
    program_test::RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::vector<CGuiParam>& table = TheApp()->CamCtrlLayout();
    ASSERT_EQ(table.size(), 83u);
    EXPECT_EQ(table[1].m_nID, 1398);
    EXPECT_TRUE(TheApp()->Collected().Texts().empty());
    // No camera list is kept, so the automatic connection opens nothing
    // and asks nothing.
    EXPECT_EQ(TheApp()->AutoConnectCameras(), 0);
    EXPECT_TRUE(boxes.Asked().empty());
}

} // namespace

TEST(FormatConversionJobs, TakeTheirOutputTypeFromTheDefaultConversionSettings)
{
    AppSettings settings;
    auto& c = settings.conversion;
    c.defConvType = 4;
    c.compStr = "Motion JPEG";
    c.fcc = 0x47504A4D;
    c.quality = 8000;
    c.compKeyFrm = 5;
    c.compBps = 300;
    c.compState = "00FF";
    c.aviFpsScale = 2;
    c.aviFpsRate = 60;
    c.applyMjpeg = 1;
    c.convPps = 250;
    c.applyAvi2 = 1;
    settings.option.convImgWave = 1;
    settings.option.setRecRateAvi = 1;
    const conversion::FCTypeParam type = FromAppDefaults(settings);
    EXPECT_EQ(type.type, 4);
    EXPECT_EQ(type.compStr, "Motion JPEG");
    EXPECT_EQ(type.fourcc, 0x47504A4Du);
    EXPECT_EQ(type.quality, 8000);
    EXPECT_EQ(type.keyFrame, 5);
    EXPECT_EQ(type.bitRate, 300);
    EXPECT_EQ(type.compState, "00FF");
    EXPECT_EQ(type.fpsScale, 2);
    EXPECT_EQ(type.fpsRate, 60);
    EXPECT_EQ(type.softMjpeg, 1);
    EXPECT_EQ(type.convPps, 250);
    EXPECT_EQ(type.avi2, 1);
    EXPECT_EQ(type.waveComposite, 1);
    EXPECT_EQ(type.recRateAvi, 1);
}
