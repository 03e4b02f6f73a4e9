#pragma once

// A report-view list on Qt's tree widget, offering the item calls the
// program's list controls are written against: columns with a format and a
// width, items by row with texts per column, item data, check-box state
// images and small icons, hit tests and cell rectangles in viewport
// coordinates. Every cell is painted through `PaintCell`, which derived
// lists replace to draw with their own colours. Check boxes are painted
// here too, never toggled by Qt: the list or its parent decides.

#include "controls/ListNotice.h"

#include <QIcon>
#include <QList>
#include <QTreeWidget>

#include <vector>

class CEditInPlace;
class QStyleOptionViewItem;

class ListCtrl : public QTreeWidget {
    Q_OBJECT

public:
    // Column formats.
    static constexpr int kFormatLeft = 0;
    static constexpr int kFormatRight = 1;
    static constexpr int kFormatCentre = 2;
    // Hit-test flags.
    static constexpr unsigned kHitNowhere = 1;
    static constexpr unsigned kHitIcon = 2;
    static constexpr unsigned kHitLabel = 4;
    static constexpr unsigned kHitStateIcon = 8;

    // Item data roles: the state image (column 0), the item data, the
    // small icon and the stored tool tip of a cell.
    static constexpr int kStateRole = Qt::UserRole + 1;
    static constexpr int kDataRole = Qt::UserRole + 2;
    static constexpr int kImageRole = Qt::UserRole + 3;
    static constexpr int kTipRole = Qt::UserRole + 4;

    struct HitTest {
        int row = -1;
        int column = -1;
        unsigned flags = kHitNowhere;
    };

    // An item record: which fields count is said by the mask.
    static constexpr unsigned kItemText = 1;
    static constexpr unsigned kItemImage = 2;
    static constexpr unsigned kItemData = 4;
    static constexpr unsigned kItemState = 8;
    struct ListItem {
        unsigned mask = 0;
        int item = 0;
        int subItem = 0;
        QString text;
        int image = 0;
        int stateImage = 0;
        quintptr data = 0;
    };

    explicit ListCtrl(QWidget* parent = nullptr);
    ~ListCtrl() override;

    // The list's id in its dialog, carried by the notices that name the list.
    void SetDlgCtrlID(int id) { controlId_ = id; }
    int GetDlgCtrlID() const { return controlId_; }

    // Columns are appended; a column index past the end appends too.
    int InsertColumn(int column, const QString& heading, int format, int width);
    int GetColumnCount() const;
    int GetColumnFormat(int column) const;
    int GetColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    std::vector<int> GetColumnWidths() const;

    // An index past the end inserts at the end; returns the row or -1.
    virtual int InsertItem(int index, const QString& text);
    virtual bool SetItemText(int row, int column, const QString& text);
    // Inserts a row with the record's fields (sub-item 0 only); the row or -1.
    virtual int InsertItem(const ListItem& record);
    // Sets the record's fields of an existing cell.
    virtual bool SetItem(const ListItem& record);
    QString GetItemText(int row, int column) const;
    virtual bool DeleteItem(int row);
    virtual bool DeleteAllItems();
    int GetItemCount() const;
    bool SetItemData(int row, quintptr data);
    quintptr GetItemData(int row) const;

    // Check boxes: new rows get state image 1 (clear box); 2 is ticked, 0 none.
    void SetCheckBoxes(bool on);
    // Lines between the cells.
    void SetGridLines(bool on);
    bool HasGridLines() const { return gridLines_; }
    // The height a cell's text takes, whatever glyphs it holds.
    int TextLineHeight() const;
    bool SetCheck(int row, bool checked);
    bool GetCheck(int row) const;
    int GetStateImage(int row) const;
    // Small icons drawn after the check box; a row shows icon GetItemImage.
    void SetSmallIcons(const QList<QIcon>& icons);
    const QList<QIcon>& SmallIcons() const { return smallIcons_; }
    int GetItemImage(int row) const;

