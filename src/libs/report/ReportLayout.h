#pragma once

// One report page under construction: one, two or four image cells with
// their titles, composed into a single 24-bit page with a background,
// titles under the images and an optional grid over each image.

#include "formats/FrameRows.h"
#include "libs/report/ReportEmitSetting.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRect>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Bitmap;

namespace report {

// The part of a W x H box an image of w x h fills with its proportions,
// centred; empty when any size is not positive.
QRect FitRectToAspect(int32_t W, int32_t H, int32_t w, int32_t h);

// 0, 1, 2 for a page of 1, 2, 4 cells; 0 for any other count.
int32_t LayoutKindOfCellCount(int32_t cells);

// Grey levels (306 R + 601 G + 117 B) >> 10 in all three channels.
QImage ToGrey(const QImage& image);

class ReportLayout {
public:
    explicit ReportLayout(std::shared_ptr<ReportEmitSetting> setting);

    int32_t CellCount() const { return static_cast<int32_t>(images_.size()); }
    const ReportEmitSetting& Setting() const { return *setting_; }

    // An index outside the cells is ignored; a null bitmap empties the cell.
    // The bitmap is copied: the caller keeps it.
    void WriteImage(int32_t index, const Bitmap* bitmap);
    // A bitmap nobody changes any more is held, not copied: it is the cell's
    // image as a copy would be. A cell shown at its own size is read from it
    // straight into the page.
    void WriteImage(int32_t index, std::shared_ptr<const Bitmap> bitmap);
    void WriteImage(int32_t index, QImage image);
    // A frame of a mapped recording, held as a shared bitmap is.
    void WriteRows(int32_t index, std::shared_ptr<const FrameRows> rows);
    void WriteTitle(int32_t index, const char* title);
    // The cell's image in 24-bit RGB (null for an empty cell); a cell written
    // from a bitmap is turned into it at the first call.
    const QImage& CellImage(int32_t index) const;
    // The cell image's size, (0, 0) for an empty cell.
    QSize CellSize(int32_t index) const;
    const std::string& Title(int32_t index) const { return titles_[static_cast<size_t>(index)]; }

    void SetCaptionFontSize(int32_t points);
    // The face and size the titles are measured and drawn in.
    const QFont& TitleFont() const { return font_; }
    void SetCustomSize(int32_t width, int32_t height)
    {
        resizeMode_ = 3;
        customWidth_ = width;
        customHeight_ = height;
        ForgetComposed();
    }

    // The composed page in the setting's colour mode; null for an empty page.
    QImage Compose() const;
    // Composes the page now and keeps it for the save that follows, so that
    // a caller composes one page while another is encoded; any change to the
    // page lets it go. The bitmaps the cells hold rather than copies go back
    // to their owners at once (a page waiting for its encode would keep a
    // recording's frames from its next pictures): such a cell is empty from
    // then on, in a page composed again after a change as well.
    // `begun` is called once the page's memory is there, before its rows
    // are composed, from the top: from then on the page may be saved on
    // another thread, which encodes each row once it is composed (nothing
    // else may touch the page until this returns).
    void ComposeAhead(const std::function<void()>& begun = {});
    // One cell's image with its grid, in the setting's colour mode; null for
    // an index outside the cells or a cell without an image.
    QImage ComposeCell(int32_t index) const;

    // Writes the composed page as the image format of the path's suffix;
    // PGS_E_UNEXPECTED for an empty page, PGS_E_FAIL for a suffix no encoder
    // writes or a failed write (the target then stays as it was).
    int32_t SaveToFile(const std::string& path) const;
    // One cell's image with its grid (ComposeCell), written as SaveToFile
    // writes a page; PGS_E_UNEXPECTED for an index outside the cells or a
    // cell without an image.
    int32_t SaveCellImage(int32_t index, const std::string& path) const;
    int32_t CopyToClipboard() const;

    QColor Background() const { return background_; }

private:
    struct Geometry {
        QSize canvas;
        std::vector<QRect> imageRects;
        std::vector<QRect> titleRects;
    };
    // The title's size in the page's font, measured when the title or the
    // font is set (on the thread that fills the page, whose text engine has
    // the font at hand), not where the page is composed.
    QSize TitleSize(int32_t index) const { return titleSizes_[static_cast<size_t>(index)]; }
    QSize MeasureTitle(int32_t index) const;
    bool PlaceCells(Geometry& g) const;
    QRect TitleRect(const QRect& image, QSize title, int32_t limit) const;
    // The grid's lines over an image drawn into `area` (`reference` its own
    // size), each a row or column of pixels, clipped to `bounds`.
    std::vector<QRect> GridSpans(const QRect& area, QSize reference, const QRect& bounds) const;
    // Sets the grid's pixels outside `drawn` (where a copy set them already),
    // in the rows of `band`.
    void DrawGrid(QImage& canvas, const std::vector<QRect>& spans, const QRect& drawn, const QRect& band) const;
    // How far a page composed ahead is: the rows from the top that are
    // there, told to the save waiting for them.
    class RowsComposed {
    public:
        // The rows down to `rows` are there; `whole`: all of them.
        void Publish(int32_t rows, bool whole);
        // The rest never comes.
        void Fail();
        // Returns once the first `rows` rows are there: true, or false when
        // they never will be.
        bool Await(int32_t rows);

    private:
        std::mutex mutex_;
        std::condition_variable changed_;
        int32_t rows_ = 0;
        bool ended_ = false;
        bool failed_ = false;
    };
    // A new page in the setting's colour mode, composed in bands of rows
    // from the top, each told to `rows` (when given) once it is there;
    // `begun` is given the page before its first row. Null for an empty
    // page, before `begun`.
    QImage ComposeRows(const std::function<void(const QImage&)>& begun, RowsComposed* rows) const;
    // A change lets the page composed ahead go.
    void ForgetComposed()
    {
        composed_ = QImage();
        composing_ = nullptr;
        rowsLost_ = false;
    }

    std::shared_ptr<ReportEmitSetting> setting_;
    int32_t resizeMode_;
    int32_t customWidth_;
    int32_t customHeight_;
    bool keepAspect_;
    bool HasImage(int32_t index) const { return !CellSize(index).isEmpty(); }

    std::vector<std::string> titles_;
    std::vector<QSize> titleSizes_;
    // A cell written from a bitmap holds it; its RGB image is made only
    // where one is asked for. Any other cell holds its RGB image alone.
    std::vector<std::shared_ptr<const Bitmap>> bitmaps_;
    // Whether a cell's bitmap is its writer's, held rather than copied.
    std::vector<bool> held_;
    // A cell written from a mapped frame holds its rows, read straight into
    // the page where the cell is shown at its own size.
    std::vector<std::shared_ptr<const FrameRows>> rows_;
    // Whether a mapped frame's rows were found gone from its file: the
    // page composed from them fails.
    mutable bool rowsLost_ = false;
    mutable std::vector<QImage> images_;
    QColor background_;
    QFont font_;
    // The page ComposeAhead made; null when none is kept. While it is
    // composed, how far it is.
    QImage composed_;
    std::shared_ptr<RowsComposed> composing_;
};

// Encodes an image in a format Qt writes ("png", "jpg", "bmp"); empty on failure.
QByteArray EncodeImage(const QImage& image, const char* format);

} // namespace report
