// The camera view's context menu on the right button: when it opens, which
// popup of menu 473 it shows and what it checks.

#include "CameraFrameFixture.h"

#include "camera/docs/CameraViewMenu.h"
#include "camera/docs/SplitDisplayMenu.h"
#include "camera/docs/ui/CDevCtrlView.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/TempDir.h"

#include <QImage>
#include <QMenu>

namespace {

using namespace camframetest;

// The view, answering its popup itself: it records the items and checks.
class WatchedView : public CDevCtrlView {
public:
    using CDevCtrlView::CDevCtrlView;
    int shown = 0;
    std::vector<std::string> items;
    std::set<uint32_t> checked;

protected:
    uint32_t TrackContextMenu(QMenu& popup, const QPoint&) override
    {
        ++shown;
        items.clear();
        checked.clear();
        Collect(popup);
        return 0;
    }

private:
    void Collect(const QMenu& menu)
    {
        for (QAction* action : menu.actions()) {
            if (action->menu())
                Collect(*action->menu());
            else if (!action->isSeparator()) {
                items.push_back(action->text().toStdString());
                if (action->isChecked())
                    checked.insert(action->data().toUInt());
            }
        }
    }
};

class CameraView : public testing::Test {
protected:
    void SetUp() override
    {
        doc.SetStatusText("READY");
        view = std::make_unique<WatchedView>(&doc, nullptr);
        view->resize(200, 150);
        view->show();
    }
    void RightClick() { QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(50, 50)); }

    Log log;
    ScriptedCameraDoc doc{log};
    std::unique_ptr<WatchedView> view;
};

TEST_F(CameraView, ImagePopupWithTheDocumentsChecks)
{
    doc.SetExposureDisplay(1);
    RightClick();
    ASSERT_EQ(view->shown, 1);
    ASSERT_FALSE(view->items.empty());
    EXPECT_EQ(view->items.front(), "Original");
    EXPECT_EQ(view->items.back(), "Width");
    // Over exposure, and the width as the fit direction (no composite).
    EXPECT_EQ(view->checked, (std::set<uint32_t>{33105, 33070}));
}

TEST_F(CameraView, NoMenuInZoomSelectionOrWhileTheCameraIsBusy)
{
    struct Case {
        const char* status;
        bool shown;
    };
    for (const Case& c : {Case{"WAIT", false}, Case{"PLAY", false}, Case{"LOOP", false}, Case{"VIEW", true},
                          Case{"ARM", true}, Case{"REC", true}, Case{"PAUSE", true}, Case{"Detached", false}}) {
        SCOPED_TRACE(c.status);
        view->shown = 0;
        doc.SetStatusText(c.status);
        RightClick();
        EXPECT_EQ(view->shown, c.shown ? 1 : 0);
    }
    EXPECT_FALSE(CameraContextMenuAllowed(1, false, "READY"));
    EXPECT_FALSE(CameraContextMenuAllowed(0, true, "READY"));
    EXPECT_TRUE(CameraContextMenuAllowed(2, false, "READY"));
}

TEST(CameraViewMenu, OnlyTheImagePopupBelongsToTheCameraViews)
{
    EXPECT_TRUE(CameraViewPopup(0).empty());
    EXPECT_FALSE(CameraViewPopup(kCameraImagePopup).empty());
    // The BZ5 head models' popup: the same items, then "Split Display".
    const PopupMenu bz5 = CameraViewPopup(kBz5LiveImagePopup);
    ASSERT_EQ(bz5.size(), CameraViewPopup(kCameraImagePopup).size() + 2);
    EXPECT_TRUE(bz5[kSplitDisplaySubmenuPos - 1].IsSeparator());
    ASSERT_TRUE(bz5[kSplitDisplaySubmenuPos].IsSubMenu());
    std::vector<uint32_t> split;
    for (const PopupMenuItem& item : bz5[kSplitDisplaySubmenuPos].items)
        split.push_back(item.id);
    EXPECT_EQ(split, (std::vector<uint32_t>{33139, 33140, 33141, 33142}));
    EXPECT_EQ(CameraContextMenuChecks(0, true, true), (std::set<uint32_t>{33104, 33067, 33069}));
    EXPECT_EQ(CameraContextMenuChecks(2, false, false), (std::set<uint32_t>{33106, 33070}));
    EXPECT_EQ(CameraContextMenuChecks(5, false, true), (std::set<uint32_t>{33069}));
}


// The composite-picture commands: the view passes them on to its camera
// frame, which switches the document's composite display and fit.
class CompositeCommands : public CameraFrame {};

TEST_F(CompositeCommands, ViewAndFrameSwitchTheDocumentsComposite)
{
    Open();
    CDevCtlDoc* camera = cameraFrame->GetActiveDocument();
    ASSERT_NE(camera, nullptr);
    WatchedView view(camera, nullptr, {}, cameraFrame);
    ASSERT_EQ(view.GetCameraFrame(), cameraFrame);
    struct Case {
        ui::CommandTarget* target;
        uint32_t id;
        bool on;
        bool fitHeight;
    };
    const Case cases[] = {
        {&view, 33067, true, false},         {&view, 33069, true, true},          {cameraFrame, 33070, true, false},
        {cameraFrame, 33067, false, false}, {cameraFrame, 33069, false, true}, {&view, 33070, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(c.target->OnCommand(c.id));
        EXPECT_EQ(camera->IsCompositeOn(), c.on);
        EXPECT_EQ(camera->IsCompositeFitHeight(), c.fitHeight);
    }
    WatchedView loose(camera, nullptr);
    EXPECT_EQ(loose.GetCameraFrame(), nullptr);
    EXPECT_TRUE(loose.OnCommand(33067)) << "outside a frame the command does nothing";
    EXPECT_FALSE(camera->IsCompositeOn());
}

// The composite picture's file: the dialog opens (in the current picture's
// folder) without a word; a picture that reads becomes the document's; one
// that does not is reported and changes nothing, and a cancelled dialog
// changes nothing either.
TEST_F(CompositeCommands, TheChosenPictureBecomesTheCompositeFile)
{
    testing_support::TempDir dir;
    const std::string picture = (dir.path() / "still.bmp").string();
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(QString::fromStdString(picture), "BMP"));
    const std::string broken = dir.write("broken.bmp", "not a picture").string();
    Open();
    CDevCtlDoc* camera = cameraFrame->GetActiveDocument();
    ASSERT_NE(camera, nullptr);
    const std::string before = (dir.path() / "before.bmp").string();
    camera->SetCompositeFile(before);

    struct Case {
        std::string chosen; // empty: the dialog is cancelled
        std::string kept;
        size_t messages;
    };
    const Case cases[] = {{"", before, 0}, {broken, before, 1}, {picture, picture, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Cancel ends a refusal of the dialog's folder, were one asked.
        ui::MessageBoxAnswers boxes{ui::IDCANCEL};
        AnswerNextFileDialog(c.chosen);
        ASSERT_TRUE(cameraFrame->OnCommand(33068));
        EXPECT_EQ(camera->TableEntry().ImagePath, c.kept);
        EXPECT_EQ(boxes.Asked().size(), c.messages);
    }
}

} // namespace
