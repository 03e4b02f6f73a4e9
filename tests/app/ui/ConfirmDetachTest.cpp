// Closing the main window while a camera holds recordings that were not
// saved: the user is asked once, names and segments listed; Cancel keeps the
// window (and the cameras), OK lets it go, also when an open test defers the
// close. Control > Attach / Detach connects while no camera is connected and
// otherwise detaches after the same question.

#include "RunningProgram.h"

#include "camera/bar/CSarnBar.h"
#include "camera/docs/CameraDocSource.h"
#include "platform/ui/CommandRouter.h"
#include "camera/docs/TestCameraDoc.h"
#include "docview/CameraMenuCommandIds.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include "SampleRecordings.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <memory>

namespace {

using program_test::RunningProgram;

class Cameras : public CameraDocSource {
public:
    std::vector<std::shared_ptr<CDevCtlDoc>> docs;
    std::vector<std::shared_ptr<CDevCtlDoc>> AllCameraDocs() const override { return docs; }
};

// A connected camera whose segments `unsaved` hold recordings not yet saved.
class Camera : public camdoctest::TestCameraDoc {
public:
    Camera(const std::string& name, const std::vector<int32_t>& unsaved)
    {
        TableEntry().Nickname = name;
        connected = true;
        for (int32_t s : unsaved) {
            segment = s;
            SetSegmentState(1);
        }
    }
    int32_t GetCurrentSegment() override { return segment; }
    int32_t segment = 1;
};

struct DetachCase {
    const char* name;
    std::vector<std::vector<int32_t>> unsaved; // per camera
    int answer;
    bool testOpen;
    const char* lines; // the cameras the question lists; empty: no question
    bool closes;
};

class ConfirmDetach : public testing::TestWithParam<DetachCase> {};

TEST_P(ConfirmDetach, TheCloseAsksOnceForUnsavedRecordingsAndCancelKeepsTheWindow)
{
    const DetachCase& c = GetParam();
    ui::MessageBoxAnswers boxes{c.answer};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    auto cameras = std::make_shared<Cameras>();
    for (size_t k = 0; k < c.unsaved.size(); ++k)
        cameras->docs.push_back(std::make_shared<Camera>("cam" + std::to_string(k + 1), c.unsaved[k]));
    InstallCameraDocSource(cameras);
    if (c.testOpen) {
        const std::string folder = program.Path("Test_D");
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(sample::WriteAvi(folder + "/a.avi", sample::AviOptions{}));
        ASSERT_EQ(program.Tests().OpenTestFolder(1, folder, -1), 1);
        QCoreApplication::processEvents();
    }
    program.MainFrame().close();
    // A close that goes through may end the open test's documents first:
    // waited for however long that takes. The events it posted are then
    // given a while, in which a second question would come.
    if (c.closes)
        EXPECT_TRUE(QTest::qWaitFor([&] { return !program.MainFrame().isVisible(); }, testing_support::kNoDeadline));
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
    InstallCameraDocSource(nullptr);
    if (std::string(c.lines).empty()) {
        EXPECT_TRUE(boxes.Asked().empty());
    } else {
        ASSERT_EQ(boxes.Asked().size(), 1u) << "asked once";
        EXPECT_EQ(boxes.Asked()[0].text,
                  win::FormatString(win::LoadStringText(IDS_DETACH_UNSAVED_DATA).c_str(), c.lines));
    }
    EXPECT_EQ(program.MainFrame().isVisible(), !c.closes);
}

const DetachCase kDetachCases[] = {
    {"NoCamera", {}, ui::IDCANCEL, false, "", true},
    {"AllSaved", {{}}, ui::IDCANCEL, false, "", true},
    {"UnsavedCancelled", {{2, 3}}, ui::IDCANCEL, false, "cam1,unsaved segments 2,3\n", false},
    {"UnsavedConfirmed", {{1}, {}, {4}}, ui::IDOK, false, "cam1,unsaved segments 1\ncam3,unsaved segments 4\n",
     true},
    {"UnsavedConfirmedWithATestOpen", {{1}}, ui::IDOK, true, "cam1,unsaved segments 1\n", true},
    {"UnsavedCancelledWithATestOpen", {{1}}, ui::IDCANCEL, true, "cam1,unsaved segments 1\n", false},
};

INSTANTIATE_TEST_SUITE_P(Cameras, ConfirmDetach, testing::ValuesIn(kDetachCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With a camera connected the item reads "Disconnect", and the command asks
// about the unsaved recordings before the cameras let their data go (the
// unconnected case, which connects, is a row of the main frame's commands).
TEST(AttachDetach, AConnectedCameraIsDetachedOnlyAfterTheUnsavedQuestion)
{
    ui::MessageBoxAnswers boxes{ui::IDCANCEL};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    auto cameras = std::make_shared<Cameras>();
    cameras->docs.push_back(std::make_shared<Camera>("cam1", std::vector<int32_t>{2}));
    InstallCameraDocSource(cameras);
    CSarnBar& bar = program.MainFrame().SarnBar();
    bar.Family(camerabar::kFamilyV5).Nodes = 1;
    program.MainFrame().Router().UpdateAction(kCmdAttachDetach);
    QAction* action = program.MainFrame().Router().FindAction(kCmdAttachDetach);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), win::LoadStringText(IDS_DISCONNECT_TEXT));
    EXPECT_TRUE(program.Command(kCmdAttachDetach));
    QCoreApplication::processEvents();
    bar.Family(camerabar::kFamilyV5).Nodes = 0;
    InstallCameraDocSource(nullptr);
    ASSERT_EQ(boxes.Asked().size(), 1u) << "asked, and no connection started";
    EXPECT_EQ(boxes.Asked()[0].text,
              win::FormatString(win::LoadStringText(IDS_DETACH_UNSAVED_DATA).c_str(), "cam1,unsaved segments 2\n"));
}

// A detach confirmed through the command leaves the next close to ask again.
TEST(AttachDetach, AConfirmedDetachDoesNotAnswerTheNextClose)
{
    ui::MessageBoxAnswers boxes{ui::IDOK, ui::IDCANCEL};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    auto cameras = std::make_shared<Cameras>();
    cameras->docs.push_back(std::make_shared<Camera>("cam1", std::vector<int32_t>{2}));
    InstallCameraDocSource(cameras);
    CSarnBar& bar = program.MainFrame().SarnBar();
    bar.Family(camerabar::kFamilyV5).Nodes = 1;
    EXPECT_TRUE(program.Command(kCmdAttachDetach));
    QCoreApplication::processEvents();
    bar.Family(camerabar::kFamilyV5).Nodes = 0;
    program.MainFrame().close();
    QCoreApplication::processEvents();
    InstallCameraDocSource(nullptr);
    EXPECT_EQ(boxes.Asked().size(), 2u) << "the close asked too";
    EXPECT_TRUE(program.MainFrame().isVisible()) << "and Cancel kept the window";
}

} // namespace
