#include "controls/ui/MCamBmpCtrl.h"

#include "controls/ui/LanguageFont.h"
#include "overlay/ColorRef.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QPainter>

namespace {

QRect RectOf(const controls::CellRect& c)
{
    return {c.left, c.top, c.Width(), c.Height()};
}

} // namespace

MCamBmpCtrl::MCamBmpCtrl() : font_(controls::LanguageFont(12)) {}

void MCamBmpCtrl::SetChipSel(const controls::ChipSelection& selection)
{
    ApplySelection(selection, false);
}

void MCamBmpCtrlVer124::SetChipSel(const controls::ChipSelection& selection)
{
    ApplySelection(selection, true);
}

void MCamBmpCtrl::ApplySelection(const controls::ChipSelection& selection, bool ver124)
{
    if (selection.IsSame(chipSel) || modelTable.empty())
        return;
    const controls::ChipGrid grid = controls::ChooseChipGrid(selection, modelTable, {rows, cols, false, 0}, ver124);
    rows = grid.rows;
    cols = grid.cols;
    mainOffset = grid.mainOffset;
    chipSel = selection;
    Layout(grid.merge);
}

void MCamBmpCtrl::Layout(win::BOOL merge)
{
    ++layouts_;
    cells = controls::LayOutChipCells(width, height, rows, cols, merge != 0);
    if (bitmap.isNull())
        bitmap = QImage(width, height, QImage::Format_RGB888);
    DrawGrid();
    chipCells = controls::AssignChipCells(chipSel, modelTable, cells, merge != 0);
    nextCell = 0;
}

void MCamBmpCtrl::DrawGrid()
{
    if (bitmap.isNull())
        return;
    QPainter p(&bitmap);
    p.fillRect(bitmap.rect(), QColorOf(bkColor));
    p.setPen(QColorOf(frameColor));
    p.setBrush(Qt::NoBrush);
    // Each cell's frame runs one pixel outside it, through the gap.
    for (const controls::CellRect& c : cells)
        p.drawRect(c.left - 1, c.top - 1, c.Width() + 1, c.Height() + 1);
}

void MCamBmpCtrl::DrawChip(int chipId, const QImage* image, const QString& caption, win::BOOL clear)
{
    if (chipSel.kind <= 1 || bitmap.isNull())
        return;
    const int index = controls::ChipDrawIndex(chipSel, mainOffset, chipId);
    const auto cell = chipCells.find(static_cast<uint16_t>(chipId));
    if (cell == chipCells.end() || index < 0 || index >= static_cast<int>(cells.size()))
        return;
    if (index != nextCell) {
        nextCell = index;
        if (clear)
            DrawGrid();
    }
    if (++nextCell >= static_cast<int>(chipSel.chips.size()))
        nextCell = 0;

    const QRect r = RectOf(cell->second);
    QPainter p(&bitmap);
    p.setFont(font_);
    p.fillRect(r, QColorOf(bkColor));
    if (image && !image->isNull()) {
        const double s = std::min(static_cast<double>(r.height()) / image->height(),
                                  static_cast<double>(r.width()) / image->width());
        const QSize size(static_cast<int>(image->width() * s), static_cast<int>(image->height() * s));
        const QRect target(r.left() + (r.width() - size.width()) / 2, r.top() + (r.height() - size.height()) / 2,
                           size.width(), size.height());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, *image);
    } else {
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, ui::StringText(IDS_NO_IMAGE));
    }
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignBottom | Qt::AlignHCenter | Qt::TextSingleLine, caption);
}
