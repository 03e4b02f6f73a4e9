#pragma once

// The view of every document kind: binds the image view to its document.
// It is one of the document's frame receivers, the one that paces the
// player when it came first, and one that paints while it is shown (while a
// view is on screen the document makes its pictures in the format the view
// draws; a view nobody sees, as those of the documents a layout shows in its
// panes, has none made for it). It starts the
// document's player on its first update, shows the document's published
// picture whenever a new one is told (the view base's frame-changed message,
// 0x8064, which reports the picture presented), reports zoom changes to its
// frame and runs the exposure display commands of the image context menu,
// which reach it along the command route.

#include "docview/ZoomViewSettings.h"
#include "docview/ui/PosInView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CBNLightDoc;
// Forward only: moc cannot parse the position type's comparisons.
struct ShownPicture;

// What the view needs of its child frame.
class BNLightViewFrame {
public:
    virtual ~BNLightViewFrame() = default;
    virtual void ShowZoomPercent(int percent) = 0;
    virtual void OnFullScreen() = 0;
    virtual void ZoomTo100() = 0;
    // Every open document, for the "All On" exposure commands.
    virtual std::vector<CBNLightDoc*> OpenDocuments() const = 0;
};

// The view joins its document's view list (through the view base) for its
// lifetime.
class CBNLightView : public CPosInView {
    Q_OBJECT
public:
    CBNLightView(CBNLightDoc* doc, BNLightViewFrame* frame, const ZoomViewSettings& settings = {},
                 QWidget* parent = nullptr);
    ~CBNLightView() override;

    CBNLightDoc* GetDocument() const { return doc_; }
    // The document's picture the view shows now, with its position; null
    // before it showed one.
    std::shared_ptr<const ShownPicture> PresentedPicture() const { return presented_; }

    virtual void OnInitialUpdate();
    void OnUpdate(ui::DocumentView*, intptr_t, void*) override { RefreshImage(); }

    // Shows the document's picture now (RefreshFrame) and records the time
    // it took as the document's draw time.
    virtual void RefreshImage();
    virtual void ToggleFullScreen();
    virtual void ZoomActualSize();
    template <class T>
    static void DeleteObjectPassed(std::unique_ptr<T> object)
    {
        object.reset();
    }
    void GetZoom(int& numerator, int& denominator) const;
    virtual void OnExposureCommand(uint32_t id);
    // Message handling by number: the frame-changed message refreshes the
    // picture (a picture that cannot be fetched keeps the one shown) and
    // traces the frame timing.
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    // Entry points through which frames and derived views feed pointer events.
    void OnMouseMoveEntry(QMouseEvent* event) { CPosInView::mouseMoveEvent(event); }
    void OnLButtonUpEntry(QMouseEvent* event) { CPosInView::mouseReleaseEvent(event); }
    void OnLButtonDownEntry(QMouseEvent* event) { CPosInView::mousePressEvent(event); }

    // The pointer handling a derived view replaces: the widget's press,
    // release and move events come here (every button's), the right press
    // through HandleRButtonDown. The base is the image view's own handling;
    // the right press also opens the document's popup menu at the pointer.
    virtual void HandleLButtonDown(QMouseEvent* event) { CPosInView::mousePressEvent(event); }
    virtual void HandleLButtonUp(QMouseEvent* event) { CPosInView::mouseReleaseEvent(event); }
    virtual void HandleMouseMove(QMouseEvent* event) { CPosInView::mouseMoveEvent(event); }
    virtual void HandleRButtonDown(QMouseEvent* event);

    win::SIZE lastImageSize;

protected:
    // The document's published picture; without one (a document that hands
    // its frames to the view itself, SetDisplayImage) the frame shown stays.
    ui::ViewFrame FetchFrame() override;
    void DrawImageOverlay(QPainter&) override {}
    void OnZoomChanged() override;
    void OnRectZoomDone() override;
    void mousePressEvent(QMouseEvent* event) override { HandleLButtonDown(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { HandleLButtonUp(event); }
    void mouseMoveEvent(QMouseEvent* event) override { HandleMouseMove(event); }
    void OnRightButtonDown(QMouseEvent* event) override { HandleRButtonDown(event); }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CBNLightDoc* doc_;
    BNLightViewFrame* frame_;
    std::shared_ptr<const ShownPicture> presented_;
};

// The document's first view of this kind, in the order its views joined;
// null when it has none.
CBNLightView* GetBNLightView(CBNLightDoc& doc);
