// The fifth-generation camera view drawn offscreen over a live image from
// the simulated camera: the centre mark, the zoom label and the readout
// outline at known pixels, and the BZ views' "1st"/"2nd" check marks.

#include "camera/docs/CBZ8Doc.h"
#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraViewMenu.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/ui/CBZ8View.h"
#include "formats/Bitmap.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>

#include <memory>

namespace {

class OverlayHost : public CameraDocHost {
public:
    bool LiveZoomLabelEnabled() const override { return zoomLabel; }
    bool zoomLabel = false;
};

// The live record: area 640 x 480 shown whole at scale 1, the marker at
// (100, 50).
constexpr const char* kLiveRecord = "L,0,5,0,640,480,0,0,65536,65536,100,50";

template <class View>
struct DrawnView {
    DrawnView()
    {
        sim.doc.SetHost(host);
        sim.doc.SetStatusText("VIEW");
        sim.doc.SetLiveInfoText(kLiveRecord);
        sim.camera->SetText(2503, "320x240");
        view = std::make_unique<View>(&sim.doc, nullptr);
        view->resize(700, 540);
        view->Reticle().reticleColor = 0x00FF00; // green
        view->SetDisplayImage(std::make_shared<Bitmap>(640, 480, 24));
        view->show();
    }
    QImage Grab() { return view->viewport()->grab().toImage(); }
    QColor At(const QImage& image, win::POINT imagePoint)
    {
        const win::POINT c = view->Control().ImageToClient(imagePoint, true);
        return image.pixelColor(c.x, c.y);
    }

    camdoctest::SimulatedV5Camera sim;
    std::shared_ptr<OverlayHost> host = std::make_shared<OverlayHost>();
    std::unique_ptr<View> view;
};

TEST(SarnV5ViewOverlay, CentreMarkCrossesTheMarkerOfTheLiveRecord)
{
    DrawnView<CSarnV5View> drawn;
    QImage image = drawn.Grab();
    EXPECT_EQ(drawn.At(image, {100, 300}), QColor(Qt::black)) << "no mark while the reticle is off";
    drawn.sim.doc.SetReticleOn(true);
    image = drawn.Grab();
    EXPECT_EQ(drawn.At(image, {100, 300}), QColor(0, 255, 0)) << "the vertical line through x = 100";
    EXPECT_EQ(drawn.At(image, {400, 50}), QColor(0, 255, 0)) << "the horizontal line through y = 50";
    EXPECT_EQ(drawn.At(image, {101, 300}), QColor(Qt::black));
    EXPECT_EQ(drawn.At(image, {400, 51}), QColor(Qt::black));
    EXPECT_EQ(drawn.view->GetMarkerPosition(), (win::POINT{100, 50}));
}

TEST(SarnV5ViewOverlay, ZoomLabelAtTheImageOrigin)
{
    DrawnView<CSarnV5View> drawn;
    EXPECT_EQ(drawn.At(drawn.Grab(), {5, 5}), QColor(Qt::black));
    drawn.host->zoomLabel = true;
    const uint32_t back = drawn.host->LiveZoomBackColour();
    EXPECT_EQ(drawn.At(drawn.Grab(), {5, 5}), QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF));
}

TEST(SarnV5ViewOverlay, ReadoutOutlineAroundTheRecordingFrame)
{
    DrawnView<CSarnV5View> drawn;
    // The 320 x 240 frame centred in the 640 x 480 area: (160, 120) to (479, 359).
    EXPECT_EQ(drawn.At(drawn.Grab(), {160, 200}), QColor(Qt::black)) << "without the readout switch";
    drawn.sim.camera->SetText(1097, "ON");
    const QImage image = drawn.Grab();
    for (const win::POINT p : {win::POINT{160, 200}, {479, 200}, {300, 120}, {300, 359}})
        EXPECT_EQ(drawn.At(image, p), QColor(Qt::red)) << p.x << "," << p.y;
    for (const win::POINT p : {win::POINT{161, 200}, {478, 200}, {300, 121}, {300, 358}, {159, 200}})
        EXPECT_EQ(drawn.At(image, p), QColor(Qt::black)) << p.x << "," << p.y;
    drawn.sim.doc.SetStatusText("READY");
    EXPECT_EQ(drawn.At(drawn.Grab(), {160, 200}), QColor(Qt::black)) << "only in VIEW";
}

TEST(SarnV5ViewOverlay, OfflineNothingIsDrawn)
{
    DrawnView<CSarnV5View> drawn;
    drawn.sim.doc.SetReticleOn(true);
    drawn.host->zoomLabel = true;
    drawn.sim.camera->SetConnected(false);
    const QImage image = drawn.Grab();
    for (const win::POINT p : {win::POINT{100, 300}, {5, 5}})
        EXPECT_EQ(drawn.At(image, p), QColor(Qt::black));
}

// The BZ view, answering its popup itself.
template <class Base>
class PopupView : public Base {
public:
    using Base::Base;
    std::set<uint32_t> checked;
    void Show()
    {
        QMenu popup;
        for (const PopupMenuItem& item : CameraViewPopup(this->GetContextMenuIndex())) {
            if (item.IsSeparator() || item.IsSubMenu())
                continue;
            QAction* action = popup.addAction(QString::fromStdString(item.text));
            action->setData(item.id);
            action->setCheckable(true);
        }
        this->AdjustContextMenu(popup);
        checked.clear();
        for (QAction* action : popup.actions())
            if (action->isChecked())
                checked.insert(action->data().toUInt());
    }
};

TEST(BzViews, PairImageChecksFollowTheDocument)
{
    camdoctest::SimulatedCameraOf<CBZ8Doc> sim("2077 1\n");
    PopupView<CBZ8View> view(&sim.doc, nullptr);
    EXPECT_EQ(view.GetContextMenuIndex(), kBz8LiveImagePopup);
    view.Show();
    EXPECT_EQ(view.checked, std::set<uint32_t>{kCmdImage1stItem}) << "the first image initially";
    sim.doc.SetRecImageSel("2nd");
    view.Show();
    EXPECT_EQ(view.checked, std::set<uint32_t>{kCmdImage2ndItem});
}

TEST(BzViews, BzTwoAndPzViewsAreBz8Views)
{
    CBZ2View bz2(nullptr, nullptr);
    CPZ1View pz(nullptr, nullptr);
    CBZ5View bz5(nullptr, nullptr);
    EXPECT_NE(qobject_cast<CBZ8View*>(&bz2), nullptr);
    EXPECT_NE(qobject_cast<CBZ8View*>(&pz), nullptr);
    EXPECT_EQ(qobject_cast<CBZ8View*>(&bz5), nullptr);
    EXPECT_NE(qobject_cast<CSarnV5View*>(&bz5), nullptr);
    EXPECT_EQ(bz5.GetContextMenuIndex(), kCameraImagePopup);
}

} // namespace
