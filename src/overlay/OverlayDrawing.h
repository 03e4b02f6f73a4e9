#pragma once

// The drawing of overlays, measurement marks and selection handles with a
// QPainter on a QImage, keeping the rules the pictures depend on to the
// pixel: rectangles exclude their right and bottom edges, a one-pixel line
// excludes its end point, an inside-frame border lies within its rectangle,
// and colours are 0x00BBGGRR values where 1 << 24 as a text background means
// transparent. Every function leaves the painter's state as it found it.
// Texts need a QGuiApplication (fonts come from the font database).

#include "overlay/ColorRef.h"
#include "overlay/GdiRect.h"
#include "overlay/OverlayShape.h"
#include "overlay/SpiPainter.h"
#include "platform/win/Types.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <span>
#include <string>


inline constexpr win::COLORREF kTransparentBack = 1u << 24;

// The low bytes packed, a lowest. A blend value carries its constant alpha
// (0..255) in c.
uint32_t MakeRgba(int a, int b, int c, int d);
win::COLORREF InverseColor(win::COLORREF color);
// The overlays' label font: bold Arial of the cell height. A turned label
// turns the painter, not the font.
SiFont CreateLabelFont(int height);

// Lines and frames.
int DrawFrameRect(QPainter& painter, const GdiRect& rect, win::COLORREF color, int width);
void DrawLine(QPainter& painter, const win::POINT& a, const win::POINT& b, win::COLORREF color, int width);
// Each end clamped into the clip rectangle, edges included.
void DrawLineClipped(QPainter& painter, win::POINT a, win::POINT b, win::COLORREF color, int width,
                     const GdiRect& clip);
int DrawShapeOutline(QPainter& painter, const OverlayShape& shape, win::COLORREF color, int width);
// A line with a 15-pixel head at `to`; nothing when the ends coincide.
void DrawArrow(QPainter& painter, const win::POINT& from, const win::POINT& to, win::COLORREF color);
// A one-pixel frame inside the normalised rectangle.
void FrameRectNormalized(QPainter& painter, GdiRect rect, win::COLORREF color);
// The normalised rectangle in the painter's own pen and brush, the outline
// inside its right and bottom edges.
void DrawRectNormalized(QPainter& painter, GdiRect rect);
// The normalised rectangle filled, with a border of the width inside it (none
// below 1).
void FillFrameRect(QPainter& painter, GdiRect rect, win::COLORREF border, win::COLORREF fill, int width);
// Winding fill in the brush, outlined in the painter's pen.
void DrawPolygon(QPainter& painter, std::span<const win::POINT> points, const QBrush& brush);
void DrawHollowPolygon(QPainter& painter, std::span<const win::POINT> points);
// Red X axis and green Y axis through the point; a positive angle turns them
// counter-clockwise.
void DrawAxisCross(QPainter& painter, double x, double y, double angle);
void DrawAxisCrossAt(QPainter& painter, const win::POINT& point, double angle);
int DrawCrossClipped(QPainter& painter, const win::POINT& centre, win::COLORREF color, const GdiRect& clip,
                     const win::SIZE& size);
void DrawCross15(QPainter& painter, const win::POINT& centre, win::COLORREF color, const GdiRect& clip);
// Clipped only far outside any picture.
void DrawCross15Unclipped(QPainter& painter, const win::POINT& centre, win::COLORREF color);

// Texts in the overlays' bold font of the given cell height.
// The rectangle one line of the text covers from the top-left point.
GdiRect MeasureText(const win::POINT& topLeft, const std::string& text, int height);
// The rectangle the text's lines cover from the top-left point, one below
// the other (a line feed breaks a line, nothing else does).
void MeasureTextAt(GdiRect& rect, const win::POINT& topLeft, const std::string& text, int height);
// One line on its background; 0 when nothing was drawn (the measured
// rectangle, stored in `measured` when given, ends left of or above 0).
int DrawTextLabel(QPainter& painter, const win::POINT& topLeft, const std::string& text, win::COLORREF textColor,
                  win::COLORREF backColor, int height, GdiRect* measured = nullptr);
int DrawFramedTextLabel(QPainter& painter, const win::POINT& topLeft, const std::string& text,
                        win::COLORREF textColor, win::COLORREF backColor, win::COLORREF frameColor, int frameWidth,
                        int height);
// Broken between words, clipped to the rectangle; a text too long for it
// ends in "..." on the last line that fits. 0 when nothing was drawn.
int DrawTextInRect(QPainter& painter, const GdiRect& rect, const std::string& text, win::COLORREF textColor,
                   win::COLORREF backColor, int height);
