// The fifth-generation camera view drawn offscreen over a live image from
// the simulated camera: the centre mark, the zoom label and the readout
// outline at known pixels, and the BZ views' "1st"/"2nd" check marks.

#include "camera/docs/CBZ5Doc.h"
#include "camera/docs/CBZ8Doc.h"
#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraViewMenu.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/SplitDisplayMenu.h"
#include "camera/docs/ui/CBZ8View.h"
#include "camera/docs/ui/CLCamView.h"
#include "docview/CameraMenuCommandIds.h"
#include "formats/Bitmap.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
        sim.doc.LiveInfo().SetInfoText(kLiveRecord);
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

TEST(SarnV5ViewOverlay, TheDazeViewDrawsTheCentreMarkAndZoomLabelToo)
{
    DrawnView<CLCamView> drawn;
    drawn.sim.doc.SetReticleOn(true);
    drawn.host->zoomLabel = true;
    const QImage image = drawn.Grab();
    EXPECT_EQ(drawn.At(image, {100, 300}), QColor(0, 255, 0)) << "the centre mark";
    const uint32_t back = drawn.host->LiveZoomBackColour();
    EXPECT_EQ(drawn.At(image, {5, 5}), QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF)) << "the zoom label";
}

TEST(SarnV5ViewOverlay, ZoomLabelAtTheImageOrigin)
{
    DrawnView<CSarnV5View> drawn;
    EXPECT_EQ(drawn.At(drawn.Grab(), {5, 5}), QColor(Qt::black));
    drawn.host->zoomLabel = true;
    const uint32_t back = drawn.host->LiveZoomBackColour();
    EXPECT_EQ(drawn.At(drawn.Grab(), {5, 5}), QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF));
    // While the full-resolution image is asked for, no zoom label.
    drawn.sim.camera->SetFullResCapable(true, 640, 480);
    drawn.sim.doc.SetupFullResOnConnect();
    ASSERT_EQ(drawn.sim.doc.RecordFullResRequest(true), 1);
    ASSERT_EQ(drawn.sim.doc.GetFullResRequest(), 1);
    EXPECT_EQ(drawn.At(drawn.Grab(), {5, 5}), QColor(Qt::black));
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

