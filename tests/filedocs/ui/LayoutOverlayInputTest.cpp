// The layout view's annotation popup, Delete key and double-click on the
// overlays of a pane, as a user meets them: which commands the popup offers
// for which object, what they do to the pane's stacking order, and the
// annotation editor opened on an existing box.

#include "filedocs/layout/LayoutFixtures.h"

#include "filedocs/LayoutOverlayEdits.h"
#include "filedocs/ThumbnailOverlayHost.h"
#include "filedocs/ui/LayoutOverlayInput.h"
#include "filedocs/ui/ThumbnailView.h"
#include "overlay/AnnotationItem.h"
#include "overlay/MeasurementOverlays.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"
#include "overlay/ui/AnnotationEditorDialog.h"
#include "support/NoDeadline.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using layout_test::Layout;

std::vector<std::unique_ptr<layout_test::PaneDoc>> OnePane()
{
    std::vector<std::unique_ptr<layout_test::PaneDoc>> docs;
    docs.push_back(std::make_unique<layout_test::PaneDoc>(1000, 0, 99, 640, 480));
    return docs;
}

// A one-pane layout in its view, with the overlays' host installed as the
// layout window installs it.
struct Shown {
    Shown() : layout(OnePane(), 1, {0, 0, 640, 480}), host(&layout.doc), view(&layout.doc, nullptr)
    {
        previous = SetOverlayHost(&host);
        view.resize(640, 480);
        view.show();
        // Laid out once the window system has shown it, however long that takes.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view, testing_support::kNoDeadline));
        layout.doc.SetCurFrame(BlockFrame(0, 10));
    }
    ~Shown() { SetOverlayHost(previous); }

    const OverlayList& List() const { return *layout.doc.GetPaneOverlayList(0); }
    LayoutOverlayInput& Input() { return *view.findChild<LayoutOverlayInput*>(); }

    // A box labelled by its text; a user's annotation, or a box the user may
    // select but not delete (a measurement point's box, taken here as one
    // the pointer reaches, as the image overlay's areas are). Boxes lie side
    // by side.
    COverlayRect* Add(const std::string& label, bool measurement = false)
    {
        AnnotationItem item;
        item.X = 20 + 90 * static_cast<int>(labels.size());
        item.Y = 40;
        item.Width = 60;
        item.Height = 40;
        item.Text = label;
        std::unique_ptr<COverlayRect> box = measurement ? MakePointOverlay(1, 0x00FF00, true)
                                                        : CreateAnnotationOverlay(item, kManualAnnotationName);
        if (measurement) {
            ApplyAnnotationToOverlay(box.get(), item);
            box->interactive = 1; // drawn beside its point, it is left alone by the pointer otherwise
        }
        COverlayRect* added = box.get();
        added->visible = 1;
        if (!measurement)
            added->deletable = 1;
        layout.doc.EditPaneOverlayList(0)->Add(std::move(box));
        labels[added] = label;
        return added;
    }
    // The view point at the middle of a box.
    QPoint Centre(const COverlayRect* box) const
    {
        const win::POINT offset = layout.doc.GetImageLayout().GetCellOffset(0);
        const win::POINT tl = box->shape.GetTopLeft();
        return {offset.x + tl.x + 30, offset.y + tl.y + 20};
    }
    // The labels of the list's part above the marker, bottom to top.
    std::string UserOrder()
    {
        auto lock = layout.doc.LockPicture();
        std::string order;
        const int s = List().FindIndex(kPartitionSplitterName);
        for (int i = s + 1; i < List().GetCount(); ++i)
            order += labels[List().GetAt(i)];
        return order;
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                          Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void Click(QPoint at)
    {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }
    void Key(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
    }

    Layout layout;
    ThumbnailOverlayHost host;
    OverlayHost* previous = nullptr;
    CThumbnailView view;
    std::map<const COverlayObject*, std::string> labels;
};

QAction* ActionOf(QMenu& menu, uint32_t id)
{
    for (QAction* action : menu.actions())
        if (action->data().toUInt() == id)
            return action;
    return nullptr;
}

// Runs `step` on the popup or modal dialog once it is up.
void WhenUp(std::function<bool()> step)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        if (step())
            timer->deleteLater();
    });
    timer->start();
}

struct PopupCase {
    const char* name;
    const char* layers; // bottom to top above the marker: A and B annotations, M a measurement box
    char target;
    uint32_t command;
    bool enabled;
    const char* orderAfter;
};

