#include "controls/ui/ListCtrl.h"

#include "controls/ui/InPlaceEdit.h"
#include "controls/ui/ListColours.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int kStateWidth = 18;
constexpr int kIconWidth = 18;
constexpr int kBoxSize = 13;

// Hands every cell to the list's painting and opens no editors of its own:
// the lists open their in-place editors themselves.
class ListCellDelegate : public QStyledItemDelegate {
public:
    explicit ListCellDelegate(ListCtrl* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        list_->PaintCell(*painter, option, index.row(), index.column());
        painter->restore();
        if (list_->HasGridLines()) {
            painter->save();
            painter->setPen(list_->palette().color(QPalette::Mid));
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            painter->restore();
        }
    }

    // A row is at least as tall as a cell's text line and the grid line
    // beneath it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), list_->TextLineHeight() + (list_->HasGridLines() ? 1 : 0)));
        return size;
    }

    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return nullptr;
    }

private:
    ListCtrl* list_;
};

} // namespace

ListCtrl::ListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setColumnCount(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The cells paint their own selection; no focus frame over them.
    setAllColumnsShowFocus(false);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(0);
    setItemDelegate(new ListCellDelegate(this));
}

ListCtrl::~ListCtrl() = default;

int ListCtrl::InsertColumn([[maybe_unused]] int column, const QString& heading, int format, int width)
{
    const int index = columnCount();
    setColumnCount(index + 1);
    headerItem()->setText(index, heading);
    headerItem()->setTextAlignment(index, Qt::Alignment(AlignmentOf(format)));
    formats_.push_back(format);
    header()->resizeSection(index, width);
    return index;
}

int ListCtrl::GetColumnCount() const
{
    return columnCount();
}

int ListCtrl::GetColumnFormat(int column) const
{
    if (column < 0 || column >= static_cast<int>(formats_.size()))
        return kFormatLeft;
    return formats_[static_cast<size_t>(column)];
}

int ListCtrl::GetColumnWidth(int column) const
{
    if (column < 0 || column >= columnCount())
        return 0;
    return header()->sectionSize(column);
}

void ListCtrl::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < columnCount())
        header()->resizeSection(column, width);
}

std::vector<int> ListCtrl::GetColumnWidths() const
{
    std::vector<int> widths;
    for (int c = 0; c < columnCount(); ++c)
        widths.push_back(GetColumnWidth(c));
    return widths;
}

