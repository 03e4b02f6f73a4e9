#pragma once

// The list of camera items: check boxes, an icon per item and per-row
// colours from the item's record (controls::CameraItemRecord, the row's
// item data). Columns "Name", "Type", "CAMERA", "Status" take their widths
// from the settings file ("ItemListWidth", or "ItemListWidth_Wide" in the
// wide layout); the list never writes them back. Only clicks on a check box
// do anything (they toggle it).

#include "controls/ItemListLayout.h"
#include "controls/ui/ToolTipListCtrl.h"

#include <QPixmap>

#include <string>

class CItemListCtrl : public CToolTipListCtrl {
    Q_OBJECT

public:
    explicit CItemListCtrl(QWidget* parent = nullptr);

    void SetSettingsPath(const std::string& iniPath) { iniPath_ = iniPath; }
    void SetWideLayout(bool on) { wideLayout_ = on; }
    // Takes the item icons (an item's image index is its icon's position),
    // reads the widths and builds the columns.
    void InitItemList(const QList<QIcon>& icons);
    // Adds one large and one small image; returns 1.
    int AddBitmaps(const QPixmap& large, const QPixmap& small);
    const std::vector<std::string>& ColumnNames() const { return m_ColumnNames; }

    // The record behind a row, none when the row has no item data.
    const controls::CameraItemRecord* Record(int row) const;

    void PaintCell(QPainter& painter, const QStyleOptionViewItem& option, int row, int column) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string iniPath_;
    bool wideLayout_ = false;
    QList<QIcon> m_LargeIcons;
    win::COLORREF m_crBk;
    win::COLORREF m_crText;
    std::vector<std::string> m_ColumnNames;
};