class PopupTable : public ::testing::TestWithParam<PopupCase> {};

TEST_P(PopupTable, CommandsAreOfferedWhereTheyActAndRestackThePane)
{
    const PopupCase& c = GetParam();
    Shown shown;
    std::map<char, COverlayRect*> boxes;
    for (const char* k = c.layers; *k; ++k)
        boxes[*k] = shown.Add(std::string(1, *k), *k == 'M');

    const LayoutOverlayTarget target = shown.Input().ContextAt(shown.Centre(boxes[c.target]));
    ASSERT_EQ(target.object, boxes[c.target]);
    // The right-click selects the object alone.
    for (const auto& [label, box] : boxes)
        EXPECT_EQ(box->selected != 0, label == c.target) << label;

    QMenu menu;
    shown.Input().BuildMenu(menu, target);
    QAction* action = ActionOf(menu, c.command);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->isEnabled(), c.enabled);
    shown.Input().RunCommand(c.command, target);
    EXPECT_EQ(shown.UserOrder(), c.orderAfter);
}

INSTANTIATE_TEST_SUITE_P(
    LayoutOverlayInputTest, PopupTable,
    ::testing::Values(PopupCase{"DeleteAnAnnotation", "AB", 'A', kCmdOverlayDelete, true, "B"},
                      PopupCase{"DeleteTheOnlyOne", "A", 'A', kCmdOverlayDelete, true, ""},
                      PopupCase{"BottomToFront", "AB", 'A', kCmdOverlayToFront, true, "BA"},
                      PopupCase{"BottomForward", "ABM", 'A', kCmdOverlayForward, true, "BAM"},
                      PopupCase{"BottomBackwardStays", "AB", 'A', kCmdOverlayBackward, false, "AB"},
                      PopupCase{"BottomToBackStays", "AB", 'A', kCmdOverlayToBack, false, "AB"},
                      PopupCase{"TopToFrontStays", "AB", 'B', kCmdOverlayToFront, false, "AB"},
                      PopupCase{"TopForwardStays", "AB", 'B', kCmdOverlayForward, false, "AB"},
                      PopupCase{"TopBackward", "AB", 'B', kCmdOverlayBackward, true, "BA"},
                      PopupCase{"TopToBack", "MAB", 'B', kCmdOverlayToBack, true, "BMA"},
                      PopupCase{"MiddleBackward", "ABM", 'B', kCmdOverlayBackward, true, "BAM"},
                      PopupCase{"MeasurementNotDeleted", "AM", 'M', kCmdOverlayDelete, false, "AM"},
                      PopupCase{"MeasurementNotRestacked", "MA", 'M', kCmdOverlayToFront, false, "MA"},
                      PopupCase{"MeasurementNotEdited", "M", 'M', kCmdOverlayEdit, false, "M"}),
    [](const ::testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

TEST(LayoutOverlayInputTest, ARightClickOnAnAnnotationOpensItsPopupAndDeleteTakesItAway)
{
    Shown shown;
    COverlayRect* a = shown.Add("A");
    shown.Add("B");
    bool offered = false;
    WhenUp([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        QAction* del = ActionOf(*menu, kCmdOverlayDelete);
        offered = del && del->isEnabled() && ActionOf(*menu, kCmdOverlayEdit)->isEnabled();
        menu->setActiveAction(del);
        QTest::keyClick(menu, Qt::Key_Return);
        return true;
    });
    shown.Mouse(QEvent::MouseButtonPress, shown.Centre(a), Qt::RightButton);
    EXPECT_TRUE(offered);
    EXPECT_EQ(shown.UserOrder(), "B");
}

TEST(LayoutOverlayInputTest, ARightClickBesideEveryAnnotationClearsTheSelectionAndLeavesThePanePopup)
{
    Shown shown;
    COverlayRect* a = shown.Add("A");
    shown.Click(shown.Centre(a));
    ASSERT_TRUE(a->selected);
    const QPoint empty(600, 400);
    EXPECT_FALSE(shown.Input().ContextAt(empty));
    EXPECT_FALSE(a->selected);
}

TEST(LayoutOverlayInputTest, TheDeleteKeyDeletesTheSelectedOverlayOnlyWhenTheUserMay)
{
    Shown shown;
    COverlayRect* a = shown.Add("A");
    COverlayRect* m = shown.Add("M", true);
    shown.Add("B");
    shown.Click(shown.Centre(m));
    ASSERT_TRUE(m->selected);
    shown.Key(Qt::Key_Delete);
    EXPECT_EQ(shown.UserOrder(), "AMB");
    shown.Click(shown.Centre(a));
    ASSERT_TRUE(a->selected);
    shown.Key(Qt::Key_Delete);
    EXPECT_EQ(shown.UserOrder(), "MB");
    // Nothing selected: nothing goes.
    shown.Key(Qt::Key_Delete);
    EXPECT_EQ(shown.UserOrder(), "MB");
}

// The editor as a double-click opens it on a box; `answer` fills it and
// says OK (true) or Cancel.
struct EditorRun {
    bool existing = false;
    bool positionEnabled = false;
    QString shownText;
};

EditorRun DoubleClickAndAnswer(Shown& shown, const COverlayRect* box,
                               const std::function<bool(CAnnotationEditorDialog&)>& answer)
{
    EditorRun run;
    WhenUp([&] {
        auto* editor = qobject_cast<CAnnotationEditorDialog*>(QApplication::activeModalWidget());
        if (!editor || !editor->isVisible())
            return false;
        run.existing = editor->EditsExistingItem;
        run.positionEnabled = editor->ControlAs<QLineEdit>(CAnnotationEditorDialog::kX)->isEnabled();
        run.shownText = editor->ControlAs<QPlainTextEdit>(CAnnotationEditorDialog::kText)->toPlainText();
        if (answer(*editor))
            editor->accept();
        else
            editor->reject();
        return true;
    });
    shown.Mouse(QEvent::MouseButtonPress, shown.Centre(box), Qt::LeftButton);
    shown.Mouse(QEvent::MouseButtonRelease, shown.Centre(box), Qt::LeftButton);
    shown.Mouse(QEvent::MouseButtonDblClick, shown.Centre(box), Qt::LeftButton);
    shown.Mouse(QEvent::MouseButtonRelease, shown.Centre(box), Qt::LeftButton);
    return run;
}

TEST(LayoutOverlayInputTest, ADoubleClickEditsTheAnnotationInPlaceOnOkAndCancelLeavesIt)
{
    Shown shown;
    COverlayRect* a = shown.Add("A");
    shown.Add("B");
    // The user dragged the box since it was made: the editor shows it where it is.
    a->shape.Assign(OverlayShape(win::POINT{30, 50}, 60, 40, 0));

    const EditorRun cancelled = DoubleClickAndAnswer(shown, a, [](CAnnotationEditorDialog& editor) {
        editor.ControlAs<QPlainTextEdit>(CAnnotationEditorDialog::kText)->setPlainText("changed");
        return false;
    });
    EXPECT_TRUE(cancelled.existing);
    EXPECT_EQ(cancelled.shownText, "A");
    EXPECT_EQ(a->text, "A");

    const EditorRun accepted = DoubleClickAndAnswer(shown, a, [](CAnnotationEditorDialog& editor) {
        editor.ControlAs<QPlainTextEdit>(CAnnotationEditorDialog::kText)->setPlainText("edited");
        return true;
    });
    EXPECT_TRUE(accepted.positionEnabled);
    // The same object, in its place in the stack, at the place it was dragged to.
    EXPECT_EQ(a->text, "edited");
    EXPECT_EQ(shown.UserOrder(), "AB");
    EXPECT_EQ(a->shape.GetTopLeft().x, 30);
    EXPECT_EQ(a->shape.GetTopLeft().y, 50);
    EXPECT_NE(a->key.find("edited"), std::string::npos);
}

TEST(LayoutOverlayInputTest, ABoxThatMayNotBeResizedOpensWithItsGeometryLocked)
{
    Shown shown;
    COverlayRect* a = shown.Add("A");
    a->resizable = 0;
    const EditorRun run = DoubleClickAndAnswer(shown, a, [](CAnnotationEditorDialog&) { return true; });
    EXPECT_TRUE(run.existing);
    EXPECT_FALSE(run.positionEnabled);
}

TEST(LayoutOverlayInputTest, ALayoutChangeClearsTheSelection)
{
    Shown shown;
    COverlayRect* a = shown.Add("A");
    shown.Click(shown.Centre(a));
    ASSERT_TRUE(a->selected);
    shown.layout.doc.StopPanesAndRebuild();
    EXPECT_FALSE(a->selected);
}

} // namespace
