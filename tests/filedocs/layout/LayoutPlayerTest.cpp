// The layout's player steps four panes at different rates while the
// user-interface thread edits the layout's overlays, moves the selection and
// redraws: run under ThreadSanitizer this stays silent, and every layout
// picture the view fetches shows, in its fastest pane, the frame of the
// position published with it.

#include "LayoutFixtures.h"

#include "docview/BNLightPlayThread.h"
#include "docview/PlayerClock.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using layout_test::Docs;
using layout_test::Layout;

uint8_t BlueAt(const Bitmap& picture, win::POINT p) { return picture.row(p.y)[3 * p.x]; }

TEST(LayoutPlayerTest, FourPanesPlayInStepWhileTheInterfaceEditsTheLayout)
{
    SteadyPlayerClock clock;
    BNLightPlayerFactory players(clock, 50);
    CBNLightDoc::SetPlayerFactory(&players);
    Layout layout(Docs({{1000, 0, 1999}, {500, 0, 999}, {250, 100, 499}, {30, 0, 59}}), 4, {0, 0, 640, 480});
    auto window = std::make_shared<ui::MessageQueue>();
    layout.doc.SetFrameTarget(window);
    auto viewQueue = std::make_shared<ui::MessageQueue>();
    auto signal = std::make_shared<ui::FrameChangedSignal>(viewQueue, 1);
    layout.doc.AddFrameReceiver(signal, true);
    layout.doc.SetCurFrame(BlockFrame(0, 0));
    const win::POINT centre = [&] {
        const PixelRect r = layout.doc.GetImageLayout().GetImageRect(0);
        return win::POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }();
    layout.doc.SetLoopPlay(1);
    layout.doc.SetPlayRateLabel("1000");
    layout.doc.StartPlayer();
    struct StopFirst {
        CThumbnailDoc& doc;
        ~StopFirst()
        {
            doc.OnCloseDocument();
            CBNLightDoc::SetPlayerFactory(nullptr);
        }
    } stopFirst{layout.doc};
    layout.doc.Play();

    int presented = 0;
    int torn = 0;
    int edits = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (presented < 60 && std::chrono::steady_clock::now() < until) {
        {
            auto lock = layout.doc.LockPicture();
            OverlayList* list = layout.doc.GetPaneOverlayList(edits % 4);
            auto note = std::make_unique<COverlayRect>("MANUAL_ANNOTATION");
            note->shape = OverlayShape(win::POINT{5 + edits % 20, 5}, 10, 10, 0);
            list->Add(std::move(note));
            if (list->GetCount() > 12)
                list->RemoveAt(list->GetCount() - 1, 1);
        }
        layout.doc.SetPaneSelection(edits % 2 == 0);
        layout.doc.SetSelectedPane(edits % 4);
        ++edits;
        if (viewQueue->Take().empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        const uint64_t number = signal->Take();
        const ShownPicturePtr shown = layout.doc.GetShownPicture();
        if (shown->image && shown->image->width() == 640) {
            ++presented;
            if (BlueAt(*shown->image, centre) != layout_test::PaneDoc::FrameBlue(shown->position.frame))
                ++torn;
        }
        signal->MarkPresented(number);
        window->Take();
    }
    layout.doc.Stop();
    layout.doc.StopPlayer();
    EXPECT_GE(presented, 3);
    EXPECT_EQ(torn, 0);
    // After the player: the panes stand where the layout's last position puts them.
    const BlockFrame last = layout.doc.GetCurFrame();
    EXPECT_EQ(layout.panes[0]->GetCurFrame(), last);
}

} // namespace