int ListCtrl::InsertItem(int index, const QString& text)
{
    if (columnCount() == 0)
        return -1;
    const int row = std::clamp(index, 0, topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setText(0, text);
    item->setData(0, kStateRole, checkBoxes_ ? 1 : 0);
    insertTopLevelItem(row, item);
    return row;
}

bool ListCtrl::SetItemText(int row, int column, const QString& text)
{
    QTreeWidgetItem* item = RowItem(row);
    if (!item || column < 0 || column >= columnCount())
        return false;
    item->setText(column, text);
    return true;
}

int ListCtrl::InsertItem(const ListItem& record)
{
    const int row = ListCtrl::InsertItem(record.item, (record.mask & kItemText) ? record.text : QString());
    if (row < 0)
        return -1;
    ListItem rest = record;
    rest.item = row;
    rest.subItem = 0;
    rest.mask &= ~kItemText;
    ListCtrl::SetItem(rest);
    return row;
}

bool ListCtrl::SetItem(const ListItem& record)
{
    QTreeWidgetItem* item = RowItem(record.item);
    if (!item || record.subItem < 0 || record.subItem >= columnCount())
        return false;
    if (record.mask & kItemText)
        item->setText(record.subItem, record.text);
    if (record.mask & kItemImage)
        item->setData(0, kImageRole, record.image);
    if (record.mask & kItemState)
        item->setData(0, kStateRole, record.stateImage);
    if (record.mask & kItemData)
        item->setData(0, kDataRole, QVariant::fromValue(record.data));
    return true;
}

QString ListCtrl::GetItemText(int row, int column) const
{
    const QTreeWidgetItem* item = RowItem(row);
    return item ? item->text(column) : QString();
}

bool ListCtrl::DeleteItem(int row)
{
    if (row < 0 || row >= topLevelItemCount())
        return false;
    delete takeTopLevelItem(row);
    return true;
}

bool ListCtrl::DeleteAllItems()
{
    clear();
    return true;
}

int ListCtrl::GetItemCount() const
{
    return topLevelItemCount();
}

bool ListCtrl::SetItemData(int row, quintptr data)
{
    QTreeWidgetItem* item = RowItem(row);
    if (!item)
        return false;
    item->setData(0, kDataRole, QVariant::fromValue(data));
    return true;
}

quintptr ListCtrl::GetItemData(int row) const
{
    const QTreeWidgetItem* item = RowItem(row);
    return item ? item->data(0, kDataRole).value<quintptr>() : 0;
}

void ListCtrl::SetCheckBoxes(bool on)
{
    checkBoxes_ = on;
    for (int r = 0; r < topLevelItemCount(); ++r)
        if (GetStateImage(r) == 0 && on)
            RowItem(r)->setData(0, kStateRole, 1);
    viewport()->update();
}

void ListCtrl::SetGridLines(bool on)
{
    gridLines_ = on;
    // The rows' height makes room for the line.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

bool ListCtrl::SetCheck(int row, bool checked)
{
    QTreeWidgetItem* item = RowItem(row);
    if (!item)
        return false;
    item->setData(0, kStateRole, checked ? 2 : 1);
    return true;
}

bool ListCtrl::GetCheck(int row) const
{
    return GetStateImage(row) == 2;
}

int ListCtrl::GetStateImage(int row) const
{
    const QTreeWidgetItem* item = RowItem(row);
    return item ? item->data(0, kStateRole).toInt() : 0;
}

void ListCtrl::SetSmallIcons(const QList<QIcon>& icons)
{
    smallIcons_ = icons;
    viewport()->update();
}

int ListCtrl::GetItemImage(int row) const
{
    const QTreeWidgetItem* item = RowItem(row);
    return item ? item->data(0, kImageRole).toInt() : 0;
}

bool ListCtrl::IsRowSelected(int row) const
{
    const QTreeWidgetItem* item = RowItem(row);
    return item && item->isSelected();
}

void ListCtrl::SetRowSelected(int row, bool selected)
{
    if (QTreeWidgetItem* item = RowItem(row))
        item->setSelected(selected);
}

int ListCtrl::GetFirstSelected() const
{
    for (int r = 0; r < topLevelItemCount(); ++r)
        if (RowItem(r)->isSelected())
            return r;
    return -1;
}

int ListCtrl::GetFocusRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void ListCtrl::SetFocusRow(int row)
{
    if (row >= 0 && row < topLevelItemCount())
        selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::NoUpdate);
}

void ListCtrl::RedrawRow(int row)
{
    if (row >= 0 && row < topLevelItemCount())
        viewport()->update(GetItemRect(row));
}

QRect ListCtrl::GetItemRect(int row) const
{
    if (row < 0 || row >= topLevelItemCount() || columnCount() == 0)
        return {};
    return GetCellRect(row, 0).united(GetCellRect(row, columnCount() - 1));
}

QRect ListCtrl::GetCellRect(int row, int column) const
{
    if (row < 0 || row >= topLevelItemCount() || column < 0 || column >= columnCount())
        return {};
    const QRect r = visualRect(model()->index(row, column));
    // A column scrolled out of the view still has its place.
    return QRect(header()->sectionViewportPosition(column), r.top(), GetColumnWidth(column), r.height());
}

QRect ListCtrl::GetStateRect(int row) const
{
    const QRect cell = GetCellRect(row, 0);
    return QRect(cell.left(), cell.top(), checkBoxes_ ? kStateWidth : 0, cell.height());
}

QRect ListCtrl::GetIconRect(int row, int column) const
{
    const QRect cell = GetCellRect(row, column);
    if (column != 0)
        return QRect(cell.left(), cell.top(), 0, cell.height());
    const QRect state = GetStateRect(row);
    return QRect(state.left() + state.width(), cell.top(), smallIcons_.isEmpty() ? 0 : kIconWidth, cell.height());
}

QRect ListCtrl::GetLabelRect(int row, int column) const
{
    const QRect cell = GetCellRect(row, column);
    const QRect icon = GetIconRect(row, column);
    const int left = icon.left() + icon.width();
    return QRect(left, cell.top(), cell.left() + cell.width() - left, cell.height());
}

ListCtrl::HitTest ListCtrl::SubItemHitTest(const QPoint& pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return {};
    HitTest hit{index.row(), index.column(), kHitLabel};
    const QRect state = GetStateRect(hit.row);
    const QRect icon = GetIconRect(hit.row, hit.column);
    if (hit.column == 0 && state.width() > 0 && state.contains(pos))
        hit.flags = kHitStateIcon;
    else if (icon.width() > 0 && icon.contains(pos))
        hit.flags = kHitIcon;
    return hit;
}

bool ListCtrl::CellForClick(const QPoint& pos, HitTest& hit) const
{
    hit = SubItemHitTest(pos);
    if (hit.row == -1 && hit.column != -1)
        hit.row = RowFromPoint(pos);
    return hit.row != -1 && hit.column != -1;
}

int ListCtrl::RowFromPoint(const QPoint& pos) const
{
    for (int r = 0; r < topLevelItemCount(); ++r)
        if (GetItemRect(r).contains(pos))
            return r;
    return -1;
}

bool ListCtrl::InCheckBoxArea(const QPoint& pos, int row, int column) const
{
    const QRect icon = GetIconRect(row, column);
    if (icon.height() <= 0)
        return false;
    return pos.x() >= 1 && pos.x() <= icon.left() - 1 && pos.y() >= icon.top() &&
           pos.y() < icon.top() + icon.height();
}

void ListCtrl::PaintCell(QPainter& painter, const QStyleOptionViewItem& option, int row, int column)
{
    const controls::SystemColours sys(palette());
    const bool selected = option.state & QStyle::State_Selected;
    painter.fillRect(option.rect, controls::ToQColor(selected ? sys.highlight : sys.window));
    if (column == 0) {
        DrawCheckBox(painter, row);
        DrawIcon(painter, row);
    }
    painter.setPen(controls::ToQColor(selected ? sys.highlightText : sys.windowText));
    DrawCellText(painter, GetLabelRect(row, column).adjusted(2, 0, -2, 0), GetItemText(row, column),
                 AlignmentOf(GetColumnFormat(column)));
}

intptr_t ListCtrl::OnEndLabelEdit(controls::ListNotice&)
{
    return 0;
}

QRect ListCtrl::LabelEditorRect() const
{
    return GetLabelRect(labelEditRow_, labelEditColumn_).adjusted(0, -1, 0, 1);
}

bool ListCtrl::OpenLabelEditor(int row, int column)
{
    if (labelEditing_ || row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return false;
    labelEditing_ = true;
    labelEditRow_ = row;
    labelEditColumn_ = column;
    SetRowSelected(row, true);
    if (!labelEditor_) {
        labelEditor_ = new CEditInPlace(viewport());
        connect(labelEditor_, &CEditInPlace::editKey, this, &ListCtrl::OnLabelEditorKey);
        connect(labelEditor_, &CEditInPlace::focusLost, this, &ListCtrl::CommitLabelEdit);
    }
    labelEditor_->setFont(font());
    labelEditor_->setGeometry(LabelEditorRect());
    labelEditor_->setText(GetItemText(row, column));
    labelEditor_->selectAll();
    labelEditor_->show();
    labelEditor_->setFocus(Qt::OtherFocusReason);
    return true;
}

void ListCtrl::CloseLabelEditor()
{
    if (!labelEditing_)
        return;
    labelEditing_ = false;
    labelEditor_->hide();
    if (!IsRowSelected(labelEditRow_))
        SetRowSelected(labelEditRow_, true);
}

void ListCtrl::CommitLabelEdit()
{
    if (!labelEditing_)
        return;
    const QString text = labelEditor_->text();
    CloseLabelEditor();
    NotifyEditEnded(labelEditRow_, labelEditColumn_, text);
}

void ListCtrl::OnLabelEditorKey(int key)
{
    if (!labelEditing_)
        return;
    if (key == Qt::Key_Escape)
        CloseLabelEditor();
    else
        CommitLabelEdit();
    SetRowSelected(labelEditRow_, true);
    SetFocusRow(labelEditRow_);
    setFocus(Qt::OtherFocusReason);
}

void ListCtrl::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    if (labelEditing_)
        labelEditor_->setGeometry(LabelEditorRect());
}

void ListCtrl::NotifyEditEnded(int row, int column, const QString& text)
{
    controls::ListNotice ended;
    ended.message = controls::kEndLabelEdit;
    ended.controlId = GetDlgCtrlID();
    ended.row = row;
    ended.column = column;
    ended.text = text.toStdString();
    SendNotice(ended);
    if (ended.result != 0 && !ended.text.empty())
        SetItemText(row, column, QString::fromStdString(ended.text));
}

void ListCtrl::PostNotice(const controls::ListNotice& notice)
{
    QMetaObject::invokeMethod(
        this,
        [this, notice] {
            controls::ListNotice posted = notice;
            emit listNotice(posted);
        },
        Qt::QueuedConnection);
}

void ListCtrl::DrawCheckBox(QPainter& painter, int row) const
{
    const int image = GetStateImage(row);
    const QRect state = GetStateRect(row);
    if (image == 0 || state.width() == 0)
        return;
    QStyleOptionViewItem box;
    box.initFrom(this);
    box.rect = QRect(state.left() + (state.width() - kBoxSize) / 2, state.top() + (state.height() - kBoxSize) / 2,
                     kBoxSize, kBoxSize);
    box.state = QStyle::State_Enabled | (image == 2 ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, &painter, this);
}

void ListCtrl::DrawIcon(QPainter& painter, int row) const
{
    const QRect icon = GetIconRect(row, 0);
    const int image = GetItemImage(row);
    if (icon.width() == 0 || image < 0 || image >= smallIcons_.size())
        return;
    smallIcons_[image].paint(&painter, icon.adjusted(1, 1, -1, -1));
}

int ListCtrl::TextLineHeight() const
{
    // The font's line and the pixel beneath it that some fonts' underscores
    // reach at some sizes.
    return fontMetrics().height() + 1;
}

QRect ListCtrl::CellTextLine(const QRect& rect) const
{
    // Centred in the cell, the bottom grid line no part of it: the line would
    // paint over the text's lowest pixels.
    const QRect inside = gridLines_ ? rect.adjusted(0, 0, 0, -1) : rect;
    const int height = std::min(TextLineHeight(), inside.height());
    return QRect(inside.left(), inside.top() + (inside.height() - height) / 2, inside.width(), height);
}

void ListCtrl::DrawCellText(QPainter& painter, const QRect& rect, const QString& text, int alignment) const
{
    painter.setFont(font());
    painter.drawText(CellTextLine(rect), alignment | Qt::AlignTop | Qt::TextSingleLine, text);
}

int ListCtrl::AlignmentOf(int format)
{
    switch (format & 3) {
    case kFormatRight:
        return Qt::AlignRight;
    case kFormatCentre:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}
