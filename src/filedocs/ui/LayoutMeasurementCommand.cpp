#include "filedocs/ui/LayoutMeasurementCommand.h"

#include "docview/ui/BarControls.h"
#include "filedocs/LayoutMeasurement.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "overlay/MeasurementHost.h"
#include "overlay/OverlayList.h"
#include "overlay/ui/ImageMeasurementActualConvDlg.h"
#include "overlay/ui/ImageMeasurementAnalysisDlg.h"
#include "overlay/ui/ImageMeasurementDlg.h"
#include "platform/app/CommandUpdate.h"
#include "platform/ui/CommandRouter.h"
#include "platform/win/Format.h"

#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <map>

namespace {

constexpr int kPane = 0;

// The measurement works on pane 0 while it is the one pane shown (a layout of
// one, or a pane maximised into pane 0): with more panes on the screen,
// which image the clicks measure would be a guess.
bool MeasuresOnePane(CThumbnailChildFrame& frame)
{
    const LayoutPanesPort& panes = frame.Layout().PanesPort();
    return panes.GetLayoutCount() == 1 && panes.GetPaneDoc(kPane) != nullptr;
}
// A press that moves less than this is a click.
constexpr int kClickSlop = 3;

// The measured document of the layout's first pane, for the dialog. It
// owns no document: the pane's window does, and the tracking run pins it
// while it reads. The command lets a host go once its document is gone.
class LayoutMeasurementHost : public MeasurementHost {
public:
    LayoutMeasurementHost(CThumbnailChildFrame& frame, const std::shared_ptr<CBNLightDoc>& doc,
                          DocMeasurement& measurement)
        : frame_(frame), doc_(doc), measurement_(measurement)
    {
    }

    bool IsDocGone() const { return doc_.expired(); }
    bool Measures(const CBNLightDoc* doc) const { return doc_.lock().get() == doc; }
    void SetDialog(CImageMeasurementDlg* dialog) { dialog_ = dialog; }
    bool dragging = false;
    // The mouse over the view, for the magnifier.
    std::optional<QPoint> mouse;

    IMTrackList* GetTrackList() override { return &measurement_.points; }
    IMAnalysisList* GetAnalysisList() override { return &measurement_.analyses; }
    OverlayListEdit EditOverlayList() override { return frame_.Layout().EditPaneOverlayList(kPane); }
    const MeasureDocument* GetMeasureDocument() override { return doc_.expired() ? nullptr : &measurement_.document; }
    QImage GetCurrentImage() override
    {
        const std::shared_ptr<CBNLightDoc> doc = doc_.lock();
        // The frame at full size, also while its pane shows one decoded smaller.
        std::shared_ptr<const Bitmap> image = doc ? doc->GetBitmap() : nullptr;
        if (!image || image->isNull() || image->bitCount() != 24)
            return QImage();
        return QImage(image->bits(), image->width(), image->height(), image->stride(), QImage::Format_BGR888).copy();
    }
    double ViewDistance(double x1, double y1, double x2, double y2) override
    {
        const LiveBackParam geometry = frame_.Layout().GetImageLayout();
        const auto whole = [](double v) { return static_cast<int32_t>(std::clamp(std::trunc(v), -1e9, 1e9)); };
        const win::POINT a = geometry.ImageToViewPoint(kPane, {whole(x1), whole(y1)});
        const win::POINT b = geometry.ImageToViewPoint(kPane, {whole(x2), whole(y2)});
        return std::hypot(double(b.x - a.x), double(b.y - a.y));
    }
    bool ViewToImage(int vx, int vy, double& x, double& y) override
    {
        const LiveBackParam geometry = frame_.Layout().GetImageLayout();
        if (geometry.HitTestImage({vx, vy}) != kPane)
            return false;
        const ImagePointF p = geometry.ViewToImagePoint(kPane, {vx, vy});
        x = p.x;
        y = p.y;
        return true;
    }
    bool IsDragging() override { return dragging; }
    void Redraw() override
    {
        Publish();
        if (CThumbnailView* view = frame_.LayoutView())
            view->RefreshPane(kPane, true);
    }
    void SeekToTime(double milliseconds) override { frame_.Layout().SeekToTime(milliseconds); }
    void StopPlayback() override { frame_.StopLayoutPlayback(); }
    std::optional<TrackRange> GetTrackRange() override
    {
        const std::shared_ptr<CBNLightDoc> doc = doc_.lock();
        if (!doc)
            return std::nullopt;
        const int32_t first = doc->GetFirstFrame().frame;
        const int32_t c = doc->GetCurFrame().frame;
        int32_t s = doc->GetStartFrame().frame;
        int32_t e = doc->GetEndFrame().frame;
        if (c < s || c > e) {
            s = first;
            e = doc->GetLastFrame().frame;
        }
        return TrackRange{s - first, e - first, c - first};
    }
    std::shared_ptr<TrackFrameSource> OpenTrackFrames() override { return OpenDocTrackFrames(doc_.lock()); }
    void SetViewUpdates(bool) override {}
    void ShowFrame(int32_t index) override
    {
        // A run stopped by Close All or the exit ends after the document went.
        const std::shared_ptr<CBNLightDoc> doc = doc_.lock();
        if (!doc)
            return;
        frame_.Layout().SeekToTime(measurement_.document.GetFrameTimeMs(index));
        Publish();
    }