TEST(SarnV5ViewOverlay, ImageAreaOutlinedInBlackWhereTheLivePictureHoldsIt)
{
    const struct {
        const char* name;
        const char* record;
        std::vector<win::POINT> black;
        std::vector<win::POINT> white;
    } cases[] = {
        // A 320 x 240 area whose origin lies at (160, 120) of the picture.
        {"area inside the picture",
         "L,0,5,0,320,240,-160,-120,65536,65536,100,50",
         {{160, 200}, {479, 200}, {300, 120}, {300, 359}},
         {{161, 200}, {478, 200}, {300, 121}, {300, 358}, {159, 200}, {300, 360}}},
        // The picture shows the middle of a larger area: every edge lies outside.
        {"area around the picture", "L,0,5,0,1280,960,320,240,65536,65536,100,50", {}, {{0, 200}, {639, 200}, {300, 0}}},
        // The area at half scale from (0, 0): its edges at 0 and 319 / 239.
        {"area at half scale", "L,0,5,0,640,480,0,0,32768,32768,100,50", {{0, 100}, {319, 100}, {100, 239}}, {{320, 100}, {100, 240}}},
    };
    for (const auto& c : cases) {
        DrawnView<CSarnV5View> drawn;
        auto white = std::make_shared<Bitmap>(640, 480, 24);
        std::fill(white->bits(), white->bits() + white->byteSize(), uint8_t{0xFF});
        drawn.view->SetDisplayImage(white);
        drawn.sim.doc.LiveInfo().SetInfoText(c.record);
        const QImage image = drawn.Grab();
        for (const win::POINT p : c.black)
            EXPECT_EQ(drawn.At(image, p), QColor(Qt::black)) << c.name << " " << p.x << "," << p.y;
        for (const win::POINT p : c.white)
            EXPECT_EQ(drawn.At(image, p), QColor(Qt::white)) << c.name << " " << p.x << "," << p.y;
    }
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

// ---- the picture shown over several chips ----

// The bar's composite pictures, by device type and head.
class CompositeHost : public OverlayHost {
public:
    std::shared_ptr<const Bitmap> CompositeBitmap(const std::string& devType, const std::string& head) const override
    {
        asked.emplace_back(devType, head);
        return devType == "bz8" && head == "C7" ? composite : nullptr;
    }
    std::shared_ptr<const Bitmap> composite;
    mutable std::vector<std::pair<std::string, std::string>> asked;
};

TEST(SarnV5ViewUpdate, SeveralChipsShowTheBarsCompositePicture)
{
    DrawnView<CSarnV5View> drawn;
    auto host = std::make_shared<CompositeHost>();
    drawn.sim.doc.SetHost(host);
    drawn.sim.camera->SetText(1017, "bz8 ");
    drawn.sim.doc.TableEntry().Cid = "C7";
    const auto shown = [&] { return drawn.view->Frame().image.size(); };
    const auto update = [&] { drawn.view->OnUpdate(nullptr, 0, nullptr); };

    drawn.sim.camera->SetText(1070, "1 00000001");
    drawn.sim.doc.RefreshChipSelection();
    update();
    EXPECT_TRUE(host->asked.empty()) << "one chip: the document's own picture";
    EXPECT_EQ(shown(), QSize(640, 480));

    drawn.sim.camera->SetText(1070, "2 00010001");
    drawn.sim.doc.RefreshChipSelection();
    ASSERT_TRUE(drawn.sim.doc.IsMultiChip());
    update();
    EXPECT_EQ(shown(), QSize(640, 480)) << "no composite picture yet: the shown one stays";
    ASSERT_FALSE(host->asked.empty());
    EXPECT_EQ(host->asked.back(), std::make_pair(std::string("bz8"), std::string("C7")));

    auto composite = std::make_shared<Bitmap>(1280, 240, 24);
    std::fill(composite->bits(), composite->bits() + composite->byteSize(), uint8_t{0xFF});
    host->composite = composite;
    drawn.view->Geometry().Control().imageOrigin = {300, 100};
    update();
    EXPECT_EQ(shown(), QSize(1280, 240));
    EXPECT_EQ(drawn.view->lastImageSize, (win::SIZE{1280, 240}));
    EXPECT_EQ(drawn.view->Control().imageOrigin, (win::POINT{0, 0})) << "a new size starts at its origin";
    EXPECT_EQ(drawn.At(drawn.Grab(), {600, 100}), QColor(Qt::white)) << "the composite is painted";

    drawn.view->Geometry().Control().imageOrigin = {64, 8};
    update();
    EXPECT_EQ(drawn.view->Control().imageOrigin, (win::POINT{64, 8})) << "the same size keeps the scroll";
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
        for (const PopupMenuItem& item : CameraViewPopup(this->GetContextPopupIndex())) {
            if (item.IsSeparator() || item.IsSubMenu())
                continue;
            QAction* action = popup.addAction(QString::fromStdString(item.text));
            action->setData(item.id);
            action->setCheckable(true);
        }
        this->PrepareContextMenu(popup);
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
    EXPECT_EQ(view.GetContextPopupIndex(), kBz8LiveImagePopup);
    view.Show();
    EXPECT_EQ(view.checked, std::set<uint32_t>{kCmdImage1st}) << "the first image initially";
    sim.doc.SetRecImageSel("2nd");
    view.Show();
    EXPECT_EQ(view.checked, std::set<uint32_t>{kCmdImage2nd});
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

// A popup whose twelfth item is the "Split Display" submenu.
struct SplitPopup {
    SplitPopup()
    {
        for (int i = 0; i < kSplitDisplaySubmenuPos; ++i)
            popup.addAction("filler");
        split = popup.addMenu("Split Display");
        for (uint32_t id : {kCmdSplitDisplayOff, kCmdSplitDisplay1To4, kCmdSplitDisplay5To8, kCmdSplitDisplayAll})
            split->addAction("item")->setData(id);
    }
    // The items left, each "text" with "*" in front when checked.
    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        for (QAction* action : split->actions())
            items.push_back((action->isChecked() ? "*" : "") + action->text().toStdString());
        return items;
    }
    QMenu popup;
    QMenu* split = nullptr; // child of popup
};

TEST(BzViews, SplitDisplayFollowsTheChipsOfAHeadModel)
{
    camdoctest::SimulatedCameraOf<CBZ5Doc> sim;
    sim.doc.TableEntry().DevType = "bz5 ";
    sim.doc.TableEntry().Kind = 2; // N1W1
    // Eight N1W1 chips, head 1 on ports 1 to 4 and head 5 on ports 5 to 8.
    std::string info;
    for (int port = 1; port <= 8; ++port)
        info += std::to_string(port <= 4 ? 1 : 2) + " " + std::to_string(port) + " N1W1 " + (port <= 4 ? "7" : "8") +
                " 0,";
    sim.camera->SetText(1100, info);
    sim.camera->SetText(1070, "3 00100000");
    sim.doc.RefreshCamInfo();
    sim.doc.RefreshChipSelection();
    ASSERT_TRUE(sim.doc.HasExtraDisplayText());

    CBZ5View view(&sim.doc, nullptr);
    SplitPopup shown;
    view.AdjustContextMenu(shown.popup);
    EXPECT_EQ(shown.Items(), (std::vector<std::string>{"item", "Split ( 1 ,2 ,3 ,4 , )", "*Split ( 5 ,6 ,7 ,8 , )",
                                                       "item"}))
        << "chip 6 of the last four is selected";
    EXPECT_TRUE(shown.popup.actions().at(kSplitDisplaySubmenuPos)->isEnabled());

    sim.doc.TableEntry().Kind = 0; // no head model: the menu is left alone
    SplitPopup untouched;
    view.AdjustContextMenu(untouched.popup);
    EXPECT_EQ(untouched.Items(), (std::vector<std::string>{"item", "item", "item", "item"}));
}

// The right button over a BZ5 head model's view: the popup with the
// "Split Display" submenu, its items named after the chips in use.
class RightClickedBz5View : public CBZ5View {
public:
    using CBZ5View::CBZ5View;
    std::vector<std::string> split;
    bool shown = false;

protected:
    uint32_t TrackContextMenu(QMenu& popup, const QPoint&) override
    {
        shown = true;
        const QList<QAction*> items = popup.actions();
        if (items.size() > kSplitDisplaySubmenuPos && items[kSplitDisplaySubmenuPos]->menu() != nullptr)
            for (QAction* action : items[kSplitDisplaySubmenuPos]->menu()->actions())
                split.push_back(action->text().toStdString());
        return 0;
    }
};

TEST(BzViews, RightClickOnAHeadModelShowsTheSplitDisplay)
{
    camdoctest::SimulatedCameraOf<CBZ5Doc> sim;
    sim.doc.SetStatusText("VIEW");
    sim.doc.TableEntry().DevType = "bz5 ";
    sim.doc.TableEntry().Kind = 2; // N1W1
    sim.camera->SetText(1100, "1 1 N1W1 7 0,1 2 N1W1 7 0,1 3 N1W1 7 0,");
    sim.camera->SetText(1070, "1 10000000");
    sim.doc.RefreshCamInfo();
    sim.doc.RefreshChipSelection();
    ASSERT_TRUE(sim.doc.HasExtraDisplayText());

    // Without heads the plain live-image popup, which has no such submenu.
    const struct {
        int32_t kind;
        int popup;
        const char* firstSplitItem; // nullptr: no submenu
    } cases[] = {{2, kBz5LiveImagePopup, "OFF"}, {0, kCameraImagePopup, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        sim.doc.TableEntry().Kind = c.kind;
        RightClickedBz5View view(&sim.doc, nullptr);
        EXPECT_EQ(view.GetContextMenuIndex(), c.popup);
        view.resize(200, 150);
        view.show();
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(50, 50));
        ASSERT_TRUE(view.shown);
        if (c.firstSplitItem) {
            ASSERT_FALSE(view.split.empty()) << "no Split Display submenu";
            EXPECT_EQ(view.split.front(), c.firstSplitItem);
        } else {
            EXPECT_TRUE(view.split.empty());
        }
    }
}

} // namespace
