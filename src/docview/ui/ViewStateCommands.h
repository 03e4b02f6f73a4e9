#pragma once

// The image view's state in a document window, apart from the frame that
// shows it: fitting the picture to the window (the zoom and scroll position
// in force before are kept and brought back), the hand and zoom tools and the
// zoom steps. The frame hands what they act on through ViewStateHost; a new
// view command lands here.

#include <QPoint>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CBNLightDoc;
class CPosInView;

// What the view state needs of the frame that shows the view.
class ViewStateHost {
public:
    virtual ~ViewStateHost() = default;
    // The image view as the zoomable view it is; null for another view.
    virtual CPosInView* ZoomView() const = 0;
    // The document the frame shows; null without one.
    virtual CBNLightDoc* ViewDoc() const = 0;
    // The playback bar's zoom box: its number, and whether it takes one.
    virtual void ShowZoomBoxPercent(int percent) = 0;
    virtual void EnableZoomBox(bool enable) = 0;
    // What the zoom box holds; nullopt without one.
    virtual std::optional<std::string> ZoomBoxText() const = 0;
    // Applies the zoom box's text as the frame applies a typed bar edit.
    virtual void CommitZoomBox(const std::string& text) = 0;
    // A tool's bar button (hand or zoom tool) pressed or released.
    virtual void CheckToolButton(int id, bool checked) = 0;
};

class ViewStateCommands {
public:
    explicit ViewStateCommands(std::unique_ptr<ViewStateHost> host);

    // Fitting the image to the window (true) keeps the zoom and scroll
    // position in force, which leaving it (false) brings back; the choice is
    // the program's setting.
    void SetFullScreenMode(bool on, CBNLightDoc* doc);
    // Fits the picture, or brings back the zoom in force before.
    void ToggleFullScreen();
    void ApplyHandTool();
    void ApplyZoomTool();
    void ZoomIn();
    void ZoomOut();
    void ZoomTo100();
    // The zoom box was left: a ratio other than the view's is applied and
    // ends the fitting to the window.
    void ZoomBoxLeft();
    // The view's zoom in percent (0 without a view).
    int ZoomPercent() const;

private:
    // A zoom step leaves the fitting first.
    CPosInView* ViewLeavingFit();

    std::unique_ptr<ViewStateHost> host_;
    // The zoom word and scroll position kept while the image is fitted.
    uint32_t savedZoom_ = 0x00010001;
    QPoint savedScroll_;
};