// DrawTextInRect into the shape, its lines turned with it; 0 when the
// shape's third corner lies left of or above 0.
int DrawTextInShape(QPainter& painter, const OverlayShape& shape, const std::string& text, win::COLORREF textColor,
                    win::COLORREF backColor, int height);
// A box of the colour with the text centred in the inverse colour, placed
// beside the anchor on the first side `room` allows (right and below, left
// and below, right and above, left and above; a side is allowed by a
// positive room on it), cut to the clip rectangle. `box` receives the box;
// with no side allowed it keeps what the caller gave and nothing is drawn.
void DrawLabelBox(GdiRect& box, QPainter& painter, const GdiRect& clip, const GdiRect& room, const win::POINT& anchor,
                  win::COLORREF color, const std::string& text, int height);
// DrawLabelBox framed three pixels wide in the frame colour.
void DrawFramedLabelBox(GdiRect& box, QPainter& painter, const GdiRect& clip, const GdiRect& room,
                        const win::POINT& anchor, win::COLORREF color, win::COLORREF frameColor,
                        const std::string& text, int height);
// The size of the text as DrawTextInRect lays it out in a box that needs
// no breaks between words: its lines one below the other.
win::SIZE MeasureTextBlock(const std::string& text, int height);

// Pictures. A negative destination extent mirrors the copy.
int StretchCopyRect(QPainter& painter, const GdiRect& dest, const QImage& source, const GdiRect& sourceRect,
                    bool smooth, bool forceBitBlt);
// At the blend value's constant alpha; a mirrored destination blends the
// picture unmirrored at the normalised place.
int AlphaBlendRect(QPainter& painter, const GdiRect& dest, const QImage& source, const GdiRect& sourceRect,
                   uint32_t blend);
void AlphaFillRect(QPainter& painter, GdiRect rect, win::COLORREF border, win::COLORREF fill, int width,
                   uint32_t blend);
// The four bands of o around i.
void DimOutside(QPainter& painter, const GdiRect& o, const GdiRect& i, win::COLORREF border, win::COLORREF fill,
                uint32_t blend);
// The arms of DrawCrossClipped as one-pixel bars at the blend value's alpha.
int DrawAlphaCross(QPainter& painter, const win::POINT& centre, win::COLORREF color, const win::SIZE& size,
                   uint32_t blend);
// The source's top-left, top-right and bottom-left corners go to o and to the
// ends of w and h turned counter-clockwise by angle.
int DrawBitmapParallelogram(QPainter& painter, const win::POINT& o, int w, int h, const QImage& source,
                            const GdiRect& sourceRect, double angle);
// A quarter turn (counter-clockwise for a positive angle; other angles turn
// nothing) and mirroring; the size swaps for 90 and -90.
QImage RotateFlipBitmap(const QImage& source, double angle, bool mirrorX, bool mirrorY);
QImage RotateBitmap(const QImage& source, double angle);
// Mirrored left-right, and top-bottom.
QImage FlipBitmapX(const QImage& source);
QImage FlipBitmapY(const QImage& source);
// The source area onto the shape's parallelogram, opaque.
int DrawBitmapAtShape(QPainter& painter, const OverlayShape& shape, const QImage& source, const GdiRect& sourceRect);

// Overlays.
void DrawRectSelection(QPainter& painter, const GdiRect& rect);
// Outline and handles in the painter's pen; white handles, a green rotation handle.
void DrawShapeSelection(QPainter& painter, const OverlayShape& shape, bool withRotationHandle);
void DrawRotationHandle(QPainter& painter, const OverlayShape& shape);
// The source area into the shape at the blend value's alpha; pixels outside
// the shape stay as they were.
int DrawImageInShape(QPainter& painter, const OverlayShape& shape, const QImage& source, const GdiRect& sourceRect,
                     uint32_t blend);
void FillShape(QPainter& painter, const OverlayShape& shape, win::COLORREF border, win::COLORREF fill, int width,
               uint32_t blend);
class COverlayRect;

// One overlay object as a layout pane shows it: an annotation box (its test
// image, picture or fill at its alpha, outline, text, selection) or an area
// of the image superimpose (tint, frame). `shape` is the object's shape in
// the painter's coordinates, `text` its expanded text, `testImage` the test
// document's shown picture (null when there is none).
void DrawOverlayObject(QPainter& painter, const COverlayRect& object, const OverlayShape& shape,
                       const std::string& text, const QImage* testImage);
