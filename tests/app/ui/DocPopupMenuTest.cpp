// A document's popup menu in the running program: a right click on a stored
// movie's picture shows the document's menu, greyed where the document says,
// and the item chosen runs its command; the zoom tool keeps the right button
// for zooming out.

#include "RunningProgram.h"

#include "app/ui/DocumentLayer.h"
#include "app/ui/MainFrame.h"
#include "docview/BNLightDoc.h"
#include "docview/ui/BNLightView.h"
#include "platform/ui/ChildFrameBase.h"

#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using program_test::RunningProgram;

struct Shown {
    std::vector<std::string> texts; // "-" for a separator, "~" before a greyed item
    bool opened = false;
};

// Right-clicks the view's picture; when a popup opens, notes its items and
// presses the keys (Escape closes it).
Shown RightClick(CBNLightView& view, const std::vector<Qt::Key>& keys)
{
    Shown shown;
    QTimer::singleShot(0, [&shown, keys] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown.opened = true;
        for (const QAction* action : menu->actions())
            shown.texts.push_back(action->isSeparator() ? "-"
                                                        : (action->isEnabled() ? "" : "~") + action->text().toStdString());
        for (Qt::Key key : keys)
            QTest::keyClick(menu, key);
    });
    QWidget* port = view.viewport();
    const QPoint at(port->width() / 2, port->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, port->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(port, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, port->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(port, &release);
    QCoreApplication::processEvents();
    return shown;
}

TEST(DocPopupMenu, ARightClickOnAMovieShowsItsMenuAndTheChosenItemActs)
{
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    sample::AviOptions movie;
    movie.width = 64;
    movie.height = 48;
    movie.frames = 10;
    ASSERT_TRUE(sample::WriteAvi(program.Path("m.avi"), movie));
    ASSERT_TRUE(program.Documents().OpenDocumentFile(program.Path("m.avi")));
    ASSERT_NE(program.ActiveFrame(), nullptr);
    QCoreApplication::processEvents();
    auto* view = program.ActiveFrame()->findChild<CBNLightView*>();
    ASSERT_NE(view, nullptr);

    // A movie is no picture sequence: its conversion-setting item is greyed.
    const Shown escaped = RightClick(*view, {Qt::Key_Escape});
    ASSERT_TRUE(escaped.opened);
    EXPECT_EQ(escaped.texts, (std::vector<std::string>{"&Close", "Open Related Zwf...", "~Outoput ConvSetting file",
                                                       "-", "P&roperty..."}));
    EXPECT_EQ(program.Documents().OpenDocuments().size(), 1u) << "a menu closed without a choice does nothing";

    // The zoom tool zooms out with the right button and shows no menu.
    view->toolMode = CPosInView::ToolZoom;
    EXPECT_FALSE(RightClick(*view, {Qt::Key_Escape}).opened);
    view->toolMode = CPosInView::ToolPointer;

    // "Close", the first item, closes the document's window.
    const Shown closed = RightClick(*view, {Qt::Key_Down, Qt::Key_Return});
    ASSERT_TRUE(closed.opened);
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(program.Documents().OpenDocuments().empty());
    EXPECT_TRUE(program.MainFrame().MdiArea()->subWindowList().isEmpty());
}

} // namespace