    bool IsRowSelected(int row) const;
    void SetRowSelected(int row, bool selected);
    // The first selected row, -1 when none.
    int GetFirstSelected() const;
    int GetFocusRow() const;
    void SetFocusRow(int row);
    void RedrawRow(int row);

    // Rectangles in viewport coordinates: the row across all columns, a
    // cell, the check box of a row and the icon and label parts of a cell
    // (only column 0 has a check box and an icon before its label).
    QRect GetItemRect(int row) const;
    QRect GetCellRect(int row, int column) const;
    QRect GetStateRect(int row) const;
    QRect GetIconRect(int row, int column) const;
    QRect GetLabelRect(int row, int column) const;
    HitTest SubItemHitTest(const QPoint& pos) const;
    // The cell a click lands on: a point in a row's bounds that the hit
    // test misses counts for that row. False when there is no cell.
    bool CellForClick(const QPoint& pos, HitTest& hit) const;
    // The visible row whose bounds hold the point, -1 when none.
    int RowFromPoint(const QPoint& pos) const;
    // From x = 1 to the left edge of the cell's icon, over the icon's height.
    bool InCheckBoxArea(const QPoint& pos, int row, int column) const;

    // An in-place editor of this list ended its edit (an end-of-label-edit
    // notice with the editor's id, the cell and the text); the result goes
    // back to the editor.
    virtual intptr_t OnEndLabelEdit(controls::ListNotice& notice);

    // Paints one cell; the default draws selection, check box, icon and text.
    virtual void PaintCell(QPainter& painter, const QStyleOptionViewItem& option, int row, int column);

    // The item of a row: its identity while rows move.
    QTreeWidgetItem* RowItem(int row) const { return topLevelItem(row); }

signals:
    // Sent and posted notices to the parent (see controls/ListNotice.h).
    void listNotice(controls::ListNotice& notice);

protected:
    void SendNotice(controls::ListNotice& notice) { emit listNotice(notice); }
    // Delivered after the current event has been handled.
    void PostNotice(const controls::ListNotice& notice);
    // Tells the parent that an in-place edit of a cell ended with `text`; the
    // cell takes the text when the parent accepts it.
    void NotifyEditEnded(int row, int column, const QString& text);

    // One in-place edit of a cell's label at a time, in an editor laid over
    // the label: Enter or a lost focus ends it through NotifyEditEnded,
    // Escape drops it; either way the edited row stays selected and focused
    // and the list takes the focus back. False when an edit is open already
    // or the cell does not exist.
    bool OpenLabelEditor(int row, int column);
    // Drops the open edit without a notice.
    void CloseLabelEditor();
    bool IsLabelEditorOpen() const { return labelEditing_; }
    CEditInPlace* LabelEditor() const { return labelEditor_; }
    // Keeps the open editor over its cell.
    void scrollContentsBy(int dx, int dy) override;

    // Helpers for painting.
    void DrawCheckBox(QPainter& painter, int row) const;
    void DrawIcon(QPainter& painter, int row) const;
    // Draws a cell's text on one line, clipped to CellTextLine(rect).
    void DrawCellText(QPainter& painter, const QRect& rect, const QString& text, int alignment) const;
    // The line of `rect` a cell's text is drawn in.
    QRect CellTextLine(const QRect& rect) const;
    static int AlignmentOf(int format);

private:
    void CommitLabelEdit();
    void OnLabelEditorKey(int key);
    QRect LabelEditorRect() const;

    int controlId_ = 0;
    CEditInPlace* labelEditor_ = nullptr;
    bool labelEditing_ = false;
    int labelEditRow_ = -1;
    int labelEditColumn_ = -1;
    bool checkBoxes_ = false;
    bool gridLines_ = false;
    QList<QIcon> smallIcons_;
    std::vector<int> formats_;
};
