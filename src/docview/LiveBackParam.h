#pragma once

// The geometry of a view that shows one, two or four images side by side:
// cells with an optional title strip above each row, a placement per pane,
// conversions between view, cell and image coordinates, hit tests, and zoom
// and scroll of a pane around a point. Cell rectangles have exclusive right
// and bottom edges; image rectangles (destRect based) inclusive ones.

#include "docview/BmpDspControl.h"
#include "docview/LiveDrawCamParam.h"
#include "platform/win/Types.h"

#include <array>
#include <cstdint>

// How ImageToCell maps one pane's image positions, looked up once for many
// positions: the same sums in the same order, so the same doubles.
struct CellScale {
    bool valid = false;
    double srcLeft = 0;
    double srcTop = 0;
    double srcWidth = 1;
    double srcHeight = 1;
    double destLeft = 0;
    double destTop = 0;
    double destWidth = 0;
    double destHeight = 0;

    ImagePointF operator()(double x, double y) const
    {
        if (!valid)
            return {};
        return {destLeft + (x - srcLeft) * destWidth / srcWidth, destTop + (y - srcTop) * destHeight / srcHeight};
    }
};

class LiveBackParam {
public:
    static constexpr int32_t kTitleHeight = 25;
    static constexpr int32_t kTitleWidth = 200;
    using Quad = std::array<win::POINT, 4>;

    LiveBackParam();
    virtual ~LiveBackParam() = default;
    LiveBackParam(const LiveBackParam&) = default;
    LiveBackParam& operator=(const LiveBackParam&) = default;

    // Nothing happens when the layout is not dirty and none of its inputs
    // (the arguments, the client rectangle, the title and reserve switches)
    // changed since the last call.
    void Layout(int32_t count, const std::array<win::SIZE, 4>& imageSizes, int32_t reservedHeight,
                int32_t closeToCentreFlag);

    LiveDrawCamParam* GetItem(int32_t pane);
    const LiveDrawCamParam* GetItem(int32_t pane) const;
    win::SIZE GetCellSize() const;
    win::POINT GetCellOffset(int32_t pane) const;
    win::RECT GetCellRect(int32_t pane) const;
    PixelRect GetImageRect(int32_t pane) const;
    win::RECT GetTitleRect(int32_t pane) const;

    int32_t HitTest(int32_t count, win::POINT view) const;
    int32_t HitTestImage(win::POINT view) const;
    win::POINT PointInCell(win::POINT view) const;

    ImagePointF ImageOffsetToImage(int32_t pane, double x, double y) const;
    ImagePointF ImageToCell(int32_t pane, double x, double y) const;
    CellScale ImageToCellScale(int32_t pane) const;
    ImagePointF ViewToImagePoint(int32_t pane, win::POINT view) const;
    ImagePointF ViewToImagePointFlipped(int32_t pane, win::POINT view) const;
    win::POINT ImageToViewPoint(int32_t pane, win::POINT image) const;
    win::POINT ViewToImageIntPoint(int32_t pane, win::POINT offset) const;
    win::POINT ViewToItemImagePoint(int32_t pane, win::POINT view) const;
    win::RECT ImageRectToView(int32_t pane, const win::RECT& image) const;
    Quad ImageQuadToView(int32_t pane, const Quad& image) const;

    bool IsFitAt(win::POINT view) const;
    bool IsActualAt(win::POINT view) const;
    bool IsAtMaxZoomAt(win::POINT view) const;
    bool IsAtMinZoomAt(win::POINT view) const;
    bool SetFitAt(win::POINT view);
    bool SetActualAt(win::POINT view);
    bool ZoomInAt(win::POINT view, int32_t steps);
    bool ZoomOutAt(win::POINT view, int32_t steps);
    win::POINT ScrollPane(int32_t pane, int32_t dx, int32_t dy);

    int32_t paneCount = 0;
    bool dirty = true;
    bool reserveBottom = false;
    win::RECT clientRect;
    win::RECT workRect;
    std::array<LiveDrawCamParam, 4> panes;
    int32_t showTitles = 1;

private:
    struct Inputs {
        int32_t count = -1;
        std::array<win::SIZE, 4> imageSizes{};
        int32_t reservedHeight = 0;
        int32_t closeToCentre = 0;
        win::RECT clientRect;
        bool reserveBottom = false;
        int32_t showTitles = 0;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };

    int32_t TitleHeight() const { return showTitles ? kTitleHeight : 0; }
    bool ZoomAt(win::POINT view, int32_t steps, bool in);

    Inputs last_;
};
