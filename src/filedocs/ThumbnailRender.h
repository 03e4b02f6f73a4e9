#pragma once

// The pieces of the thumbnail layout's picture, drawn with QPainter on QImages
// (any thread): the silver background with the pane frames and the title
// boxes, and one pane's cell with its image (or the placeholder pattern), its
// overlay objects and the red selection frame. The layout document puts the
// cells into its picture (ThumbnailDoc.h).

#include "docview/LiveBackParam.h"
#include "docview/ShownPicture.h"
#include "filedocs/ImageOverlayAreas.h"
#include "filedocs/LayoutStretch.h"
#include "filedocs/LayoutAnnotations.h"
#include "filedocs/RenderAreaBlend.h"
#include "formats/Bitmap.h"
#include "platform/win/Types.h"

#include <QImage>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPainter;

class MeasureDocument;
struct MeasureMarks;
class OverlayList;

inline constexpr win::COLORREF kLayoutBackground = 0xC0C0C0;
inline constexpr win::COLORREF kLayoutFrameColor = 0x606060;
inline constexpr win::COLORREF kSelectedPaneColor = 0x0000FF;
// The image overlay's reference segments while it maps areas.
inline constexpr win::COLORREF kMappingArrowColor = 0x0000FF;
inline constexpr int kSelectedPaneFrameWidth = 5;
// The shade over the cell outside a trimming area being edited: white at
// half opacity.
inline constexpr win::COLORREF kTrimShadeColor = 0xFFFFFF;
inline constexpr int kTrimShadeOpacity = 128;

// The sum of the text's characters as signed bytes, as an unsigned number.
uint32_t CharSum(const std::string& text);
// The pale colour of a test's titles, from the character sum s of its name:
// level b = 240 - 15 (s mod 5), colour by s mod 7.
win::COLORREF TitleColor(const std::string& testName);

// The test's name for a recording: the folder that holds it (for an image
// sequence, the folder that holds the sequence's folder).
std::string LayoutTestName(const std::string& path);
// The file text of a title: the sequence folder's name for BMP, TIFF and
// JPEG files, else the file name without its extension.
std::string LayoutFileText(const std::string& path);
// A bitmap's own pixels as an image, not copied; 8-bit pixels through its
// colour table, grey for the entries it lacks (all of them without one).
QImage PixelsOf(const Bitmap& bitmap);

struct PaneTitle {
    bool present = false;
    std::string testName;
    std::string fileText;
};

// A new 24-bit picture of the layout rectangle: silver, each active pane's cell
// framed 1 pixel outside in dark grey, and with `showTitles` the test name and
// file text boxes of each pane in the test's colour.
Bitmap BuildBackground(const LiveBackParam& layout, int paneCount, const std::array<PaneTitle, 4>& titles,
                       bool showTitles);
// The frames and title boxes of that picture.
void DrawFramesAndTitles(QPainter& painter, const LiveBackParam& layout, int paneCount,
                         const std::array<PaneTitle, 4>& titles, bool showTitles);

struct PaneCellInput {
    std::shared_ptr<const Bitmap> image; // as shown; null: the placeholder pattern
    // The size of the pane's frames when `image` is one decoded smaller
    // (IsReducedFrame): the placement stays in the frame's pixels and the
    // image is stretched from the matching part of it. 0: the image's own.
    win::SIZE frame{0, 0};
    bool placeholder = false;            // the pane's recording does not cover the time
    bool smooth = true;                  // smooth scaling (else nearest pixel)
    bool selected = false;               // framed in red
    const OverlayList* overlays = nullptr;
    // What the pane's annotations show in this paint.
    std::shared_ptr<const LayoutPaneAnnotations> annotations;
    // The mouse in layout pixels while the magnifier is on (the measurement
    // dialog's "Magnify").
    std::optional<win::POINT> magnifierAt;
    // The measurement marks of the pane's document and that document as the
    // marks read it; null when it has none (LayoutMeasurement.h).
    std::shared_ptr<const MeasureMarks> marks;
    std::shared_ptr<const MeasureDocument> marksDocument;
    // The trimming area being edited (image pixels of the pane's picture):
    // the cell outside it is shaded and it is framed with its handles.
    std::optional<win::RECT> trimArea;
    // The image overlay's reference segment of the pane while it maps
    // areas (image pixels): drawn as a red arrow to its second point.
    std::optional<ImageOverlaySettings::Segment> mappingArrow;
};

// The denominator (1, 2, 4 or 8) the pane's movie frames can be decoded at
// for its placement and still give every pixel shown one of their own: 1 at
// 1:1, for a pane shown as large as its frames, or without a placement.
int32_t PaneDecodeScale(const LiveBackParam& layout, int pane);

