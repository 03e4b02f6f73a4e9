#include "wave/ui/GVChList.h"

#include "overlay/ColorRef.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "wave/GraphConfigModel.h"
#include "wave/ui/LineStyleCB.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int kItemRole = Qt::UserRole + 1;

QString Text(uint32_t id) { return QString::fromStdString(win::LoadStringText(id)); }

// Draws the swatch and the sample line, and edits the style and switch
// cells in combos whose closing is reported to the list.
class ChannelCellDelegate : public QStyledItemDelegate {
public:
    explicit ChannelCellDelegate(CGVChList* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const wave::GVChannelItem* item = list_->ChannelAt(index.row());
        if (item && index.column() == list_->GetColorColumn()) {
            painter->fillRect(option.rect, Qt::white);
            painter->fillRect(option.rect.adjusted(2, 2, -2, -2), QColorOf(item->color));
            return;
        }
        if (item && index.column() == list_->GetLineStyleColumn()) {
            wave::PaintLineSample(*painter, option.rect, item->lineStyle);
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const wave::GVChannelItem* item = list_->ChannelAt(index.row());
        if (!item || option.rect.width() < 10)
            return nullptr;
        QComboBox* combo = nullptr;
        if (index.column() == list_->GetLineStyleColumn()) {
            combo = new CLineStyleCB(parent, item->lineStyle, option.rect.size());
        } else if (index.column() == list_->GetSwitchColumn()) {
            combo = new QComboBox(parent);
            for (const std::string& text : wave::GraphConfigModel::SwitchTexts())
                combo->addItem(QString::fromStdString(text));
            combo->setCurrentIndex(std::max(0, combo->findText(index.data().toString(), Qt::MatchStartsWith)));
        }
        // A choice ends the edit at once; Escape ends it reporting nothing.
        if (combo) {
            auto* self = const_cast<ChannelCellDelegate*>(this);
            connect(combo, &QComboBox::activated, self, [self, combo] {
                emit self->commitData(combo);
                emit self->closeEditor(combo);
            });
        }
        return combo;
    }

    void setEditorData(QWidget*, const QModelIndex&) const override {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        QString text;
        if (auto* styles = dynamic_cast<CLineStyleCB*>(editor))
            text = styles->CodeText();
        else if (auto* combo = dynamic_cast<QComboBox*>(editor))
            text = combo->currentText();
        emit list_->CellEdited(index.row(), index.column(), text);
    }

private:
    CGVChList* list_;
};

} // namespace

CGVChList::CGVChList(QWidget* parent, bool deviceColumn) : QTableWidget(parent), colorColumn_(deviceColumn ? 3 : 2)
{
    setProperty("controlId", 1717);
    QStringList headers;
    QList<int> widths;
    if (deviceColumn) {
        headers << Text(wave::IDS_INFO_INPUT_DEVICE);
        widths << 100;
    }
    headers << Text(wave::IDS_CHANNEL_NO_COLUMN) << Text(wave::IDS_CHANNEL_NAME_COLUMN)
            << Text(wave::IDS_LINE_COLOR_COLUMN) << Text(wave::IDS_LINE_STYLE_COLUMN) << Text(wave::IDS_LINEAR_COLUMN);
    widths << 50 << 100 << 80 << 80 << 80;
    setColumnCount(static_cast<int>(headers.size()));
    setHorizontalHeaderLabels(headers);
    for (int i = 0; i < widths.size(); ++i)
        horizontalHeader()->resizeSection(i, widths[i]);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new ChannelCellDelegate(this));
}

void CGVChList::AddChannelRow(const QString& device, int number, const QString& name, const QString& switchText,
                              wave::GVChannelItem* item)
{
    const int row = rowCount();
    insertRow(row);
    const int first = colorColumn_ - 2;
    const auto cell = [&](int column, const QString& text, bool grey) {
        auto* cellItem = new QTableWidgetItem(text);
        cellItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        // Cells the user cannot change are grey.
        if (grey)
            cellItem->setBackground(QColor(192, 192, 192));
        setItem(row, column, cellItem);
    };
    if (first == 1)
        cell(0, device, true);
    cell(first, QString::number(number), true);
    cell(first + 1, name, true);
    cell(GetColorColumn(), {}, false);
    cell(GetLineStyleColumn(), {}, false);
    cell(GetSwitchColumn(), switchText, false);
    this->item(row, 0)->setData(kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
}

wave::GVChannelItem* CGVChList::ChannelAt(int row) const
{
    const QTableWidgetItem* cell = row >= 0 ? item(row, 0) : nullptr;
    return cell ? reinterpret_cast<wave::GVChannelItem*>(cell->data(kItemRole).value<quintptr>()) : nullptr;
}

void CGVChList::SortRows()
{
    struct Row {
        int key;
        QList<QTableWidgetItem*> cells;
    };
    std::vector<Row> rows;
    for (int r = 0; r < rowCount(); ++r) {
        Row row{ChannelAt(r) ? ChannelAt(r)->Key() : 0, {}};
        for (int c = 0; c < columnCount(); ++c)
            row.cells << takeItem(r, c);
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < columnCount(); ++c)
            setItem(r, c, rows[r].cells[c]);
    }
}

void CGVChList::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    QTableWidget::mousePressEvent(event);
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier) || event->button() != Qt::LeftButton)
        return;
    if (index.column() == GetLineStyleColumn() || index.column() == GetSwitchColumn())
        edit(index);
}

void CGVChList::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.column() == GetColorColumn() && ChannelAt(index.row()))
        emit ColorRequested(index.row());
    else
        QTableWidget::mouseDoubleClickEvent(event);
}