    // The marks and lists the painter and the annotations read, as now.
    void Publish()
    {
        std::shared_ptr<MeasureMarks> marks = CopyMarks(measurement_.points, measurement_.analyses);
        if (dialog_) {
            CImageMeasurementActualConvDlg* page = dialog_->PointPage();
            const auto checked = [page](int id) {
                const auto* box = page->findChild<QCheckBox*>(QString::number(id));
                return box && box->isChecked();
            };
            marks->pointsVisible = page->IsVisibleChecked();
            marks->axisVisible = page->IsAxisVisibleChecked() ||
                                 (dragging && page->GetMode() == CImageMeasurementActualConvDlg::kModeAxis);
            marks->referenceVisible = page->IsReferenceVisibleChecked() ||
                                      (dragging && page->GetMode() == CImageMeasurementActualConvDlg::kModeReference);
            marks->selectedOnly = checked(2682);
            marks->drawTracks = checked(2683);
            marks->plusMarkOnly = checked(2684);
            if (page->IsMagnifyChecked() && mouse)
                marks->magnifierAt = win::POINT{mouse->x(), mouse->y()};
        }
        if (const std::shared_ptr<CBNLightDoc> doc = doc_.lock())
            PublishMarks(doc.get(), std::move(marks));
    }

private:
    CThumbnailChildFrame& frame_;
    std::weak_ptr<CBNLightDoc> doc_;
    DocMeasurement& measurement_;
    QPointer<CImageMeasurementDlg> dialog_;
};

// The dialog, its hosts (one per measured document) and the mouse routing.
class MeasurementCommand : public QObject {
public:
    explicit MeasurementCommand(CThumbnailChildFrame& frame) : QObject(&frame), frame_(frame) {}
    // The bar outlives the layout window: its button goes with the window.
    ~MeasurementCommand() override
    {
        if (button_)
            button_->hide();
        // The dialog and a run of it measure through the hosts: they go first.
        delete dialog_;
    }

    void ShowBarButton()
    {
        if (!button_)
            button_ = BarControl(frame_.GetCamCtrlBar(), static_cast<int>(kCmdMeasurementButton));
        if (button_)
            button_->setVisible(MeasuresOnePane(frame_));
    }

    // The bar's button is no command item of the router, so the router's
    // idle pass does not reach it: it follows the rule after each pass. The
    // frame meets its router once it is in the main window, which it is by
    // the time it is shown.
    void FollowIdleUpdates()
    {
        ui::CommandRouter* router = frame_.Router();
        if (!router || router == router_)
            return;
        if (router_)
            disconnect(router_, &ui::CommandRouter::IdleUpdated, this, nullptr);
        router_ = router;
        connect(router, &ui::CommandRouter::IdleUpdated, this, [this] { ShowBarButton(); });
        ShowBarButton();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &frame_ && event->type() == QEvent::Show)
            FollowIdleUpdates();
        return false;
    }

    void Open()
    {
        CBNLightDoc* doc = frame_.Layout().GetLayoutPaneDoc(kPane);
        DocMeasurement* measurement = MeasurementOf(doc, true);
        if (!doc || !measurement)
            return;
        DropGoneHosts();
        if (!dialog_) {
            dialog_ = new CImageMeasurementDlg(&frame_); // owned by the frame
            // Its marks are drawn over the panes for as long as it lives.
            frame_.Layout().SetHasMeasurementDlg(true);
            if (CThumbnailView* view = frame_.LayoutView())
                view->SetMeasurementMouseHook([this](QMouseEvent* e, QPoint at) { return OnMouse(e, at); });
            // The pages follow the frame the layout shows.
            auto* timer = new QTimer(dialog_);
            connect(timer, &QTimer::timeout, this, [this] { FollowFrame(); });
            timer->start(200);
        }
        auto& host = hosts_[doc];
        if (!host || !host->Measures(doc)) {
            if (host.get() == current_)
                current_ = nullptr;
            auto shared = std::dynamic_pointer_cast<CBNLightDoc>(doc->shared_from_this());
            host = std::make_unique<LayoutMeasurementHost>(frame_, shared, *measurement);
        }
        host->SetDialog(dialog_);
        current_ = host.get();
        dialog_->SetDocument(current_);
        dialog_->show();
        dialog_->raise();
        current_->Redraw();
    }

private:
    // The hosts of documents closed meanwhile go; the dialog goes with the
    // one it measured (no run reads it: a run pins its document), and is
    // made again by the next Open.
    void DropGoneHosts()
    {
        for (auto it = hosts_.begin(); it != hosts_.end();) {
            if (!it->second->IsDocGone()) {
                ++it;
                continue;
            }
            if (it->second.get() == current_) {
                current_ = nullptr;
                // Later: this may run in the dialog's own timer.
                if (dialog_)
                    dialog_->deleteLater();
                dialog_ = nullptr;
            }
            it = hosts_.erase(it);
        }
    }