// Where a painter puts its pane's image and what it draws around it: two
// painters with the same placement differ at most inside the image area.
struct PanePlacement {
    win::RECT cell{0, 0, 0, 0};
    win::RECT imageArea{0, 0, 0, 0};
    PixelRect source;
    PixelRect dest;
    int32_t mode = 0;
    bool valid = false;
    bool smooth = false;
    bool placeholder = false;
    win::SIZE image{0, 0};
    friend bool operator==(const PanePlacement&, const PanePlacement&) = default;
};

// What one pane's cell of a layout picture shows.
struct LayoutCellContent {
    bool known = false; // false: anything; the cell is drawn whole
    bool blank = false; // the background alone
    PanePlacement placement;
    // The pane's picture drawn there; empty for the placeholder.
    std::weak_ptr<const ShownPicture> frame;
    // Whether the image area shows the same pixels as `other`'s.
    bool SameImage(const LayoutCellContent& other) const;
    bool SamePlacement(const LayoutCellContent& other) const;
};

// What a layout picture holds, so a drawing into it again redraws only what
// changed: the background it lies on (its generation; 0 for none known), the
// cells its outside was drawn around, and each cell.
struct LayoutPictureContent {
    uint64_t background = 0;
    std::vector<win::RECT> cells;
    std::array<LayoutCellContent, 4> panes;
};

// One pane's cell, made straight in the layout's picture at the pane's cell
// rectangle: first its rows (the background and the image), in bands on any
// threads, then the layers over them (overlays, the selection frame) once
// every row of the cell is drawn, the magnifier last. The layout and the
// overlays must stay unchanged while it draws (the layout's picture lock).
class PaneCellPainter {
public:
    PaneCellPainter(const LiveBackParam& layout, int pane, PaneCellInput input);

    // The cell in picture coordinates (exclusive right and bottom edges);
    // empty when the pane has no cell.
    const win::RECT& Cell() const { return cell_; }
    // The cell's part of picture rows top .. bottom - 1, in the picture's
    // format: 24 bits, or the views' 32-bit one. `imageOnly` leaves the cell
    // around the image area as it is (drawn for this same placement before),
    // unless render areas are blended into the rows.
    void DrawRows(Bitmap& picture, int32_t top, int32_t bottom, bool imageOnly = false) const;
    // The layers over the image, with QPainter on the cell's part of the
    // picture (either format); nothing when the pane has none.
    void RenderPane(Bitmap& picture) const;
    bool HasLayers() const { return layers_; }
    PanePlacement Placement() const;
    // The images the image overlay's render areas show, taken once every
    // pane is loaded and before any row of the cell is drawn: the unturned
    // areas that nothing in the layers lies under are blended into the rows
    // as they are drawn, the others with the layers.
    void SetOverlaySources(const std::array<OverlaySource, 4>& sources);
    // The overlays show other panes' pictures (visible render areas): such a
    // cell needs the overlay sources, and its pixels depend on more than its
    // own picture.
    static bool ShowsOtherPanes(const OverlayList* overlays);

private:
    // The layers RenderPane draws in order, each on the cell's painter.
    void DrawMappingArrow(QPainter& painter) const;
    void DrawTrimmingArea(QPainter& painter, int32_t width, int32_t height) const;
    void DrawOverlayList(QPainter& painter, Bitmap& picture) const;
    // The measurement's coordinate system, reference line, points and tracks.
    void DrawMeasurementLayer(QPainter& painter) const;
    void DrawSelectedPaneFrame(QPainter& painter) const;

    const LiveBackParam& layout_;
    int pane_;
    PaneCellInput input_;
    LiveDrawCamParam placed_;
    win::RECT cell_{0, 0, 0, 0};
    // 24-bit pictures (nearly all) are stretched straight into the rows;
    // others are drawn with the layers.
    bool direct_ = false;
    // Layers of the cell itself (image, marks, selection, magnifier), and
    // those with the overlays drawn after the rows.
    bool ownLayers_ = false;
    bool layers_ = false;
    std::unique_ptr<StretchPlan> plan_;
    // The image's rows and columns in picture coordinates (exclusive ends).
    win::RECT imageArea_{0, 0, 0, 0};
    std::array<OverlaySource, 4> overlaySources_;
    // The render areas blended into the rows, in the overlays' order; the
    // overlays from layersFrom_ on are drawn with the layers.
    std::vector<RenderAreaRows> rowAreas_;
    int layersFrom_ = 0;
};

QColor ToQColor(win::COLORREF colour);
