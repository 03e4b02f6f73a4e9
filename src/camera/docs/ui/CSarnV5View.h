#pragma once

// The image view of the fifth-generation camera documents and of the BZ
// and PZ families built on them. Over the live image it draws the centre
// mark (reticle) at the sensor centre, the live zoom label and the outline
// of the camera's readout window, from the live record of the last image.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CDevCtrlView.h"

#include "platform/win/Types.h"

class CSarnV5Doc;
class CPZWndMoveDoc;
namespace camsdk {
class CLiveData;
}

class CSarnV5View : public CDevCtrlView {
    Q_OBJECT
public:
    // Reads of a window that keep failing give up after this many.
    static constexpr int kWindowReadTries = 3;

    using CDevCtrlView::CDevCtrlView;

    CSarnV5Doc* GetV5Document() const;

    // The recording window of a window-move document: the sensor of its
    // mode, and its position and size there with the sensor centre (cx,
    // cy) relative to the window. False for other documents and when the
    // window cannot be read.
    bool GetWindowSensorInfo(int32_t& sensorWidth, int32_t& sensorHeight, int32_t& mode);
    bool GetWindowByWindowParam(int32_t& x, int32_t& y, int32_t& width, int32_t& height, int32_t& cx, int32_t& cy);
    // The centre mark in bitmap pixels, turned and mirrored as shown;
    // (-1, -1) when it cannot be placed.
    win::POINT GetMarkerPosition();

    // ---- the split display of multi-head cameras (CSarnV5ViewSplitDisplay.cpp) ----
    // For a BZ5 head model, the popup's "Split Display" submenu follows the
    // chips in use and the chip selection.
    void AdjustContextMenu(QMenu& popup) override;
    // The popup with the "Split Display" submenu for a BZ5 head model.
    int GetContextMenuIndex() override;

protected:
    void DrawImageOverlay(QPainter& painter) override;
    // Over several chips the bar's composite picture of them (a new size
    // starts at the picture's origin; none keeps the picture shown);
    // otherwise the document's picture (CSarnV5ViewUpdate.cpp).
    ui::ViewFrame FetchFrame() override;

private:
    // The status in which the camera's recording window is the one shown.
    bool ShowsRecordingWindow(CSarnV5Doc& doc) const;
    CPZWndMoveDoc* WindowMoveDocument() const;
    // The rectangle's four edges (left, bottom, right, top) clipped to the
    // bitmap, each through the last pixel it covers, with the painter's pen.
    void DrawImageOutline(QPainter& painter, const win::RECT& r);
    // The camera's image area in live-picture pixels, from the live record.
    static win::RECT ImageAreaInLive(const camsdk::CLiveData& live);
};