    void FollowFrame()
    {
        DropGoneHosts();
        if (!current_ || !dialog_ || !dialog_->isVisible() || dialog_->PointPage()->IsTrackingRunning())
            return;
        const int32_t index = current_->GetMeasureDocument()->GetCurrentFrameIndex();
        if (index == shownIndex_)
            return;
        shownIndex_ = index;
        current_->GetTrackList()->SelectFrameAll(current_->GetMeasureDocument());
        dialog_->RefreshPages();
        dialog_->AnalysisPage()->RefreshList();
        current_->Publish();
    }

    // "Set ref length" takes a drag, or two clicks: the first collapses the
    // line onto its point, the second gives the line its end there.
    bool SecondReferenceClick()
    {
        if (dialog_->PointPage()->GetMode() != CImageMeasurementActualConvDlg::kModeReference ||
            !dialog_->IsPointPageCurrent() || dialog_->PointPage()->IsTrackingRunning())
            return false;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, length = 0;
        current_->GetTrackList()->GetReference(x1, y1, x2, y2, length);
        if (x1 != x2 || y1 != y2 || (x1 == pressX_ && y1 == pressY_))
            return false;
        referenceX_ = x1;
        referenceY_ = y1;
        return true;
    }

    // An image point for the dialog, at the time of the measured frame.
    bool MeasureAt(double x, double y)
    {
        if (!dialog_ || !current_)
            return false;
        const MeasureDocument* document = current_->GetMeasureDocument();
        if (!document)
            return false;
        const std::string time =
            win::FormatString("%.6f", document->GetFrameTimeMs(document->GetCurrentFrameIndex()) / 1000.0);
        dialog_->AddPointAt(time, x, y);
        return true;
    }
    // A pointer movement from (x0, y0) to (x, y) for the dialog.
    bool TrackMeasure(double x0, double y0, double x, double y)
    {
        return dialog_ && dialog_->ForwardDrag(x0, y0, x, y);
    }

    // p: the event's point of the layout's picture.
    bool OnMouse(QMouseEvent* e, QPoint p)
    {
        DropGoneHosts();
        if (!dialog_ || !dialog_->isVisible() || !current_)
            return false;
        double x = 0, y = 0;
        const bool onImage = current_->ViewToImage(p.x(), p.y(), x, y);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (e->button() != Qt::LeftButton || !onImage || !dialog_->IsPointPageCurrent() ||
                dialog_->PointPage()->IsTrackingRunning())
                return false;
            pressView_ = p;
            pressX_ = x;
            pressY_ = y;
            moved_ = false;
            current_->dragging = true;
            return true;
        case QEvent::MouseMove:
            dialog_->ShowCursorPosition(p.x(), p.y());
            current_->mouse = p;
            if (dialog_->PointPage()->IsMagnifyChecked() && !current_->dragging)
                current_->Redraw();
            if (!current_->dragging)
                return false;
            if ((p - pressView_).manhattanLength() >= kClickSlop)
                moved_ = true;
            if (moved_ && onImage && TrackMeasure(pressX_, pressY_, x, y)) {
                dialog_->RefreshPages();
                current_->Redraw();
            }
            return true;
        case QEvent::MouseButtonRelease: {
            if (!current_->dragging || e->button() != Qt::LeftButton)
                return false;
            current_->dragging = false;
            if (!moved_ && SecondReferenceClick())
                TrackMeasure(referenceX_, referenceY_, pressX_, pressY_);
            else if (!moved_)
                MeasureAt(pressX_, pressY_);
            dialog_->RefreshPages();
            dialog_->AnalysisPage()->RefreshList();
            current_->Redraw();
            return true;
        }
        default:
            return false;
        }
    }

    CThumbnailChildFrame& frame_;
    QPointer<ui::CommandRouter> router_;
    QPointer<QWidget> button_;
    QPointer<CImageMeasurementDlg> dialog_;
    std::map<const CBNLightDoc*, std::unique_ptr<LayoutMeasurementHost>> hosts_;
    LayoutMeasurementHost* current_ = nullptr;
    QPoint pressView_;
    double pressX_ = 0, pressY_ = 0;
    double referenceX_ = 0, referenceY_ = 0;
    bool moved_ = false;
    int32_t shownIndex_ = -1;
};

} // namespace

void MapLayoutMeasurementCommand(CThumbnailChildFrame& frame)
{
    auto* command = new MeasurementCommand(frame); // owned by the frame
    for (uint32_t id : {kCmdLayoutMeasurement, kCmdMeasurementButton}) {
        frame.MapCommand(id, [command] { command->Open(); });
        frame.MapUpdate(id, [&frame](ui::CommandUpdate& cmd) { cmd.Enable(MeasuresOnePane(frame)); });
    }
    frame.installEventFilter(command);
    command->FollowIdleUpdates();
    command->ShowBarButton();
}
